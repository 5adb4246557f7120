/*
 * Undoes a move batch in which some move failed. A cube-only pass freezes the images of the moved
 * cube windows on the cubes of their new roads. A pass with processors then restores routing and
 * paths, switches controllers back, moves each window back and reopens the closed windows, ending
 * with the summed processor delay. The closed windows are split by whether they reopened. Reopened
 * and moved windows get their parts and images applied and return to the wall's list, while those
 * that did not reopen are reported closed.
 */
#include "wall/operations/MovePasses.h"
#include "wall/operations/MoveStatusCodes.h"

#include "wall/stages/ProcessorWindowSteps.h"
#include "wall/stages/WindowPathSteps.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/Wall.h"
#include "wall/walls/WindowTypeGroups.h"
#include "wall/windows/WallWindowList.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowMessages.h"
#include "wall/windows/WindowResults.h"
#include "wall/windows/WorkingSetLists.h"

namespace {

void MoveBack(CWall& wall, MOVE_ZOLT_WINDOW_SCOPED& move)
{
    // Cube windows move back on their cubes; all other windows go back through the processor
    // steps.
    if (IsCubeWindowType(move.window->type))
        MoveCubeWindowOf(wall, move, false);
    else
        MoveProcessorWindowBack(wall, move);
}

// The moved windows' paths go back to the old route; the closed windows take their channels again.
void RestorePaths(CMovePasses& passes, WALL_MOVE_OUTCOME& outcome)
{
    IWallPathFinder& finder = *passes.Wall().Neighbours().finder;
    // Failed moves are restored in the same way as the moves that succeeded.
    for (WORKING_SET_LIST* moves : {&outcome.movedCubes, &outcome.movedProcessors, &outcome.failed}) {
        for (const auto& move : *moves) {
            RestoreMoveRouting(finder, AsMove(*move));
            ReleaseWindowPaths(passes.Owner(), *move, passes.Key(), false);
            SwitchWindowPaths(passes.Owner(), *move, passes.Key());
        }
    }
    for (WORKING_SET_LIST* closes : {&outcome.closed, &outcome.failedCloses}) {
        for (const auto& entry : *closes) {
            // Closed and failed-close windows occupy their routes again before their paths switch
            // back.
            OccupyWindowRoutes(finder, *entry);
            SwitchWindowPaths(passes.Owner(), *entry, passes.Key());
        }
    }
}

int32_t MoveAndOpenBack(CMovePasses& passes, WALL_MOVE_OUTCOME& outcome)
{
    CWall& wall = passes.Wall();
    for (WORKING_SET_LIST* moves : {&outcome.movedCubes, &outcome.movedProcessors, &outcome.failed}) {
        for (const auto& move : *moves)
            MoveBack(wall, AsMove(*move));
    }
    // delaySum adds up over every processor window reopened, and the caller ends the pass with it.
    int32_t delaySum = 0;
    CUBE_INPUT_SET cubeInputs;
    for (WORKING_SET_LIST* closes : {&outcome.closed, &outcome.failedCloses}) {
        for (const auto& entry : *closes) {
            if (IsCubeWindowType(entry->window->type))
                wall.OpenCubeWindow(cubeInputs, *entry);
            else
                wall.OpenProcessorWindow(delaySum, *entry);
        }
    }
    // Failed closes are restored to the wall only after all reopenings in this pass.
    for (const auto& entry : outcome.failedCloses)
        RestoreWallWindow(*entry, wall, true);
    return delaySum;
}

void PutBack(CMovePasses& passes, WALL_MOVE_OUTCOME& outcome, WORKING_SET_LIST& reopened, WND_STATUSTREE_LIST& results)
{
    CWall& wall = passes.Wall();
    // A single counts map serves every ApplyProcessorWindowParts call of the pass.
    PROCESSOR_COUNT_MAP counts;
    passes.Begin(true);
    for (const auto& entry : reopened) {
        ApplyProcessorWindowParts(passes.Owner(), *entry, counts, false);
        PutWindowBack(wall.Windows(), *entry, true);
    }
    for (const auto& move : outcome.movedProcessors) {
        ApplyProcessorWindowParts(passes.Owner(), *move, counts, false);
        // Moves that succeeded are still reported with MOVE_ABANDONED, because the batch as a
        // whole was undone.
        AppendMoveResult(AsMove(*move), RESULT_STATUS(MODULE_SERVER, MOVE_ABANDONED), results);
        PutWindowBack(wall.Windows(), *move, true);
    }
    for (const auto& move : outcome.movedCubes) {
        // Images come back on the cubes of the window's own roads.
        UseCubesOf(*move, move->window->spathroad);
        SetWindowImageActive(passes.Owner(), *move, passes.Key(), true);
        AppendMoveResult(AsMove(*move), RESULT_STATUS(MODULE_SERVER, MOVE_ABANDONED), results);
        PutWindowBack(wall.Windows(), *move, true);
    }
    for (const auto& move : outcome.failed) {
        const bool cube = IsCubeWindowType(move->window->type);
        if (cube) {
            UseCubesOf(*move, move->window->spathroad);
            SetWindowImageActive(passes.Owner(), *move, passes.Key(), true);
        } else {
            ApplyProcessorWindowParts(passes.Owner(), *move, counts, false);
        }
        // The first failing device result stands for the window.
        move->statusTree->status = RESULT_STATUS(MODULE_SERVER, 0);
        IsWindowResultOk(*move->statusTree);
        CompleteWindowResult(*move, &results);
        PutWindowBack(wall.Windows(), *move, true);
    }
    passes.End();
}

// Windows that could not open again are reported closed and give their channels back.
void ReportUnopened(CMovePasses& passes, WORKING_SET_LIST& unopened, WND_STATUSTREE_LIST& results)
{
    // Returns before opening any pass when there is nothing to report.
    if (unopened.empty())
        return;
    IWallPathFinder& finder = *passes.Wall().Neighbours().finder;
    IWallProcessorMgr& processors = *passes.Wall().Neighbours().processors;
    VMSG_LIST messages;
    passes.Begin(false);
    // The processor batch is opened and ended here directly, since Begin(false) left the pass
    // without one.
    processors.BeginBatch();
    for (const auto& entry : unopened) {
        CompleteWindowResult(*entry, &results);
        QueueCloseWindowMsg(*entry, passes.Key(), messages);
        // Both the finder's routes and the device paths of each unopened window are released.
        ReleaseWindowRoutes(finder, *entry);
        ReleaseWindowPaths(passes.Owner(), *entry, passes.Key(), false);
    }
    processors.EndBatch(true);
    passes.End();
    // Messages post only after both batches have ended.
    passes.Wall().Neighbours().broadcaster->PostMessages(messages);
}

} // namespace

