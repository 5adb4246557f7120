/*
 * Tests how CMatrixScriptRunner turns a compiled script's code into port writes. It covers
 * splitting the code at the script's separator, repeating each command, waiting after each write,
 * reporting the switch delay, and answering false with a reason when a command did not reach the
 * port. The fixture connects a fake host, a fake clock and a recording port, so the writes, sleeps
 * and log lines can be read back after each run. A last test checks FindBytes, the byte search
 * used to find separators.
 */
#include "devices/FakeControllerHost.h"
#include "devices/scripts/MatrixCommandBytes.h"
#include "devices/scripts/MatrixScriptRunner.h"
#include "devices/scripts/RecordingPort.h"
#include "devices/TestMatrixScripts.h"
#include "support/CapturedDebugOutput.h"
#include "support/FakeClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;
using namespace std::chrono_literals;

namespace {

class MatrixScriptRun : public testing::Test {
protected:
    // Hooking up the host in the constructor means the runner in every test talks to this fake
    // host.
    MatrixScriptRun() { host.HookUp(); }

    // Compiles the globals and an entry that sets the code to the expression, then runs it for input 1 to 2.
    void RunScript(const std::string& globals, const std::string& expression, int32_t* delay = nullptr,
                   bool release = false)
    {
        ASSERT_TRUE(runner.Compile(ScriptProducing(expression, globals)));
        // Switches input 1 to output 2. The answer is ignored here; tests read Failure(), the port
        // or the log instead.
        runner.Run(port, {{1, {2}}}, delay, release);
    }

