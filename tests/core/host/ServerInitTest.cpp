/*
 * Tests InitServer and ShutdownServer with step lists built here. InitServer runs each named step
 * in order and stops at the first failure. It returns text giving each step's elapsed time, the
 * total and an exit prompt, and the same text also goes to the debug log and the debugger output.
 * FakeClock freezes time so elapsed values are exact. One test checks that options are registered
 * and the warn and event logs opened before the first step.
 */
#include "core/host/ServerInit.h"

#include "core/logs/EventManager.h"
#include "core/options/ServerOptions.h"
#include "core/options/SysOptMgr.h"
#include "core/logs/WarnManager.h"
#include "core/RecordingLog.h"
#include "core/ServerConfigScope.h"
#include "support/CapturedDebugOutput.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

// Step names in the order InitServer is expected to run and report them.
const char* const kStepNames[] = {"CDeviceControllerMgr", "CSPathFinder", "CMDeviceWall", "CPreviewWall",
    "CMultiWall", "CBexDRW7100Mgr", "CZOLTResourceMgr", "CZOLTReqDispatcher"};
// The tag of each step's success, as its component answers it: the finder starts under its own.
const uint32_t kStepTags[] = {MODULE_SERVER, MODULE_SPATH, MODULE_SERVER, MODULE_SERVER, MODULE_SERVER, MODULE_SERVER,
    MODULE_SERVER, MODULE_SERVER};

// Eight steps named as the server's; the step at failingIndex (if any) answers failure. Records what ran.
std::vector<SERVER_INIT_STEP> Steps(std::vector<std::string>& ran, int failingIndex, RESULT_STATUS failure)
{
    std::vector<SERVER_INIT_STEP> steps;
    for (int i = 0; i < 8; ++i) {
        // Each step records its name when run and answers either the given failure or success
        // under its own tag.
        steps.push_back({kStepNames[i], [&ran, i, failingIndex, failure] {
                             ran.push_back(kStepNames[i]);
                             return i == failingIndex ? failure : RESULT_STATUS(kStepTags[i], 0);
                         }});
    }
    return steps;
}

} // namespace

TEST(ServerInit, NormalStartWritesEveryStepInOrderThenTotalAndPrompt)
{
    ServerConfigScope scope;
    FakeClock clock;
    std::vector<std::string> ran;
    // -1 matches no index, so every step succeeds; with the clock frozen, each time prints as 0s.
    const std::string text = InitServer(Steps(ran, -1, {}));
    std::string expected;
    for (const char* name : kStepNames)
        expected += std::string("\n") + name + " init elapsed time=0s.  ";
    expected += "\nserver init elapsed time=0s.  \npress q or Q to exit...";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(ran.size(), 8u);
}

TEST(ServerInit, FirstFailureIsTheOnlyOneAndStopsTheChain)
{
    ServerConfigScope scope;
    std::vector<std::string> ran;
    // Steps 7 and 8 would both fail; only the first is run and reported.
    auto steps = Steps(ran, 6, RESULT_STATUS(MODULE_SERVER, 0x1000));
    steps[7].init = [&ran] {
        ran.push_back("CZOLTReqDispatcher");
        return RESULT_STATUS(MODULE_SERVER, 0x1005);
    };
    CapturedDebugOutput debug;
    const std::string text = InitServer(steps);

    EXPECT_EQ(ran.back(), "CZOLTResourceMgr");
    EXPECT_EQ(ran.size(), 7u);
    // No FakeClock here, so the elapsed time is matched in any decimal or exponent form.
    const std::regex failedLine("\nCZOLTResourceMgr init failed\\(0x1000100001000\\)\\. elapsed time=[0-9.e-]+s\\.  \n");
    EXPECT_TRUE(std::regex_search(text, failedLine)) << text;
    // Finding the same position from both ends shows the failure text appears once.
    EXPECT_EQ(text.find(" failed(0x"), text.rfind(" failed(0x"));
    EXPECT_EQ(text.find("CZOLTReqDispatcher"), std::string::npos);
    EXPECT_NE(text.find("\nserver init elapsed time="), std::string::npos);
    EXPECT_TRUE(text.ends_with("\npress q or Q to exit..."));
    // The operator sees the failure on the debugger output.
    EXPECT_NE(debug.Text().find("failed(0x1000100001000)"), std::string::npos);
}

TEST(ServerInit, ElapsedTimesHaveSixSignificantDigits)
{
    ServerConfigScope scope;
    FakeClock clock;
    std::vector<std::string> ran;
    auto steps = Steps(ran, -1, {});
    steps.resize(1);
    steps[0].init = [&clock] {
        clock.Advance(std::chrono::microseconds(1234567));
        return RESULT_STATUS(MODULE_SERVER, 0);
    };
    const std::string text = InitServer(steps);
    // The step advanced the clock by 1.234567 s, which rounds to 1.23457 at six significant
    // digits.
    EXPECT_NE(text.find("\nCDeviceControllerMgr init elapsed time=1.23457s.  "), std::string::npos) << text;
}

TEST(ServerInit, ShutdownRunsItsStepsInOrder)
{
    std::vector<int> order;
    ShutdownServer({[&] { order.push_back(1); }, [&] { order.push_back(2); }, [&] { order.push_back(3); }});
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(ServerInit, RegistersTheServerOptionsAndOpensTheLogsFirstAndHandsTheStartupTextToTheDebugLog)
{
    ServerConfigScope scope;
    auto log = std::make_shared<CRecordingLog>();
    SetDebugLog(log);
    CapturedDebugOutput debug;
    bool optionsBeforeFirstStep = false;
    bool logsBeforeFirstStep = false;

    // The single step checks, from inside InitServer, that the options and both logs were set up
    // before it ran.
    const std::string text = InitServer({{"CDeviceControllerMgr", [&] {
                                              optionsBeforeFirstStep = TavikOption() != nullptr;
                                              logsBeforeFirstStep = CWarnManager::GetInstance().IsOpened()
                                                  && CEventManager::GetInstance().IsOpened();
                                              return RESULT_STATUS(MODULE_SERVER, 0);
                                          }}});

    EXPECT_TRUE(optionsBeforeFirstStep);
    EXPECT_TRUE(logsBeforeFirstStep);
    // The log files land in the option work path that the scope pointed at its folder.
    EXPECT_TRUE(std::filesystem::exists(scope.Folder().File("warn.sql")));
    EXPECT_TRUE(std::filesystem::exists(scope.Folder().File("event.sql")));
    EXPECT_TRUE(CSysOptMgr::GetInstance().FindGroup("@Develop-Debug"));
    // The whole startup text reaches the debug log as one stream call.
    EXPECT_EQ(log->calls, std::vector<std::string>{"stream:" + text});
    // Also on the debugger output, so a failing step stays visible while the installed log is silent.
    EXPECT_NE(debug.Text().find(text), std::string::npos);
    // Both globals are reset so later tests start without them.
    SetDebugLog(nullptr);
    UnregisterServerOptions();
}
