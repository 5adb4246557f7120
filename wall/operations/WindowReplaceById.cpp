/*
 * Replaces windows with new windows built from parameters that name them by id. The windows of the
 * replaced ids are taken off the wall first and give back their routes. Each parameter's named
 * window frees its routes before one new window is built from that parameter alone. When that
 * build fails, the old window takes its routes back and the parameter returns to its place. When
 * it succeeds, the old window leaves the list to close early. Replaced windows that share a road
 * with a new window then close early. The rest close early when not cube and EndsAtWeskDevice,
 * otherwise late.
 */
#include "wall/operations/WindowResourceSteps.h"
#include "wall/walls/Wall.h"
#include "wall/windows/RoadMatching.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowResults.h"

#include <algorithm>

namespace {

// The windows of the replaced ids leave the wall as replaced close entries, their routes released.
void TakeReplacedWindows(CWall& wall, std::set<int>& replacedIds, WORKING_SET_LIST& entries,
                         WND_STATUSTREE_LIST& results)
{
    // With no replaced ids, entries stays empty and no route is touched.
    if (replacedIds.empty())
        return;
    wall.Windows().ExtractWindowsById(replacedIds, WINDOW_STYLE_LOCKED, entries, results);
    for (const auto& entry : entries) {
        // The replace flag is set on every extracted entry before its routes are released.
        entry->replace = true;
        ReleaseWindowRoutes(*wall.Neighbours().finder, *entry);
    }
}

} // namespace

void ReplaceWindowsById(CWall& wall, OPEN_PARAM_LIST& params, std::set<int>& replacedIds, WORKING_SET_LIST& newWindows,
                        WND_STATUSTREE_LIST& results, WORKING_SET_LIST& earlyClose, WORKING_SET_LIST& lateClose,
                        bool cube)
{
    IWallPathFinder& finder = *wall.Neighbours().finder;
    WORKING_SET_LIST entries;
    TakeReplacedWindows(wall, replacedIds, entries, results);
    WORKING_SET_LIST built;
    OWNED_WINDOW_LIST& windows = wall.Windows().Windows();
    // The iterator is advanced by hand because each parameter is moved out of the list, and is
    // sometimes put back.
    for (auto open = params.begin(); open != params.end();) {
        const int id = open->param->wndid;
        const auto found =
            std::find_if(windows.begin(), windows.end(), [id](const WINDOW_PTR& window) { return window->id == id; });
        // An id with no window gets 0x3001 and its parameter is dropped.
        if (found == windows.end()) {
            AppendParamResult(*open->param, RESULT_STATUS(MODULE_SERVER, 0x3001), results);
            open = params.erase(open);
            continue;
        }
        INNER_ZOLT_WINDOW* window = found->get();
        // The working set only points at the window until the new one has its route.
        std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED> old = MakeWindowWorkingSet(WINDOW_PTR(window), true);
        // The old window's routes are freed before the build so the new window can take the same
        // ones.
        ReleaseWindowRoutes(finder, *old);
        OPEN_PARAM_LIST single;
        // The post-increment moves open past the parameter before the splice, so open stays valid
        // in params.
        single.splice(single.end(), params, open++);
        wall.BuildNewWindows(single, built, cube);
        // A parameter still in single was not built: the old window takes its routes back, the
        // working set lets go of its pointer without deleting, because the list still owns the
        // window, and the parameter goes back before open.
        if (!single.empty()) {
            OccupyWindowRoutes(finder, *old);
            static_cast<void>(old->window.release());
            params.splice(open, single);
            continue;
        }
        // After a successful build the window leaves the wall's list, owned from here on by the
        // working set, and closes early.
        UnlinkFromList(wall.Windows(), window);
        earlyClose.push_back(std::move(old));
    }
    newWindows.splice(newWindows.end(), built);
    // The scan stops as soon as every replaced window has been claimed.
    for (auto workingSet = newWindows.begin(); workingSet != newWindows.end() && !entries.empty(); ++workingSet)
        TakeWindowsSharingRoads((*workingSet)->window->spathroad, entries, earlyClose);
    // Entries taken for sharing a road are gone from entries, so each replaced window lands in
    // exactly one close list.
    for (auto& entry : entries)
        (!cube && EndsAtWeskDevice(wall, *entry->window) ? earlyClose : lateClose).push_back(std::move(entry));
}
