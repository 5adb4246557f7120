/*
 * Carries out one open's working sets on the managed-device wall. Controllers, paths and
 * processors are released for outgoing windows and switched for new ones, then each outcome is
 * reported and announced. ApplyWindows is the only method here. It runs on a PASS already filled
 * by the build steps, or from ReopenWindows with created entries only. The wall's window list
 * receives opened windows and takes back replaced or removed ones whose close failed.
 */
#include "wall/special/MDeviceWall.h"

#include "platform/Clock.h"
#include "wall/stages/DeviceBatches.h"
#include "wall/stages/MatrixWindowProcessors.h"
#include "wall/stages/ProcessorWindowSteps.h"
#include "wall/stages/WindowPathSteps.h"
#include "wall/walls/MultiWall.h"
#include "wall/windows/WindowClose.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowMessages.h"
#include "wall/windows/WorkingSetLists.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

void CMDeviceWall::ApplyWindows(const INNER_ONLINE_USER_RESOURCE* client, PASS& pass, WND_STATUSTREE_LIST& results,
                                WND_STATUSTREE_LIST& closedResults)
{
    const WALL_NEIGHBOURS& neighbours = multiWall_.Neighbours();
    const std::set<std::string> noExclusion;
    // The controllers of replaced and removed windows are released before the new windows'
    // controllers are switched.
    ReleaseWindowControllers(multiWall_, pass.replaced);
    ReleaseWindowControllers(multiWall_, pass.removed);
    SwitchWindowControllers(neighbours, {&pass.created});
    {
        // Replaced windows are taken off paths and processors in the same batch that sets up the
        // new ones; the batch's scope ends before the new windows are split by success.
        CProcessorBatch batch(*neighbours.processors);
        for (const auto& workingSet : pass.replaced) {
            ReleaseWindowPaths(multiWall_, *workingSet, wallKey_, true);
            CloseWindowOnProcessors(multiWall_, *workingSet, noExclusion);
        }
        for (const auto& workingSet : pass.created) {
            SwitchWindowPaths(multiWall_, *workingSet, wallKey_);
            OpenMatrixWindowOnProcessors(multiWall_, *workingSet);
        }
    }
    WORKING_SET_LIST opened;
    WORKING_SET_LIST failed;
    // Each created set goes to opened or failed by its own status. Failed ones are undone in the
    // next batch. Opened ones get their processor windows applied hidden, with counts gathered per
    // processor.
    SplitBySuccess(pass.created, opened, failed);
    {
        CProcessorBatch batch(*neighbours.processors);
        PROCESSOR_COUNT_MAP counts;
        for (const auto& workingSet : failed) {
            // Undoes what was switched for it, which releasing the routes alone would leave in place.
            ReleaseWindowRoutes(*neighbours.finder, *workingSet);
            ReleaseWindowPaths(multiWall_, *workingSet, wallKey_, true);
            CloseWindowOnProcessors(multiWall_, *workingSet, noExclusion);
        }
        for (const auto& workingSet : opened)
            ApplyProcessorWindowHidden(multiWall_, *workingSet, counts);
    }
    // Removed windows have no successor. Their processor windows close only after a 100 ms pause,
    // and their paths are released after that close, the reverse of the order used for replaced
    // windows.
    if (!pass.removed.empty()) {
        GetClock().Sleep(std::chrono::milliseconds(100));
        CProcessorBatch batch(*neighbours.processors);
        for (const auto& workingSet : pass.removed) {
            CloseWindowOnProcessors(multiWall_, *workingSet, noExclusion);
            ReleaseWindowPaths(multiWall_, *workingSet, wallKey_, true);
        }
    }
    // Replaced and removed windows feed one split. A successful close is announced. A failed close
    // puts the window back into the list, and its result still goes to closedResults.
    WORKING_SET_LIST closed;
    WORKING_SET_LIST notClosed;
    SplitBySuccess(pass.replaced, closed, notClosed);
    SplitBySuccess(pass.removed, closed, notClosed);

    VMSG_LIST messages;
    for (const auto& workingSet : closed) {
        CompleteWindowResult(*workingSet, &closedResults);
        QueueCloseWindowMsg(*workingSet, wallKey_, messages);
    }
    // Opened windows are committed to the wall's list with the client, which is null when
    // reapplying, before their results are completed. Failed new windows are only reported.
    for (const auto& workingSet : opened) {
        CommitOpenedWindow(*workingSet, client, wallKey_, *windows_, messages);
        CompleteWindowResult(*workingSet, &results);
    }
    for (const auto& workingSet : failed)
        CompleteWindowResult(*workingSet, &results);
    for (const auto& workingSet : notClosed) {
        CompleteWindowResult(*workingSet, &closedResults);
        PutWindowBack(*windows_, *workingSet, false);
    }
    // All close and open messages go out in one post, after every list change is done.
    neighbours.broadcaster->PostMessages(messages);
}
