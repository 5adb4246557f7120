/*
 * Completes a move batch in which no move failed. One pass with processors applies the parts of
 * moved processor windows and reactivates the images of moved cube windows on the cubes of their
 * new roads. Each moved window then gets its result, takes its new place, queues a move message
 * and returns to the wall's list. Closed windows report and queue close messages, failed closes
 * are restored, and all messages post at once.
 */
#include "wall/operations/MovePasses.h"

#include "wall/stages/ProcessorWindowSteps.h"
#include "wall/walls/Wall.h"
#include "wall/windows/WallWindowList.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowMessages.h"

namespace {

// The window takes its new place and route.
void TakeNewPlace(MOVE_ZOLT_WINDOW_SCOPED& move)
{
    INNER_ZOLT_WINDOW& window = *move.window;
    window.wndrect = move.newRect;
    // newRoads and newEntries are moved out here and must not be read from the move afterwards.
    window.spathroad = std::move(move.newRoads);
    window.entries = std::move(move.newEntries);
}

} // namespace

void FinishWallWindowMoves(CWall& wall, WALL_MOVE_OUTCOME& outcome, WND_STATUSTREE_LIST& results)
{
    CMovePasses passes(wall);
    passes.Begin(true);
    PROCESSOR_COUNT_MAP counts;
    for (const auto& move : outcome.movedProcessors)
        ApplyProcessorWindowParts(passes.Owner(), *move, counts, false);
    for (const auto& move : outcome.movedCubes) {
        UseCubesOf(*move, AsMove(*move).newRoads);
        // A window whose new roads list no cubes gets no image command.
        if (!move->cubePositions.empty())
            SetWindowImageActive(passes.Owner(), *move, passes.Key(), true);
    }
    passes.End();

    VMSG_LIST messages;
    // Processor moves come before cube moves, both in the results and in the queued messages.
    for (WORKING_SET_LIST* moved : {&outcome.movedProcessors, &outcome.movedCubes}) {
        for (const auto& move : *moved) {
            CompleteWindowResult(*move, &results);
            TakeNewPlace(AsMove(*move));
            QueueMoveWindowMsg(passes.Key(), *move->window, messages);
            PutWindowBack(wall.Windows(), *move, true);
        }
    }
    for (const auto& entry : outcome.closed) {
        CompleteWindowResult(*entry, &results);
        QueueCloseWindowMsg(*entry, passes.Key(), messages);
    }
    for (const auto& entry : outcome.failedCloses) {
        CompleteWindowResult(*entry, &results);
        RestoreWallWindow(*entry, wall, false);
    }
    wall.Neighbours().broadcaster->PostMessages(messages);
}
