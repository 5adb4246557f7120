/*
 * Turns open parameters into working sets that are ready to stage on a wall. For each parameter,
 * the path finder looks for marked routes. On success the routes are occupied and processor
 * windows are split over distributors. The parameter's fields, ids and a status tree are then
 * filled in, and the working set moves to the output list. Parameters that fail stay in the list
 * with their status appended.
 */
#include "wall/operations/WallOpen.h"
#include "wall/walls/Wall.h"
#include "wall/walls/WndIDGenerator.h"
#include "wall/windows/DistributorSplit.h"
#include "wall/windows/WindowCopies.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowScoped.h"

namespace {

std::unique_ptr<NEW_ZOLT_WINDOW_SCOPED> FreshOpenWorkingSet()
{
    // A fresh window owned by the working set, with no other window attached.
    return std::make_unique<NEW_ZOLT_WINDOW_SCOPED>(std::make_unique<INNER_ZOLT_WINDOW>(), nullptr);
}

// A handle from the wall range first, then the window id: a requested id is kept and marks a replacement.
void TakeWindowIds(NEW_ZOLT_WINDOW_SCOPED& workingSet, const INNER_CREATE_WND_PARAM& param)
{
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    CWndIDGenerator& ids = CWndIDGenerator::GetInstance();
    // Both branches draw a fresh wall handle; only the -1 branch also draws a new window id.
    if (param.wndid == -1) {
        window.devhandle = static_cast<int>(ids.NextId(WND_ID_RANGE_WALL_HANDLE));
        window.id = static_cast<int>(ids.NextId(WND_ID_RANGE_WINDOW));
        return;
    }
    window.id = param.wndid;
    window.devhandle = static_cast<int>(ids.NextId(WND_ID_RANGE_WALL_HANDLE));
    workingSet.replace = true;
}

} // namespace

void CWall::BuildNewWindows(OPEN_PARAM_LIST& params, WORKING_SET_LIST& out, bool cube)
{
    IWallPathFinder& finder = *neighbours_.finder;
    std::unique_ptr<NEW_ZOLT_WINDOW_SCOPED> workingSet = FreshOpenWorkingSet();
    for (auto open = params.begin(); open != params.end();) {
        INNER_CREATE_WND_PARAM& param = *open->param;
        INNER_ZOLT_WINDOW& window = *workingSet->window;
        window.spathroad.clear();
        // Without an initialised finder, every parameter fails with 0x10001:0x1003.
        const RESULT_STATUS status =
            finder.IsInitialised()
                ? finder.FindMarkedRoutes(open->sources, param.devkeys, param.enable_mark ? 1 : 0, window.spathroad)
                : RESULT_STATUS(MODULE_SERVER, 0x1003);
        if (status.code != 0) {
            // The working set serves the next parameter.
            param.statuses.push_back(status);
            // Clearing the roads and occupy maps lets this same working set try the next parameter
            // without leftovers.
            window.spathroad.clear();
            ResetOccupyMaps(*workingSet);
            ++open;
            continue;
        }
        OccupyWindowRoutes(finder, *workingSet);
        if (!cube) {
            // For non-cube windows the roads are split over the distributor by the window rect
            // into entries, which the finder occupies as well.
            SplitWindowOverDistributor(window.spathroad, *this, param.wndrect, window.entries);
            if (finder.IsInitialised())
                finder.OccupyRoutes2(window.entries, nullptr, true);
        }
        CopyCreateParamToWindow(window, param);
        window.sceneid = param.devname;
        TakeWindowIds(*workingSet, param);
        workingSet->replaceText = param.devname;
        workingSet->orderKey = param.scope;
        WND_STATUSTREE_LIST made;
        // A one-element list is built only to reuse AppendWindowStatusTree; its single tree moves
        // into the working set and takes the window id as its handle.
        AppendWindowStatusTree(param, RESULT_STATUS(MODULE_SERVER, 0), made);
        workingSet->statusTree = std::move(made.front());
        workingSet->statusTree->handle = window.id;
        workingSet->statusTree->status = RESULT_STATUS(MODULE_SERVER, 0);
        out.push_back(std::move(workingSet));
        // Erase returns the next parameter, so placed parameters leave params while failed ones
        // stay for the caller.
        open = params.erase(open);
        // A new working set is made because the old one now lives in out.
        workingSet = FreshOpenWorkingSet();
    }
}
