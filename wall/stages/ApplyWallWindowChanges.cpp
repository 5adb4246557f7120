/*
 * Runs the staged change that ApplyWallWindowChanges drives. Each pass opens a cube batch and a
 * processor batch through Begin, issues its commands and ends both, so the passes reach the
 * devices one after another. CStagedWindowChange keeps references to the caller's five lists,
 * which must outlive it. As the passes run, it moves working sets from those lists into its own
 * succeeded_ and failed_. The passes work only in the order ApplyWallWindowChanges calls them.
 */
#include "wall/stages/ApplyWallWindowChanges.h"

#include "platform/Clock.h"
#include "wall/stages/ProcessorWindowSteps.h"
#include "wall/stages/StagedWindowChange.h"
#include "wall/stages/WindowPathSteps.h"
#include "wall/walls/DeviceResults.h"
#include "wall/walls/MultiWall.h"
#include "wall/windows/WindowListSteps.h"

#include <algorithm>

namespace {

// New windows are opened hidden; they are shown together once every one was applied.
constexpr uint32_t kShowDelayMs = 100;

} // namespace

RESULT_STATUS ApplyWallWindowChanges(CWall& wall, const INNER_ONLINE_USER_RESOURCE* user,
                                     WORKING_SET_LIST& newProcessorWindows, WORKING_SET_LIST& newCubeWindows,
                                     WORKING_SET_LIST& resourcedWindows, WORKING_SET_LIST& earlyClosingWindows,
                                     WORKING_SET_LIST& lateClosingWindows, WND_STATUSTREE_LIST& openResults,
                                     WND_STATUSTREE_LIST& closeResults, bool showAll)
{
    // Sorted first so the processor windows open in order-key order.
    SortByOrderKey(newProcessorWindows);
    CStagedWindowChange change(wall, newProcessorWindows, newCubeWindows, resourcedWindows, earlyClosingWindows,
                               lateClosingWindows);
    change.Freeze();
    change.SwitchControllers();
    change.SwitchAndOpen();
    change.SortOut();
    change.ApplyHidden();
    change.Show(showAll);
    change.CloseLate();
    const bool failed = change.Report(user, openResults, closeResults);
    return RESULT_STATUS(MODULE_SERVER, failed ? 1 : 0);
}

CStagedWindowChange::CStagedWindowChange(CWall& wall, WORKING_SET_LIST& newProcessorWindows,
                                         WORKING_SET_LIST& newCubeWindows, WORKING_SET_LIST& resourcedWindows,
                                         WORKING_SET_LIST& earlyClosingWindows, WORKING_SET_LIST& lateClosingWindows)
    : wall_(wall), multiWall_(wall.Owner()), processors_(*wall.Neighbours().processors), key_(wall.Key()),
      newProcessorWindows_(newProcessorWindows), newCubeWindows_(newCubeWindows), resourcedWindows_(resourcedWindows),
      earlyClosingWindows_(earlyClosingWindows), lateClosingWindows_(lateClosingWindows)
{
}

void CStagedWindowChange::BeginCubes()
{
    // In offline debug no cube batch is begun or committed.
    if (!IsOfflineDebug())
        wall_.Neighbours().cubeSdk->BeginCubeBatch(key_, 0);
}

void CStagedWindowChange::CommitCubes(bool synchronise)
{
    if (!IsOfflineDebug())
        wall_.Neighbours().cubeSdk->CommitCubeBatch(key_, synchronise, cubes_);
}

void CStagedWindowChange::Begin()
{
    BeginCubes();
    processors_.BeginBatch();
}

void CStagedWindowChange::Freeze()
{
    Begin();
    // Windows that change source or close have their images deactivated before anything switches.
    for (WORKING_SET_LIST* list : {&resourcedWindows_, &earlyClosingWindows_, &lateClosingWindows_}) {
        for (const auto& workingSet : *list)
            SetWindowImageActive(multiWall_, *workingSet, key_, false);
    }
    processors_.CallDriversEnd(0, false);
    // This pass commits with synchronise set, as the final pass does, while the middle passes
    // commit without it.
    CommitCubes(true);
}

void CStagedWindowChange::SwitchControllers()
{
    // Controllers of leaving and re-sourced windows are released first, then the new and
    // re-sourced windows switch theirs.
    for (WORKING_SET_LIST* list : {&resourcedWindows_, &earlyClosingWindows_, &lateClosingWindows_})
        ReleaseWindowControllers(multiWall_, *list);
    SwitchWindowControllers(wall_.Neighbours(),
                            {&newCubeWindows_, &newProcessorWindows_, &resourcedWindows_});
}

