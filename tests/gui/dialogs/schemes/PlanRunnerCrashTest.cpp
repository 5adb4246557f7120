/*
 * Starts a scheme runner in a crashing child process. The first item's report overflows the stack
 * on the runner's own thread, and the test checks that the child's result records an overflow on
 * another thread.
 */
#include "gui/dialogs/schemes/KOLMPlanRunner.h"

#include "core/CrashingChild.h"

#include <memory>

namespace {

TEST(PlanRunnerCrash, AStackOverflowOnTheRunnersThreadLeavesACrashRecord)
{
    TempDir folder;
    const CRASH_RESULT result = RunCrashingChild(folder, [] {
        auto scheme = std::make_shared<PLAN_RESOURCE>();
        scheme->sequence.push_back(PLAN_STEP{PLAN_ACTION_DELAY, 0, ""});
        // Each item starts with its report, on the runner's thread.
        CKOLMPlanRunner runner(scheme, [](int) { OverflowTheStack(); }, [](const QString&) {});
        runner.ToggleRun();
        AwaitTheCrash();
    });
    EXPECT_TRUE(IsOverflowRecordOfAnotherThread(result));
}

} // namespace
