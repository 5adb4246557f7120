/*
 * Moves a batch of windows on a wall while both the window list's lock and the path finder's lock
 * are held. The moves are collected into lists, ordered, rerouted and given preemption room, and
 * then either applied together or all given up. If any move is still waiting for a route after
 * rerouting, the whole batch is put back, so the wall never keeps a partial move.
 */
#include "wall/operations/MoveStatusCodes.h"
#include "wall/operations/WallWindowMoves.h"

#include "wall/walls/Wall.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowResults.h"

#include <mutex>

namespace {

// Records the move's result with the given code, then returns its window to the wall's list.
void PutMoveBack(CWall& wall, MOVE_ZOLT_WINDOW_SCOPED& move, uint32_t code, WND_STATUSTREE_LIST& results)
{
    AppendMoveResult(move, RESULT_STATUS(MODULE_SERVER, code), results);
    PutWindowBack(wall.Windows(), move, move.window->flagA);
}

// A move left without a route: no device is touched, every window goes back as it was and the finder holds the
// old roads again.
void AbandonUnroutedMoves(CWall& wall, WALL_MOVE_LISTS& lists, WND_STATUSTREE_LIST& results)
{
    IWallPathFinder& finder = *wall.Neighbours().finder;
    // Reroutes still waiting found no route and report MOVE_NO_ROUTE; moves that did get a route
    // are given up along with them.
    for (const auto& move : lists.reroutes)
        PutMoveBack(wall, *move, MOVE_NO_ROUTE, results);
    for (WORKING_SET_LIST* routed : {&lists.cubeMoves, &lists.processorMoves}) {
        for (const auto& move : *routed) {
            // A routed move first gets its old routing back in the finder, before its window
            // returns.
            RestoreMoveRouting(finder, AsMove(*move));
            PutMoveBack(wall, AsMove(*move), MOVE_ABANDONED, results);
        }
    }
    for (const auto& move : lists.inPlaceMoves)
        PutMoveBack(wall, AsMove(*move), MOVE_ABANDONED, results);
    // Windows whose channels were taken for the move keep them and stay, untouched.
    for (const auto& entry : lists.toClose) {
        // The finder marks their routes occupied again before they return to the list.
        OccupyWindowRoutes(finder, *entry);
        PutWindowBack(wall.Windows(), *entry, true);
    }
}

} // namespace

RESULT_STATUS MoveWallWindows(WND_STATUSTREE_LIST& results, CWall& wall, std::list<ZOLT_WINDOW>& moveRequests)
{
    // The list lock is taken first, then the finder lock; both stay held until the function
    // returns.
    std::unique_lock listGuard(wall.Windows().Lock());
    WALL_MOVE_LISTS lists;
    std::unique_lock finderGuard(*wall.Neighbours().finder);
    CollectWallWindowMoves(wall, moveRequests, lists, results);
    // With no move collected, 0x10001:1 is returned and no device is touched.
    if (lists.reroutes.empty() && lists.inPlaceMoves.empty())
        return RESULT_STATUS(MODULE_SERVER, 1);
    OrderMoveEntries(lists.reroutes);
    RerouteMovedWindows(wall, lists.reroutes, lists.cubeMoves, lists.processorMoves);
    PreemptForMovedWindows(wall, lists);
    // Any entry still in reroutes failed to route, and the batch is abandoned rather than applied
    // in part.
    if (!lists.reroutes.empty()) {
        AbandonUnroutedMoves(wall, lists, results);
        return RESULT_STATUS(MODULE_SERVER, MOVE_ABANDONED);
    }
    return ApplyWallWindowMoves(wall, lists, results);
}
