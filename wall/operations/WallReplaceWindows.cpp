/*
 * Decides which windows close, and when, as new windows take their place or their routes.
 * ReplaceWindows takes the windows in replacedIds off the wall and splits them into early and late
 * closes. PreemptWindows gives a client's flagged windows' routes to parameters that are still
 * unplaced. Routes are released in the finder before new windows are built so the new roads can
 * use them. Preempted windows that end up kept get their routes occupied again.
 */
#include "model/vocabulary/WindowTypes.h"
#include "wall/operations/WallOpen.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/Wall.h"
#include "wall/windows/RoadConversions.h"
#include "wall/windows/RoadMatching.h"
#include "wall/windows/WindowClose.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowResults.h"

#include <algorithm>

namespace {

bool AnyDualLink(const WORKING_SET_LIST& workingSets)
{
    return std::any_of(workingSets.begin(), workingSets.end(),
                       [](const auto& workingSet) { return IsDualLinkProcessorWindow(*workingSet->window); });
}

} // namespace

// Removes the window from the wall's list without deleting it: the owning pointer lets go before
// the entry is erased, so the caller keeps the window. A window not in the list is ignored.
void UnlinkFromList(CWallWndMgr& windows, const INNER_ZOLT_WINDOW* window)
{
    OWNED_WINDOW_LIST& list = windows.Windows();
    const auto found = std::find_if(list.begin(), list.end(), [window](const WINDOW_PTR& owned) {
        return owned.get() == window;
    });
    if (found == list.end())
        return;
    static_cast<void>(found->release());
    list.erase(found);
    // Listeners are told only when something was removed.
    windows.NotifyModeData();
}

// True when any of the window's roads ends at a processor the wall counts as a Wesk processor.
bool EndsAtWeskDevice(const CWall& wall, const INNER_ZOLT_WINDOW& window)
{
    return std::any_of(window.spathroad.begin(), window.spathroad.end(),
                       [&wall](const SPATH_ROAD& road) { return wall.IsWeskProcessor(road.dest.oid); });
}

bool IsDualLinkProcessorWindow(const INNER_ZOLT_WINDOW& window)
{
    return window.type == WT_DSP && HasDpOrDualLinkSignal(window.spathroad);
}

void CWall::ReplaceWindows(OPEN_PARAM_LIST& params, WORKING_SET_LIST& out, std::set<int>& replacedIds,
                           WND_STATUSTREE_LIST& closedResults, WORKING_SET_LIST& earlyClose,
                           WORKING_SET_LIST& lateClose, bool cube)
{
    // With nothing to replace, no windows are taken and no parameters are built here.
    if (replacedIds.empty())
        return;
    WORKING_SET_LIST taken;
    // If no window can be taken, the parameters are not built either.
    if (!TakeWindowsToReplace(taken, closedResults, replacedIds, {}, {}, *windows_))
        return;
    for (const auto& entry : taken)
        ReleaseWindowRoutes(*neighbours_.finder, *entry);
    WORKING_SET_LIST built;
    BuildNewWindows(params, built, cube);
    const CWallOptions& options = owner_.Options();
    // Every taken window closes early on a cube wall, when the processor open-close option is off,
    // or when a dual-link window is involved and dual-link open-close is off.
    if (cube || !options.ProcOpenClose() ||
        (!options.OpenCloseDualLink() && (AnyDualLink(built) || AnyDualLink(taken)))) {
        earlyClose.splice(earlyClose.end(), taken);
    } else {
        // Otherwise, taken windows that share roads with a new window close early, and so do those
        // ending at a Wesk processor; the rest close late.
        for (const auto& workingSet : built)
            TakeWindowsSharingRoads(workingSet->window->spathroad, taken, earlyClose);
        for (auto& entry : taken)
            (EndsAtWeskDevice(*this, *entry->window) ? earlyClose : lateClose).push_back(std::move(entry));
    }
    out.splice(out.end(), built);
    // Windows close late only when nothing closes early.
    if (!earlyClose.empty())
        earlyClose.splice(earlyClose.end(), lateClose);
}

void CWall::PreemptWindows(const INNER_ONLINE_USER_RESOURCE& user, OPEN_PARAM_LIST& params, WORKING_SET_LIST& out,
                           WORKING_SET_LIST& earlyClose, bool cube)
{
    if (params.empty() || !owner_.Options().IsPreemptive())
        return;
    IWallPathFinder& finder = *neighbours_.finder;
    WINDOW_REF_LIST candidates;
    // Candidates are tried in the order OrderWindowsByClient gives for this user.
    windows_->OrderWindowsByClient(user.oid, candidates);
    WORKING_SET_LIST preempted;
    WORKING_SET_LIST built;
    for (INNER_ZOLT_WINDOW* candidate : candidates) {
        if (params.empty())
            break;
        // Only windows with flagA set can be preempted.
        if (!candidate->flagA)
            continue;
        // The working set only points at the window until it is known whether the window goes.
        preempted.push_back(MakeWindowWorkingSet(WINDOW_PTR(candidate), false));
        ReleaseWindowRoutes(finder, *preempted.back());
        // Each candidate's routes are released before the remaining parameters are built again.
        // This repeats until no parameters remain or the candidates run out.
        BuildNewWindows(params, built, cube);
    }
    WORKING_SET_LIST taken;
    for (const auto& workingSet : built) {
        if (preempted.empty())
            break;
        // Released windows whose roads a new window now uses are taken to close.
        TakeWindowsSharingRoads(workingSet->window->spathroad, preempted, taken);
    }
    for (const auto& entry : taken)
        UnlinkFromList(*windows_, entry->window.get());
    out.splice(out.end(), built);
    earlyClose.splice(earlyClose.end(), taken);
    // The remaining preempted windows get their routes back, and their working sets let go of
    // windows that stay in the wall's list.
    for (const auto& entry : preempted) {
        OccupyWindowRoutes(finder, *entry);
        static_cast<void>(entry->window.release());
    }
}
