/*
 * Re-sources existing windows in place for open requests, instead of closing and reopening them. A
 * record of the window is prepared, and when the window has flagA, routes are occupied with true.
 * The finder then searches marked routes from the request's sources to the window's source points.
 * On success, the window's working set, carrying a new result and the request's fields, joins the
 * target list and the window leaves the wall's list. On failure, the routes are occupied with
 * false again. MatchReplacedWindows and ResourceWindowsById decide which windows and requests are
 * paired.
 */
#include "wall/operations/WindowResourceSteps.h"

#include "wall/walls/MultiWall.h"
#include "wall/walls/Wall.h"
#include "wall/walls/WindowTypeGroups.h"
#include "wall/windows/WindowResults.h"

#include <algorithm>

void PrepareResourceRecord(CMultiWall& multiWall, WND_RESOURCE_RECORD& record, INNER_ZOLT_WINDOW& window)
{
    MakeResourceRecord(multiWall, record, window);
    IWallPathFinder& finder = *multiWall.Neighbours().finder;
    // Restore repeats this test, with the same flagA and initialised checks, so the true and false
    // calls come in pairs.
    if (window.flagA && finder.IsInitialised())
        finder.OccupyRoutes2(record.processorRouting, nullptr, true);
}

void RestoreResourceRecord(CMultiWall& multiWall, WND_RESOURCE_RECORD& record)
{
    IWallPathFinder& finder = *multiWall.Neighbours().finder;
    // Without a window in the record, Restore does nothing.
    if (record.window && record.window->flagA && finder.IsInitialised())
        finder.OccupyRoutes2(record.processorRouting, nullptr, false);
}

bool RerouteWindowForRequest(CMultiWall& multiWall, const OPEN_PARAM& open, WND_RESOURCE_RECORD& record,
                             WORKING_SET_LIST& target)
{
    // The empty check is on sourcePointMap, yet the targets come from sourcePoints; returning here
    // leaves the parameter's statuses unchanged.
    if (record.sourcePointMap.empty())
        return false;
    INNER_CREATE_WND_PARAM& param = *open.param;
    IWallPathFinder& finder = *multiWall.Neighbours().finder;
    SPATH_TARGET_MAP targets;
    // Each source point becomes a target keyed by its oid, with its channel.
    for (const SOURCE_POINT& point : record.sourcePoints)
        targets.emplace(point.oid, point.channel);
    std::list<SPATH_ROAD> roads;
    // An uninitialised finder yields 0x1003 without a search, recorded on the parameter just like
    // a failed search.
    const RESULT_STATUS status = finder.IsInitialised()
                                     ? finder.FindMarkedRoutesAlt(open.sources, targets, param.enable_mark ? 1 : 0, roads)
                                     : RESULT_STATUS(MODULE_SERVER, 0x1003);
    if (status.code != 0) {
        param.statuses.push_back(status);
        return false;
    }
    ResourceRoadsInPlace(multiWall, roads, record);
    INNER_ZOLT_WINDOW& window = *record.window;
    NEW_ZOLT_WINDOW_SCOPED& workingSet = *record.workingSet;
    // A fresh status tree with code 0 replaces any earlier result; it is keyed by the window's id
    // and carries the request's index.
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
    // The working set leaves the record here; ResourceWindowInPlace then reaches it through
    // target.back().
    target.push_back(std::move(record.workingSet));
    return true;
}

bool ResourceWindowInPlace(CWall& wall, INNER_ZOLT_WINDOW& window, const OPEN_PARAM& open, bool withReplaceText,
                           WORKING_SET_LIST& target)
{
    WND_RESOURCE_RECORD record;
    // The record's working set must exist before its replaceText is set below.
    PrepareResourceRecord(wall.Owner(), record, window);
    if (withReplaceText)
        record.workingSet->replaceText = open.param->devname;
    if (!RerouteWindowForRequest(wall.Owner(), open, record, target)) {
        RestoreResourceRecord(wall.Owner(), record);
        return false;
    }
    // The window leaves the wall's list only after the reroute succeeds; a failure leaves the list
    // untouched.
    target.back()->window = wall.Windows().TakeWindowById(window.id);
    return true;
}

void CWall::MatchReplacedWindows(OPEN_PARAM_LIST& params, std::set<int>& replacedIds, WORKING_SET_LIST& resourced)
{
    if (params.empty() || replacedIds.empty())
        return;
    WINDOW_REF_LIST collected;
    windows_->FindWindowsByIds(replacedIds, collected);
    // With this option off, dual-link processor windows are never re-sourced and stay among the
    // replaced ids.
    const bool dualLinkInPlace = owner_.Options().OpenCloseDualLink();
    for (INNER_ZOLT_WINDOW* window : collected) {
        if (!dualLinkInPlace && IsDualLinkProcessorWindow(*window))
            continue;
        // The id is copied before the search, because a successful match moves the window out of
        // the wall's list.
        const int id = window->id;
        // The search has side effects: a reroute is tried only for a request of the same type and
        // rectangle, in order, and the first to succeed is the match; each failed try has already
        // restored its routes.
        const auto match = std::find_if(params.begin(), params.end(), [&](const OPEN_PARAM& open) {
            return open.param->type == window->type && open.param->wndrect == window->wndrect &&
                   ResourceWindowInPlace(*this, *window, open, false, resourced);
        });
        if (match == params.end())
            continue;
        // The served id and request leave their sets, so neither is replaced nor opened again.
        replacedIds.erase(id);
        params.erase(match);
    }
}

void ResourceWindowsById(CWall& wall, OPEN_PARAM_LIST& params, WORKING_SET_LIST& target)
{
    OWNED_WINDOW_LIST& windows = wall.Windows().Windows();
    for (auto open = params.begin(); open != params.end();) {
        const INNER_CREATE_WND_PARAM& param = *open->param;
        const auto found = std::find_if(windows.begin(), windows.end(),
                                        [&param](const WINDOW_PTR& window) { return window->id == param.wndid; });
        INNER_ZOLT_WINDOW* window = found == windows.end() ? nullptr : found->get();
        // A request of a cube or processor type needs a window of that same group; any other
        // request type accepts any window type except WT_DVP and WT_DAP, with marks matching in
        // every case.
        const bool eligible = window && window->type != WT_DVP && window->type != WT_DAP &&
                              window->enable_mark == param.enable_mark &&
                              (!IsCubeWindowType(param.type) || IsCubeWindowType(window->type)) &&
                              (!IsProcessorWindowType(param.type) || IsProcessorWindowType(window->type));
        // Requests that are ineligible or fail to reroute stay in params for later steps.
        if (eligible && ResourceWindowInPlace(wall, *window, *open, true, target))
            open = params.erase(open);
        else
            ++open;
    }
}
