/*
 * Builds one window status-tree result from a creation parameter and appends it. The result
 * carries a fresh base-window copy of the requested type, group, roads, parameter file and
 * rectangle.
 */
#include "model/records/WndOpResult.h"

void AppendWindowStatusTree(const INNER_CREATE_WND_PARAM& param, RESULT_STATUS status, WND_STATUSTREE_LIST& results)
{
    auto entry = std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>();
    entry->handle = param.wndid;
    entry->status = param.statuses.empty() ? status : param.statuses.back();
    entry->index = param.index;

    auto window = std::make_shared<ZOLT_BASE_WINDOW>();
    window->type = param.type;
    window->groupid = param.groupid;
    window->spathroad = param.spathroad;
    window->paramfile = param.paramfile;
    window->wndrect = param.wndrect;
    entry->window = std::move(window);

    results.push_back(std::move(entry));
}