void CStagedWindowChange::SwitchAndOpen()
{
    Begin();
    // Early closes run first and give back their paths before the new windows' paths are switched.
    for (const auto& workingSet : earlyClosingWindows_) {
        wall_.CloseWindow(*workingSet);
        ReleaseWindowPaths(multiWall_, *workingSet, key_, false);
    }
    // delaySum gathers the delay that each processor window open adds and is handed to the
    // drivers' end call.
    int32_t delaySum = 0;
    for (const auto& workingSet : newProcessorWindows_) {
        SwitchWindowPaths(multiWall_, *workingSet, key_);
        wall_.OpenProcessorWindow(delaySum, *workingSet);
    }
    for (const auto& workingSet : resourcedWindows_) {
        // A re-sourced window drops its old paths before switching to its new ones.
        ReleaseWindowPaths(multiWall_, *workingSet, key_, false);
        SwitchWindowPaths(multiWall_, *workingSet, key_);
        wall_.ResourceWindow(*workingSet, counts_);
    }
    CUBE_INPUT_SET cubeInputs;
    for (const auto& workingSet : newCubeWindows_) {
        SwitchWindowPaths(multiWall_, *workingSet, key_);
        wall_.OpenCubeWindow(cubeInputs, *workingSet);
    }
    processors_.CallDriversEnd(delaySum, false);
    CommitCubes(false);
}

void CStagedWindowChange::SortOut()
{
    // Windows that succeeded go into succeeded_ keyed by order key. Only new windows are sorted
    // here, and re-sourced ones join later.
    SplitBySuccess(newProcessorWindows_, succeeded_, failed_);
    SplitBySuccess(newCubeWindows_, succeeded_, failed_);
}

void CStagedWindowChange::Discard(INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    wall_.CloseFailedWindow(workingSet);
    ReleaseWindowRoutes(*wall_.Neighbours().finder, workingSet);
    ReleaseWindowPaths(multiWall_, workingSet, key_, true);
}

void CStagedWindowChange::ApplyHidden()
{
    Begin();
    // Failed new windows are closed and give back their routes and paths inside this batch.
    for (const auto& workingSet : failed_)
        Discard(*workingSet);
    for (auto& [orderKey, workingSet] : succeeded_)
        ApplyProcessorWindowHidden(multiWall_, *workingSet, counts_);
    processors_.CallDriversEnd(0, false);
    CommitCubes(false);
    // Re-sourced windows join succeeded_ only after the hidden apply, so they are shown with the
    // rest without being applied again. resourced_ remembers them by address.
    for (auto& workingSet : resourcedWindows_) {
        resourced_.insert(workingSet.get());
        const auto orderKey = static_cast<uint32_t>(workingSet->orderKey);
        succeeded_.emplace(orderKey, std::move(workingSet));
    }
    // The moved-from null pointers are cleared from the list.
    resourcedWindows_.clear();
    SleepMs(kShowDelayMs);
}

void CStagedWindowChange::Show(bool showAll)
{
    Begin();
    PROCESSOR_COUNT_MAP shownBy;
    // shownBy collects per processor what was shown, and the show-all command then uses it.
    ShowWallWindows(multiWall_, succeeded_, shownBy, showAll, key_, true);
    if (showAll) {
        std::list<DEVICE_CMD_RESULT> unread;
        SendShowAllWindows(multiWall_, shownBy, unread);
    }
    processors_.EndBatch(true);
    CommitCubes(false);
}

void CStagedWindowChange::CloseLate()
{
    // The cube batch is begun and committed even when there are no late closes.
    BeginCubes();
    if (!lateClosingWindows_.empty()) {
        const int32_t delay = multiWall_.Options().CloseWndDelay();
        // A zero or negative delay skips the wait.
        if (delay > 0)
            SleepMs(static_cast<uint32_t>(delay));
        processors_.BeginBatch();
        for (const auto& workingSet : lateClosingWindows_) {
            wall_.CloseWindow(*workingSet);
            ReleaseWindowPaths(multiWall_, *workingSet, key_, false);
        }
        processors_.EndBatch(true);
    }
    CommitCubes(true);
}
