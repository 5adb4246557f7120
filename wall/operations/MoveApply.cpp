/*
 * Carries out collected window moves in two passes. A cube-only pass freezes the images of the
 * moving cube windows and of the windows to close. A pass with processors then closes windows,
 * moves and reopens processor window parts, and moves cube windows. In-place moves are first
 * spliced to the front of the processor moves, so from then on they are treated as processor
 * moves. Afterwards each list is split by success, and a single failed move sends the whole batch
 * to roll back with MOVE_ABANDONED; failed closes alone do not.
 */
#include "wall/operations/MovePasses.h"
#include "wall/operations/MoveStatusCodes.h"

#include "wall/stages/ProcessorPartMoves.h"
#include "wall/stages/WindowImageSteps.h"
#include "wall/stages/WindowPathSteps.h"
#include "wall/walls/Wall.h"
#include "wall/windows/WorkingSetLists.h"

namespace {

// Images of the moved cube windows and of the windows to close freeze.
void Freeze(CMovePasses& passes, WALL_MOVE_LISTS& lists)
{
    passes.Begin(false);
    for (WORKING_SET_LIST* list : {&lists.cubeMoves, &lists.toClose}) {
        for (const auto& workingSet : *list)
            SetWindowImageActive(passes.Owner(), *workingSet, passes.Key(), false);
    }
    passes.End();
}

// Order inside the pass: windows to close release their paths and close. Each processor move
// releases, switches and moves its parts, and all processor moves open only after that. Cube moves
// come last.
void Move(CMovePasses& passes, WALL_MOVE_LISTS& lists)
{
    CWall& wall = passes.Wall();
    passes.Begin(true);
    for (const auto& entry : lists.toClose) {
        ReleaseWindowPaths(passes.Owner(), *entry, passes.Key(), false);
        wall.CloseWindow(*entry);
    }
    for (const auto& move : lists.processorMoves) {
        ReleaseWindowPaths(passes.Owner(), *move, passes.Key(), false);
        SwitchWindowPaths(passes.Owner(), *move, passes.Key());
        MoveProcessorWindowParts({}, AsMove(*move), wall, true);
    }
    for (const auto& move : lists.processorMoves)
        OpenProcessorWindowParts(wall, AsMove(*move));
    for (const auto& move : lists.cubeMoves) {
        ReleaseWindowPaths(passes.Owner(), *move, passes.Key(), false);
        SwitchWindowPaths(passes.Owner(), *move, passes.Key());
        MoveCubeWindowOf(wall, AsMove(*move), true);
    }
    passes.End();
}

} // namespace

RESULT_STATUS ApplyWallWindowMoves(CWall& wall, WALL_MOVE_LISTS& lists, WND_STATUSTREE_LIST& results)
{
    // The splice moves the in-place nodes to the front of processorMoves and leaves inPlaceMoves
    // empty.
    lists.processorMoves.splice(lists.processorMoves.begin(), lists.inPlaceMoves);
    CMovePasses passes(wall);
    Freeze(passes, lists);
    // Controllers switch between the two passes, outside any batch that CMovePasses opens.
    SwitchWindowControllers(wall.Neighbours(), {&lists.processorMoves, &lists.cubeMoves});
    Move(passes, lists);

    WALL_MOVE_OUTCOME outcome;
    SplitBySuccess(lists.processorMoves, outcome.movedProcessors, outcome.failed);
    SplitBySuccess(lists.cubeMoves, outcome.movedCubes, outcome.failed);
    SplitBySuccess(lists.toClose, outcome.closed, outcome.failedCloses);
    // Only failed moves decide the outcome; failed closes are handled by either the finish or the
    // roll back.
    if (outcome.failed.empty()) {
        FinishWallWindowMoves(wall, outcome, results);
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
    RollBackWallWindowMoves(wall, outcome, results);
    return RESULT_STATUS(MODULE_SERVER, MOVE_ABANDONED);
}