    FakeControllerHost host;
    FakeClock clock;
    RecordingPort port;
    CMatrixScriptRunner runner;
};

struct SEND_CASE {
    const char* name;
    const char* globals;
    std::string code;
    std::vector<std::string> writes;
    std::vector<std::chrono::milliseconds> waits;
};

void PrintTo(const SEND_CASE& sendCase, std::ostream* out)
{
    *out << sendCase.name;
}

class MatrixCommandWalk : public MatrixScriptRun, public testing::WithParamInterface<SEND_CASE> {};

TEST_P(MatrixCommandWalk, WritesEachCommandAsOftenAsTheScriptSaysAndWaitsAfterEach)
{
    const SEND_CASE& walk = GetParam();
    std::string literal;
    for (const char c : walk.code)
        literal += "chr(" + std::to_string(static_cast<uint8_t>(c)) + ")+";
    RunScript(walk.globals, literal + "''");
    EXPECT_EQ(port.writes, walk.writes);
    EXPECT_EQ(clock.Sleeps(), walk.waits);
}

// Only a command followed by the separator is repeated nRepeat times and waited after. In
// "AB^-^CD", AB goes out 3 times and the trailing CD only once. An nRepeat of 0 still writes once,
// without a wait. An empty or missing sp leaves the whole code as one command.
INSTANTIATE_TEST_SUITE_P(Separators, MatrixCommandWalk,
    testing::Values(
        SEND_CASE{"LastCommandOnceWhateverTheRepeat", "const string sp = '^-^'; const uint nRepeat = 3;",
            "\x41\x42\x5E\x2D\x5E\x43\x44", {"AB", "AB", "AB", "CD"}, {}},
        SEND_CASE{"RepeatedWithAWaitAfterEachWrite",
            "const string sp = '^-^'; const uint nRepeat = 3; const uint nCmdDelay = 50;", "AB^-^",
            {"AB", "AB", "AB"}, {50ms, 50ms, 50ms}},
        SEND_CASE{"OneCommandPerSeparator", "const string sp = '^-^'; const uint nCmdDelay = 20;", "AB^-^CD^-^",
            {"AB", "CD"}, {20ms, 20ms}},
        SEND_CASE{"NoRepeatWritesOnceWithoutWait",
            "const string sp = '^-^'; const uint nRepeat = 0; const uint nCmdDelay = 50;", "AB^-^", {"AB"}, {}},
        SEND_CASE{"EmptySeparatorIsOneCommandWrittenOnce",
            "const string sp = ''; const uint nRepeat = 3; const uint nCmdDelay = 50;", "AB^-^CD", {"AB^-^CD"}, {}},
        SEND_CASE{"NoSeparatorIsOneCommandWrittenOnce", "", "AB^-^", {"AB^-^"}, {}},
        SEND_CASE{"EmptyCodeWritesNothing", "const string sp = '^-^'; const uint nCmdDelay = 50;", "", {}, {}}),
    [](const testing::TestParamInfo<SEND_CASE>& info) { return std::string(info.param.name); });

TEST_F(MatrixScriptRun, ReportsTheSwitchDelayOnlyAfterAFinishedRun)
{
    int32_t delay = 77;
    // A finished run sets the delay to the script's nSwitchDelay (200). A script without that
    // global sets it to 0.
    RunScript("const uint nSwitchDelay = 200;", "'A'", &delay);
    EXPECT_EQ(delay, 200);
    RunScript("", "'A'", &delay);
    EXPECT_EQ(delay, 0);

    delay = 77;
    CapturedDebugOutput output;
    // outputs_array[9] does not exist for a single input, so the script throws. The delay stays at
    // 77, and the port holds only the "A" writes of the two earlier runs.
    RunScript("const uint nSwitchDelay = 200;", "outputs_array[9][0] + ''", &delay);
    EXPECT_EQ(delay, 77);
    EXPECT_THAT(output.Text(), testing::StartsWith("The script ended with an exception.\n"));
    EXPECT_EQ(port.writes, (std::vector<std::string>{"A", "A"}));
}

TEST_F(MatrixScriptRun, AScriptThatLoopsForeverIsAbortedAndWritesNothing)
{
    int32_t delay = 77;
    CapturedDebugOutput output;
    // The infinite loop never returns code, so the run is aborted before anything is written, and
    // its reason is kept as Failure.
    ASSERT_TRUE(runner.Compile("const uint nSwitchDelay = 200;" + kMakeCodeHead + " { code = 'A'; while (true) {} }"));
    EXPECT_FALSE(runner.Run(port, {{1, {2}}}, &delay, false));
    EXPECT_THAT(output.Text(),
        testing::EndsWith("The script was aborted before it could finish. Probably it timed out.\n"));
    EXPECT_EQ(runner.Failure(), output.Text());
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(delay, 77);
}

// The caller learns what did not reach the device: a port that takes no write, a script that does not finish.
TEST_F(MatrixScriptRun, AnswersFalseWithTheReasonWhenNotEveryCommandReachedThePort)
{
    ASSERT_TRUE(runner.Compile(ScriptProducing("'AB^-^CD'", "const string sp = '^-^'; const uint nSwitchDelay = 200;")));
    int32_t delay = 77;
    EXPECT_TRUE(runner.Run(port, {{1, {2}}}, &delay, false));
    EXPECT_EQ(runner.Failure(), "");
    EXPECT_EQ(delay, 200);

    delay = 77;
    port.failing = true;
    CapturedDebugOutput output;
    // "AB^-^CD" makes 2 writes. The first one fails, so the second is never tried: 2 of 2 did not
    // go out.
    EXPECT_FALSE(runner.Run(port, {{1, {2}}}, &delay, false));
    EXPECT_EQ(runner.Failure(), "2 of the 2 writes of the command bytes did not go out: the port failed at write 1 and "
                                "was not tried again.\n");
    EXPECT_EQ(output.Text(), runner.Failure());
    EXPECT_EQ(delay, 77) << "a switch that did not reach the matrix has no delay to wait";
}

// A port that fails a write is not tried again in the request, and the walk waits no more: what is left would not go
// out. The next request tries the port again.
TEST_F(MatrixScriptRun, AfterAWriteThatFailedThePortIsNotTriedAgainAndNothingMoreIsWaited)
{
    const std::string globals = "const string sp = '^-^'; const uint nRepeat = 3; const uint nCmdDelay = 10;";
    // The port accepts three writes, so AB goes out 3 times, each followed by 10 ms. CD's first
    // write fails, which makes 4 entries in writes. CD's two remaining repeats and EF are logged
    // as failed but never tried, so 4 of the 3 + 3 + 1 = 7 writes did not go out, and no wait
    // follows the failure.
    port.takes = 3;
    RunScript(globals, "'AB^-^CD^-^EF'");
    EXPECT_EQ(port.writes, (std::vector<std::string>{"AB", "AB", "AB", "CD"}));
    EXPECT_EQ(clock.Sleeps(), std::vector<std::chrono::milliseconds>(3, 10ms));
    EXPECT_EQ(runner.Failure(), "4 of the 7 writes of the command bytes did not go out: the port failed at write 4 and "
                                "was not tried again.\n");
    EXPECT_EQ(host.Logged(), "\nswitch(ok): AB\nswitch(ok): AB\nswitch(ok): AB\nswitch(failed): CD"
                             "\nswitch(failed): CD\nswitch(failed): CD\nswitch(failed): EF");

    port.takes = 7;
    RunScript(globals, "'GH^-^IJ'");
    // writes already holds the four entries from the first run, the failed CD among them, so with
    // takes at 7 this run's fourth write, IJ, is refused: 8 entries in all. Nothing was left after
    // it, so the message leaves out "not tried again".
    EXPECT_EQ(port.writes.size(), 8u);
    EXPECT_EQ(runner.Failure(),
        "1 of the 4 writes of the command bytes did not go out: the port failed at write 4.\n");
}

// A runner left without a script (none yet, a compile that failed, a model without one) tells its caller so at
// every switch, as the compile's reason went to the caller of the compile.
TEST_F(MatrixScriptRun, ARunWithoutACompiledScriptAnswersFalseAndSaysSo)
{
    const std::string none = "There is no compiled matrix script to run.\n";
    CapturedDebugOutput output;
    // Three ways of being without a script are checked: no compile yet, a compile that failed, and
    // Forget after a good compile. Each gives the same reason, and none writes anything.
    EXPECT_FALSE(runner.Run(port, {{1, {2}}}, nullptr, false));
    EXPECT_EQ(runner.Failure(), none);

    EXPECT_FALSE(runner.Compile(kMakeCodeHead + " { code += ; }"));
    EXPECT_FALSE(runner.Run(port, {{1, {2}}}, nullptr, false));
    EXPECT_EQ(runner.Failure(), none);

    ASSERT_TRUE(runner.Compile(ScriptProducing("'A'", "")));
    runner.Forget();
    EXPECT_FALSE(runner.Run(port, {{1, {2}}}, nullptr, false));
    EXPECT_EQ(runner.Failure(), none);
    EXPECT_EQ(port.writes, std::vector<std::string>{});
}

TEST_F(MatrixScriptRun, TheLogNamesEachWriteAndItsOutcomeWhenLoggingIsOn)
{
    const std::string globals = "const string sp = '^-^'; const uint nRepeat = 2;";
    RunScript(globals, "'AB^-^CD'");
    port.failing = true;
    // Passing release as true marks the log lines "release" instead of "switch"; each failed
    // repeat of EF gets its own line.
    RunScript(globals, "'EF^-^'", nullptr, true);
    EXPECT_EQ(host.Logged(), "\nswitch(ok): AB\nswitch(ok): AB\nswitch(ok): CD"
                             "\nrelease(failed): EF\nrelease(failed): EF");

    host.logging = false;
    // With logging off the write still happens, but no log line names it.
    RunScript(globals, "'GH'");
    EXPECT_EQ(port.writes.back(), "GH");
    EXPECT_THAT(host.Logged(), testing::Not(testing::HasSubstr("GH")));
}

TEST_F(MatrixScriptRun, OfflineNothingIsWrittenAndEveryCommandIsLoggedAsWritten)
{
    host.offline = true;
    port.failing = true;
    // Offline, the port sees nothing, yet every command is logged as ok. The waits still happen:
    // AB is followed by the separator and gets its 10 ms, while the trailing CD gets none.
    RunScript("const string sp = '^-^'; const uint nCmdDelay = 10;", "'AB^-^CD'");
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(host.Logged(), "\nswitch(ok): AB\nswitch(ok): CD");
    EXPECT_EQ(clock.Sleeps(), std::vector<std::chrono::milliseconds>{10ms});
}

TEST(FindBytes, FindsOnlyWholeOccurrences)
{
    const auto find = [](std::string_view buffer, std::string_view pattern) {
        return FindBytes(reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size(),
                         reinterpret_cast<const uint8_t*>(pattern.data()), pattern.size());
    };
    // The answer is the offset of the first whole match. Embedded zero bytes are searched like any
    // others. A partial match at the end, or an empty pattern, gives nullopt.
    EXPECT_EQ(find("AB^-^CD^-^", "^-^"), 2u);
    EXPECT_EQ(find("^-^", "^-^"), 0u);
    EXPECT_EQ(find("\x00\x01\x00\x02"s, "\x00\x02"s), 2u);
    EXPECT_EQ(find("AB^-", "^-^"), std::nullopt);
    EXPECT_EQ(find("^-", "^-^"), std::nullopt);
    EXPECT_EQ(find("AB", ""), std::nullopt);
}

} // namespace
