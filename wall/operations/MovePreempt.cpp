/*
 * When the owner is preemptive and some moves still lack a route, frees the routes of flagA
 * windows one at a time. Candidates come in the order OrderWindowsByClient gives for the builtin
 * operator, and after each release the pending reroutes are retried until none remain. Windows
 * that share roads with the routed moves are taken to close. The routed moves join the lists, and
 * the entries left in preempted occupy their routes again.
 */
#include "core/host/BuiltinOperator.h"
#include "wall/operations/WallOpen.h"
#include "wall/operations/WallWindowMoves.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/Wall.h"
#include "wall/windows/RoadMatching.h"
#include "wall/windows/WindowListSteps.h"

void PreemptForMovedWindows(CWall& wall, WALL_MOVE_LISTS& lists)
{
    if (lists.reroutes.empty() || !wall.Owner().Options().IsPreemptive())
        return;
    IWallPathFinder& finder = *wall.Neighbours().finder;
    WINDOW_REF_LIST candidates;
    wall.Windows().OrderWindowsByClient(GetBuiltinOperator().oid, candidates);
    WORKING_SET_LIST preempted;
    WORKING_SET_LIST cubeMoves;
    WORKING_SET_LIST processorMoves;
    for (INNER_ZOLT_WINDOW* candidate : candidates) {
        if (lists.reroutes.empty())
            break;
        // Releases accumulate: every candidate freed so far stays free for the later retries.
        if (!candidate->flagA)
            continue;
        // The entry only points at the window until it is known whether the window goes.
        MakeCloseEntry(WINDOW_PTR(candidate), preempted, false);
        ReleaseWindowRoutes(finder, *preempted.back());
        RerouteMovedWindows(wall, lists.reroutes, cubeMoves, processorMoves);
    }
    WORKING_SET_LIST taken;
    for (WORKING_SET_LIST* routed : {&cubeMoves, &processorMoves}) {
        for (const auto& move : *routed) {
            // A true return ends the scan of the current list only, and the next list is still
            // scanned.
            if (TakeWindowsSharingMoveRoads(AsMove(*move), preempted, taken))
                break;
        }
    }
    lists.processorMoves.splice(lists.processorMoves.end(), processorMoves);
    lists.cubeMoves.splice(lists.cubeMoves.end(), cubeMoves);
    for (const auto& entry : taken)
        UnlinkFromList(wall.Windows(), entry->window.get());
    lists.toClose.splice(lists.toClose.end(), taken);
    for (const auto& entry : preempted) {
        OccupyWindowRoutes(finder, *entry);
        // release() gives up the pointer without deleting, because these windows stay in the
        // wall's list.
        static_cast<void>(entry->window.release());
    }
}
