/*
 * Initialises the IP-video input manager; there is nothing to set up, so it reports success.
 */
#include "wall/BexDRW7100Mgr.h"

RESULT_STATUS CBexDRW7100Mgr::Init()
{
    return RESULT_STATUS(MODULE_SERVER, 0);
}
