/*
 * Carries out one open on the preview wall. Windows of the same sources share a counter. A
 * replaced window's processor window closes only when its count falls to zero. A new window starts
 * a stream and applies its processor window only while its count is still zero. Stream failures
 * join path failures and are undone. Results come in the order failed, closed, not closed, opened,
 * and messages go out in one post.
 */
#include "wall/special/PreviewWall.h"

#include "wall/stages/DeviceBatches.h"
#include "wall/stages/MatrixWindowProcessors.h"
#include "wall/stages/ProcessorWindowSteps.h"
#include "wall/stages/WindowPathSteps.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/WallTexts.h"
#include "wall/windows/WindowClose.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowMessages.h"
#include "wall/windows/WorkingSetLists.h"

RESULT_STATUS CPreviewWall::ApplyWindows(const INNER_ONLINE_USER_RESOURCE& client, PREVIEW_OPEN& open,
                                         WND_STATUSTREE_LIST& results)
{
    // With nothing created, the open does nothing, and any replaced entries are left untouched.
    if (open.created.empty())
        return RESULT_STATUS(MODULE_SERVER, 0);
    const WALL_NEIGHBOURS& neighbours = multiWall_.Neighbours();
    const std::string wallKey(kPreviewWallId);
    const std::set<std::string> noExclusion;
    // A preview does not wait for the matrices to settle.
    for (const auto& workingSet : open.created)
        SwitchWindowController(neighbours, *workingSet);
    {
        CProcessorBatch batch(*neighbours.processors);
        for (const auto& workingSet : open.replaced) {
            ReleaseWindowPaths(multiWall_, *workingSet, wallKey, false);
            // Post-decrement: only the last user, at count 1 before, closes the processor window.
            // A count of 3 drops to 2, and the shared window stays.
            if ((*workingSet->window->counter)-- == 1)
                CloseWindowOnProcessors(multiWall_, *workingSet, noExclusion);
        }
        for (const auto& workingSet : open.created) {
            SwitchWindowPaths(multiWall_, *workingSet, wallKey);
            OpenPreviewWindowOnProcessors(multiWall_, *workingSet);
        }
    }
    WORKING_SET_LIST opened;
    WORKING_SET_LIST failed;
    SplitBySuccess(open.created, opened, failed);
    // Only a window whose counter is still below 1 starts a stream; a window sharing a running one
    // keeps the URL its window holds.
    for (auto workingSet = opened.begin(); workingSet != opened.end();) {
        INNER_ZOLT_WINDOW& window = *(*workingSet)->window;
        RESULT_STATUS started(MODULE_SERVER, 0);
        if (*window.counter < 1)
            started = module_ ? StartPreview(*module_, window.spathroad, window.previewurl)
                              : RESULT_STATUS(MODULE_SERVER, PREVIEW_MODULE_MISSING);
        if (started.Failed()) {
            (*workingSet)->statusTree->status = started;
            // splice moves the node to failed, and the post-increment has already moved the loop's
            // iterator to the next element.
            failed.splice(failed.end(), opened, workingSet++);
            continue;
        }
        // Only a freshly started URL is moved to the client's host; a shared URL is left
        // unchanged.
        if (*window.counter < 1)
            RewritePreviewUrlHost(client, window.previewurl);
        ++workingSet;
    }
    {
        CProcessorBatch batch(*neighbours.processors);
        for (const auto& workingSet : failed) {
            ReleaseWindowRoutes(*neighbours.finder, *workingSet);
            // Undoes what was switched for it, which releasing the routes alone would leave in place.
            ReleaseWindowPaths(multiWall_, *workingSet, wallKey, true);
            CloseWindowOnProcessors(multiWall_, *workingSet, noExclusion);
        }
        PROCESSOR_COUNT_MAP counts;
        for (const auto& workingSet : opened) {
            // A counter of 0 before the increment marks the first window on it, so the processor
            // window is applied hidden once per shared counter.
            if (*workingSet->window->counter == 0)
                ApplyProcessorWindowHidden(multiWall_, *workingSet, counts);
            ++*workingSet->window->counter;
        }
    }
    for (const auto& workingSet : failed)
        CompleteWindowResult(*workingSet, &results);

    WORKING_SET_LIST closed;
    WORKING_SET_LIST notClosed;
    SplitBySuccess(open.replaced, closed, notClosed);
    VMSG_LIST messages;
    for (const auto& workingSet : closed) {
        // A counter of 0 after the earlier decrement means no window shows the stream any more, so
        // it stops.
        if (*workingSet->window->counter == 0)
            StopPreview(*workingSet->window);
        CompleteWindowResult(*workingSet, &results);
        QueueCloseWindowMsg(*workingSet, wallKey, messages);
    }
    for (const auto& workingSet : notClosed) {
        CompleteWindowResult(*workingSet, &results);
        // A replaced window whose close failed takes back the count it gave up above, then returns
        // to the list.
        ++*workingSet->window->counter;
        PutWindowBack(*windows_, *workingSet, false);
    }
    for (const auto& workingSet : opened) {
        CommitOpenedWindow(*workingSet, &client, wallKey, *windows_, messages);
        CompleteWindowResult(*workingSet, &results);
    }
    neighbours.broadcaster->PostMessages(messages);
    // Status 1 when any new window failed, on paths or on its stream; replaced windows that failed
    // to close do not count.
    return RESULT_STATUS(MODULE_SERVER, failed.empty() ? 0 : 1);
}
