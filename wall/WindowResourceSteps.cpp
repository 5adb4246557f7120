/*
 * Lets a window that is about to be replaced be reused in place for an open request of the same
 * type and rectangle. The window's routes are occupied first, then the requests are tried in turn.
 * A match gets fresh routes and a filled working set that takes the window. A window with no match
 * has its routes released again.
 */
#include "wall/WindowResourceSteps.h"

#include "wall/MultiWall.h"
#include "wall/Wall.h"
#include "wall/WindowResults.h"

void PrepareResourceRecord(CMultiWall& multiWall, WND_RESOURCE_RECORD& record, INNER_ZOLT_WINDOW& window)
{
    MakeResourceRecord(multiWall, record, window);
    IWallPathFinder& finder = *multiWall.Neighbours().finder;
    // Passing true occupies the routes; RestoreResourceRecord passes false after checking the same
    // flag and finder state.
    if (window.flagA && finder.IsInitialised())
        finder.OccupyRoutes2(record.processorRouting, nullptr, true);
}

void RestoreResourceRecord(CMultiWall& multiWall, WND_RESOURCE_RECORD& record)
{
    IWallPathFinder& finder = *multiWall.Neighbours().finder;
    if (record.window && record.window->flagA && finder.IsInitialised())
        finder.OccupyRoutes2(record.processorRouting, nullptr, false);
}

bool RerouteWindowForRequest(CMultiWall& multiWall, const OPEN_PARAM& open, WND_RESOURCE_RECORD& record,
                             WORKING_SET_LIST& target)
{
    // A record with no source points cannot be rerouted; the request is left alone and no status
    // is recorded.
    if (record.sourcePointMap.empty())
        return false;
    INNER_CREATE_WND_PARAM& param = *open.param;
    IWallPathFinder& finder = *multiWall.Neighbours().finder;
    SPATH_TARGET_MAP targets;
    for (const SOURCE_POINT& point : record.sourcePoints)
        targets.emplace(point.oid, point.channel);
    std::list<SPATH_ROAD> roads;
    // With no initialised path finder, the attempt fails with code 0x1003 without calling the
    // finder; enable_mark is passed on as 1 or 0.
    const RESULT_STATUS status = finder.IsInitialised()
                                     ? finder.FindMarkedRoutesAlt(open.sources, targets, param.enable_mark ? 1 : 0, roads)
                                     : RESULT_STATUS(MODULE_SERVER, 0x1003);
    // The failure is kept in the request's statuses and false is returned, so the caller moves on
    // to its next request with the same record.
    if (status.code != 0) {
        param.statuses.push_back(status);
        return false;
    }
    // From here on, the window is committed to this request. The roads are applied to the record,
    // the working set gets a new success status tree, and the request's group, parameter file,
    // caption and desktop mode overwrite the window's.
    ResourceRoadsInPlace(multiWall, roads, record);
    INNER_ZOLT_WINDOW& window = *record.window;
    NEW_ZOLT_WINDOW_SCOPED& workingSet = *record.workingSet;
    workingSet.statusTree = std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>();
    workingSet.statusTree->handle = window.id;
    workingSet.statusTree->status = RESULT_STATUS(MODULE_SERVER, 0);
    workingSet.statusTree->index = param.index;
    window.groupid = param.groupid;
    window.paramfile = param.paramfile;
    window.caption = param.caption;
    window.WallDesktopmode = param.WallDesktopmode;
    workingSet.replace = true;
    workingSet.orderKey = param.scope;
    // The working set leaves the record here; MatchReplacedWindows relies on it now being the last
    // element of target.
    target.push_back(std::move(record.workingSet));
    return true;
}

void CWall::MatchReplacedWindows(OPEN_PARAM_LIST& params, std::set<int>& replacedIds, WORKING_SET_LIST& resourced)
{
    if (params.empty() || replacedIds.empty())
        return;
    WINDOW_REF_LIST collected;
    windows_->FindWindowsByIds(replacedIds, collected);
    // Dual-link processor windows take part only when the OpenCloseDualLink option is set;
    // otherwise they stay in replacedIds and are not reused.
    const bool dualLinkInPlace = owner_.Options().OpenCloseDualLink();
    for (INNER_ZOLT_WINDOW* window : collected) {
        if (!dualLinkInPlace && IsDualLinkProcessorWindow(*window))
            continue;
        WND_RESOURCE_RECORD record;
        PrepareResourceRecord(owner_, record, *window);
        auto match = params.begin();
        // The first request with the same type and rectangle whose reroute succeeds wins. A failed
        // reroute moves on to the next candidate.
        for (; match != params.end(); ++match) {
            const INNER_CREATE_WND_PARAM& param = *match->param;
            if (param.type == window->type && param.wndrect == window->wndrect &&
                RerouteWindowForRequest(owner_, *match, record, resourced))
                break;
        }
        // No request took the window, so its routes are released and its id stays in replacedIds.
        if (match == params.end()) {
            RestoreResourceRecord(owner_, record);
            continue;
        }
        // The matched request is erased so that no later window can take it. For example, with two
        // identical requests and one window, the first is consumed and the second stays in params.
        const int id = window->id;
        replacedIds.erase(id);
        resourced.back()->window = windows_->TakeWindowById(id);
        params.erase(match);
    }
}
