/*
 * Checks that CDebugLogAgent holds no logger of its own. Each call goes to whatever SetDebugLog
 * installed at that moment, and calls made with no logger are dropped. The test also checks which
 * stream overloads take ownership of the stream.
 */
#include "core/diagnostics/DebugLogAgent.h"
#include "core/RecordingLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

namespace {

class DebugLogTest : public ::testing::Test {
protected:
    // The logger is global, so it is cleared for the tests that follow.
    void TearDown() override { SetDebugLog(nullptr); }
};

TEST_F(DebugLogTest, AnAgentForwardsEveryCallToTheLoggerCurrentAtThatMoment)
{
    auto agent = std::make_unique<CDebugLogAgent>();
    EXPECT_FALSE(agent->IsEnabled()) << "no logger installed yet";
    // Dropped: "lost" appears in neither recording.
    agent->WriteText("lost");

    SetDebugLog(std::make_shared<CDebugLog>());
    EXPECT_FALSE(agent->IsEnabled()) << "the installed logger is silent";

    auto first = std::make_shared<CRecordingLog>();
    SetDebugLog(first);
    EXPECT_TRUE(agent->IsEnabled());
    auto stream = std::make_unique<std::ostringstream>("wide");
    agent->WriteStream(stream);
    EXPECT_FALSE(stream) << "the logger took the stream over";
    auto streamA = std::make_unique<std::ostringstream>("narrow");
    agent->WriteStreamA(streamA);
    EXPECT_TRUE(streamA) << "the caller keeps a stream the logger did not take";
    agent->WriteBytes("abc", 3);
    agent->WriteLevelText(2, "lvl");
    agent->WriteText("\nDISABLE PREEMPTIVE!");

    auto second = std::make_shared<CRecordingLog>();
    SetDebugLog(second);
    // Only calls made after the switch reach the second logger.
    agent->WriteTextA("later");

    EXPECT_EQ(first->calls, (std::vector<std::string>{"stream:wide", "streamA:narrow", "bytes:3", "level:2:lvl",
                                                      "text:\nDISABLE PREEMPTIVE!"}));
    EXPECT_EQ(second->calls, (std::vector<std::string>{"textA:later"}));
}

} // namespace
