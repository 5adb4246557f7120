#pragma once

#include "model/records/WindowRecords.h"
#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"
#include "wall/walls/WallNeighbours.h"
#include "wall/windows/WindowClose.h"

#include <list>

class CWall;

// Moving and resizing windows on a cube or processor wall: all or nothing. Every requested window ends in the
// wall's list exactly once, either with its new rectangle, roads and processor routing or with its old ones, and
// the finder holds exactly the roads of the windows in the list.

// The lists of one move. The moves hold MOVE_ZOLT_WINDOW_SCOPED working sets.
struct WALL_MOVE_LISTS {
    // Moves whose route is still to be found.
    MOVE_WORKING_SET_LIST reroutes;
    // Moves that keep their route; they join the processor moves in front when the devices are driven.
    WORKING_SET_LIST inPlaceMoves;
    WORKING_SET_LIST processorMoves;
    WORKING_SET_LIST cubeMoves;
    // Windows whose channels a move took.
    WORKING_SET_LIST toClose;
};

// Moves the windows of the requests (window id, new rectangle) on the wall. 0x10001:0 when every window moved,
// 0x10001:1 when no move was accepted, 0x10001:0x3009 when accepted moves were abandoned or rolled back; one
// result per requested window. The caller holds the wall's lock shared; the window list's lock is taken for the
// whole call and the finder's from after the lists until the device passes end.
RESULT_STATUS MoveWallWindows(WND_STATUSTREE_LIST& results, CWall& wall, std::list<ZOLT_WINDOW>& moveRequests);

// Takes the requested windows off the wall and sorts them: moves to route, and in-place moves (application
// windows of no application signal, sourceless VLINK windows) fitted into their processor. When one window is
// refused, every window goes back with a result and the lists stay empty.
void CollectWallWindowMoves(CWall& wall, std::list<ZOLT_WINDOW>& moveRequests, WALL_MOVE_LISTS& lists,
                            WND_STATUSTREE_LIST& results);

// Finds and occupies the new route of each move; a routed move goes to the cube or processor moves, one without a
// route stays with its search status. The caller holds the finder's lock.
void RerouteMovedWindows(CWall& wall, MOVE_WORKING_SET_LIST& reroutes, WORKING_SET_LIST& cubeMoves,
                         WORKING_SET_LIST& processorMoves);
// With "PREEMPTIVE" on and moves left without a route: other windows' channels (other operators' first) go to
// them; the windows whose channels were taken leave the list to be closed, the others keep their routes.
void PreemptForMovedWindows(CWall& wall, WALL_MOVE_LISTS& lists);

// The finder holds the window's old roads again and lets the move's new ones go; the move's switch maps then hold
// what the way back switches and its release maps what it frees.
void RestoreMoveRouting(IWallPathFinder& finder, MOVE_ZOLT_WINDOW_SCOPED& move);
// The working set of a move kept in a list of working sets.
MOVE_ZOLT_WINDOW_SCOPED& AsMove(INNER_ZOLT_WINDOW_SCOPED& workingSet);

// The device passes of a routed move, ending in FinishWallWindowMoves or RollBackWallWindowMoves; takes over the
// lists. 0x10001:0 or 0x10001:0x3009. The caller holds the list's lock exclusively and the finder's lock.
RESULT_STATUS ApplyWallWindowMoves(CWall& wall, WALL_MOVE_LISTS& lists, WND_STATUSTREE_LIST& results);

// The lists a move's device passes sorted their windows into.
struct WALL_MOVE_OUTCOME {
    WORKING_SET_LIST movedCubes;
    WORKING_SET_LIST movedProcessors;
    WORKING_SET_LIST failed;
    WORKING_SET_LIST closed;
    WORKING_SET_LIST failedCloses;
};
// Every window moved: shown at its new place, announced with MSG_MOVE_WND and back in the list.
void FinishWallWindowMoves(CWall& wall, WALL_MOVE_OUTCOME& outcome, WND_STATUSTREE_LIST& results);
// A window failed: every window goes back to its old place and route, the windows closed for the move open again.
void RollBackWallWindowMoves(CWall& wall, WALL_MOVE_OUTCOME& outcome, WND_STATUSTREE_LIST& results);
