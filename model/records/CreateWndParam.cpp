/*
 * Builds an engine working copy that holds only the request fields of another one.
 */
#include "model/records/CreateWndParam.h"

INNER_CREATE_WND_PARAM::INNER_CREATE_WND_PARAM(const INNER_CREATE_WND_PARAM& source, REQUEST_PART_ONLY)
{
    // Members are first default-initialised and then assigned one by one, so a new request field
    // must also be added here to be copied.
    index = source.index;
    type = source.type;
    wndrect = source.wndrect;
    style = source.style;
    groupid = source.groupid;
    spathroad = source.spathroad;
    paramfile = source.paramfile;
    caption = source.caption;
    wndid = source.wndid;
    devname = source.devname;
    scope = source.scope;
}