void RollBackWallWindowMoves(CWall& wall, WALL_MOVE_OUTCOME& outcome, WND_STATUSTREE_LIST& results)
{
    CMovePasses passes(wall);
    // The first pass touches only cubes: moved cube images freeze on the cubes of their new roads.
    passes.Begin(false);
    for (const auto& move : outcome.movedCubes) {
        UseCubesOf(*move, AsMove(*move).newRoads);
        SetWindowImageActive(passes.Owner(), *move, passes.Key(), false);
    }
    passes.End();

    passes.Begin(true);
    RestorePaths(passes, outcome);
    // Controllers switch back for every group, including closed and failed-close windows.
    SwitchWindowControllers(wall.Neighbours(),
                            {&outcome.movedCubes, &outcome.movedProcessors, &outcome.failed, &outcome.closed,
                             &outcome.failedCloses});
    const int32_t delaySum = MoveAndOpenBack(passes, outcome);
    // The processor batch ends with the delay summed while reopening processor windows.
    passes.End(delaySum);

    WORKING_SET_LIST reopened;
    WORKING_SET_LIST unopened;
    // Closed windows that reopened are put back; the others go to ReportUnopened.
    SplitBySuccess(outcome.closed, reopened, unopened);
    PutBack(passes, outcome, reopened, results);
    ReportUnopened(passes, unopened, results);
}
