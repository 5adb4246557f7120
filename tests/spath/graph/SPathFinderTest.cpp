/*
 * Tests the CSPathFinder singleton: its per-device rule registry as CheckDeviceRule reads it, and
 * its own lock, which std::lock_guard can take because the finder provides lock and unlock.
 */
#include "spath/SPathApi.h"
#include "spath/FakeInportRule.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class SPathFinderTest : public ::testing::Test {
protected:
    // The finder is one instance for the whole process, so any rules a test registers are cleared
    // after it.
    void TearDown() override { finder.ruleRegistry.clear(); }

    CSPathFinder& finder = CSPathFinder::GetInstance();
};

TEST_F(SPathFinderTest, CheckDeviceRuleAsksTheRuleRegisteredForTheDevice)
{
    auto rule = std::make_shared<CFakeInportRule>();
    rule->acceptedModels = {"IPC-1"};
    finder.ruleRegistry["PROC.1"] = rule;
    finder.ruleRegistry["PROC.2"] = nullptr;

    const RESULT_STATUS allowed(MODULE_SERVER, 0);
    const RESULT_STATUS refused(MODULE_SERVER, 0x3007);
    // CheckDeviceRule is called here with the finder locked.
    std::lock_guard<CSPathFinder> guard(finder);
    EXPECT_EQ(finder.CheckDeviceRule("PROC.1", "IPC-1"), allowed);
    EXPECT_EQ(finder.CheckDeviceRule("PROC.1", "IPC-2"), refused) << "the rule refuses the model";
    // Only a registered, non-null rule that accepts the model gives the allowing status. Every
    // other case gets the same refusal code.
    EXPECT_EQ(finder.CheckDeviceRule("PROC.2", "IPC-1"), refused) << "an entry without rule";
    EXPECT_EQ(finder.CheckDeviceRule("PROC.3", "IPC-1"), refused) << "an unknown device";
    EXPECT_EQ(finder.CheckDeviceRule("proc.1", "IPC-1"), refused) << "identifiers compare case-sensitively";
}

TEST_F(SPathFinderTest, TheLockHoldsOffAnotherThreadUntilReleased)
{
    bool entered = false;
    std::thread other;
    {
        std::lock_guard<CSPathFinder> guard(finder);
        other = std::thread([&] {
            std::lock_guard<CSPathFinder> inner(finder);
            entered = true;
        });
        // The other thread sets entered only after it takes the lock, so it cannot do so while
        // this guard is held.
        EXPECT_FALSE(entered);
    }
    // Leaving the block frees the lock, and after the join the other thread has finished.
    other.join();
    EXPECT_TRUE(entered);
}

} // namespace
