#include "devices/scripts/MatrixScriptLimits.h"
#include "devices/scripts/MatrixScriptRunner.h"
#include "devices/scripts/MatrixScriptWorker.h"
#include "devices/scripts/MatrixWorkerProcesses.h"
#include "devices/scripts/RecordingPort.h"
#include "devices/TestMatrixScripts.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>

using namespace std::string_literals;

namespace {

struct FUNCTION_CASE {
    const char* expression;
    std::string bytes;
};

void PrintTo(const FUNCTION_CASE& functionCase, std::ostream* out)
{
    *out << functionCase.expression;
}

class MatrixScriptFunction : public testing::TestWithParam<FUNCTION_CASE> {};

TEST_P(MatrixScriptFunction, GivesTheDocumentedBytes)
{
    CMatrixScriptRunner runner;
    ASSERT_TRUE(runner.Compile(ScriptProducing(GetParam().expression))) << GetParam().expression;
    std::string code;
    ASSERT_TRUE(runner.MakeCode({}, code));
    EXPECT_EQ(code, GetParam().bytes) << GetParam().expression;
}

INSTANTIATE_TEST_SUITE_P(HostFunctions, MatrixScriptFunction,
    testing::Values(FUNCTION_CASE{"mem(0x1234)", "\x12\x34"s}, FUNCTION_CASE{"mem(0)", "\x00"s},
        FUNCTION_CASE{"mem(0x96000104A0)", "\x96\x00\x01\x04\xA0"s},
        FUNCTION_CASE{"memr(0x1234)", "\x34\x12\x00\x00\x00\x00\x00\x00"s},
        FUNCTION_CASE{"memr(0x1200)", "\x12\x00\x00\x00\x00\x00\x00"s}, FUNCTION_CASE{"memr(0)", "\x00"s},
        FUNCTION_CASE{"chr(0x80) + chr(ord(0x41))", "\x80" "A"s},
        FUNCTION_CASE{"fmt(5, '0', 2)", "05"}, FUNCTION_CASE{"fmt(123, '0', 2)", "123"},
        FUNCTION_CASE{"fmt(26, '0H', 4)", "001A"}, FUNCTION_CASE{"fmt(26, 'h')", "1a"},
        FUNCTION_CASE{"fmt(-5, '0', 4)", "-005"}, FUNCTION_CASE{"fmt(5, '', 3)", "  5"},
        FUNCTION_CASE{"fmt(5, 'l', 3)", "5  "}, FUNCTION_CASE{"fmt(7, '+')", "+7"},
        FUNCTION_CASE{"fmt(-9223372036854775807 - 1, '')", "-9223372036854775808"}));

TEST(MatrixScriptRunner, PassesTheInputsAndTheirOutputListsInAscendingInputOrder)
{
    CMatrixScriptRunner runner;
    ASSERT_TRUE(runner.Compile(kMakeCodeHead + R"( {
        for (uint i = 0; i < inputs.length(); ++i) {
            code += inputs[i] + ":";
            for (uint o = 0; o < outputs_array[i].length(); ++o)
                code += outputs_array[i][o] + ",";
            code += ";";
        }
    })"));
    std::string code;
    ASSERT_TRUE(runner.MakeCode({{7, {1}}, {2, {5, 4, 6}}}, code));
    EXPECT_EQ(code, "2:5,4,6,;7:1,;");
    // The arrays are reused: a second request starts empty.
    ASSERT_TRUE(runner.MakeCode({{3, {}}}, code));
    EXPECT_EQ(code, "3:;");
}

TEST(MatrixScriptRunner, ReadsTheScriptGlobalsOrKeepsTheirDefaults)
{
    CMatrixScriptRunner runner;
    ASSERT_TRUE(runner.Compile("const string sp = '|'; const int nRepeat = 3; const uint nCmdDelay = 50;"
        + kMakeCodeHead + " {}"));
    EXPECT_EQ(runner.Separator(), "|");
    EXPECT_EQ(runner.Repeat(), 3);
    EXPECT_EQ(runner.CmdDelay(), 50);
    EXPECT_EQ(runner.SwitchDelay(), 0);

    ASSERT_TRUE(runner.Compile(kMakeCodeHead + " {}"));
    EXPECT_EQ(runner.Separator(), "");
    EXPECT_EQ(runner.Repeat(), 1);
    EXPECT_EQ(runner.CmdDelay(), 0);
}

TEST(MatrixScriptRunner, AScriptThatDoesNotBuildIsReportedAndStopsTheFormerScript)
{
    CMatrixScriptRunner runner;
    ASSERT_TRUE(runner.Compile(ScriptProducing("'ok'")));
    CapturedDebugOutput output;
    EXPECT_FALSE(runner.Compile(kMakeCodeHead + " {\n  code = undefined_name;\n}"));
    // The engine's messages follow, each with its place.
    EXPECT_EQ(output.Text(),
        "\nBuild() failed.\n"
        "script (1, 1) : INFO : Compiling void make_code(const uint[]&in, const uint[][]&in, string&out)\n"
        "script (2, 10) : ERR  : No matching symbol 'undefined_name'\n");
    EXPECT_EQ(runner.Failure(), output.Text());
    std::string code = "untouched";
    EXPECT_FALSE(runner.MakeCode({{1, {2}}}, code));
    EXPECT_EQ(code, "untouched");
}

TEST(MatrixScriptRunner, AScriptWithoutMakeCodeIsRefused)
{
    CMatrixScriptRunner runner;
    CapturedDebugOutput output;
    EXPECT_FALSE(runner.Compile("const string sp = '^-^';"));
    EXPECT_EQ(output.Text(), "\nThe function 'float calc(float, float)' was not found.\n");
}

TEST(MatrixScriptRunner, AScriptExceptionIsReportedWithItsPlace)
{
    CMatrixScriptRunner runner;
    ASSERT_TRUE(runner.Compile(kMakeCodeHead + " {\n  code = 'x';\n  code += outputs_array[5][0];\n}"));
    CapturedDebugOutput output;
    std::string code;
    EXPECT_FALSE(runner.MakeCode({{1, {2}}}, code));
    EXPECT_THAT(output.Text(), testing::StartsWith("The script ended with an exception.\nfunc: void make_code("));
    EXPECT_THAT(output.Text(), testing::EndsWith(")\nmodl: \nsect: script\nline: 3\ndesc: Index out of bounds\n"));
}

constexpr const char* kAborted = "The script was aborted before it could finish. Probably it timed out.\n";

std::string LimitLine(CMatrixScriptLimits::LIMIT limit)
{
    return CMatrixScriptLimits::Describe(limit);
}

struct RUNAWAY_CASE {
    const char* name;
    const char* body; // what make_code does for input 1
    std::string line; // how the debugger output begins
    int runs = 1;
    bool killed = false; // the worker is killed from outside before each run
};

void PrintTo(const RUNAWAY_CASE& runaway, std::ostream* out)
{
    *out << runaway.name;
}

// A script that runs away for input 1 and makes "ok" for input 2.
std::string RunawayScript(const char* body)
{
    return std::string("string grown = 'x';\narray<string> kept;\nclass Link { Link@ next; }\nLink@ chain;\n"
                       "class Node { Node@ next; array<double> load = array<double>(4096); }\nNode@ head;\n"
                       "void deeper(uint n) { deeper(n + 1); }\n")
        + kMakeCodeHead + " { if (inputs[0] == 2) { code = 'ok'; return; }\n" + body + "\n}";
}

class RunawayMatrixScript : public testing::TestWithParam<RUNAWAY_CASE> {};

// The deadline of the worker's requests while it lives.
class WorkerDeadline {
public:
    explicit WorkerDeadline(std::chrono::milliseconds deadline) : previous_(SetMatrixScriptDeadline(deadline)) {}
    ~WorkerDeadline() { SetMatrixScriptDeadline(previous_); }
    WorkerDeadline(const WorkerDeadline&) = delete;
    WorkerDeadline& operator=(const WorkerDeadline&) = delete;

private:
    std::chrono::milliseconds previous_;
};

// Each runaway ends with its line and no bytes, and the program holds no more memory than before; the next switch
// is answered at once (a new worker, when the runaway ended its own, compiles the script again first).
TEST_P(RunawayMatrixScript, EndsWithItsLineAndNoBytesAndTheNextRunIsAnsweredAtOnce)
{
    // On a busy machine a runaway may work for 2 s before it meets its own limit, and so may a compile: the deadline
    // is lengthened but for the runs that only the deadline ends.
    constexpr std::chrono::milliseconds kLengthened = std::chrono::minutes(1);
    const WorkerDeadline lengthened(kLengthened);
    const bool endless = GetParam().line.starts_with(LimitLine(CMatrixScriptLimits::LIMIT::Deadline));
    CMatrixScriptRunner runner;
    ASSERT_TRUE(runner.Compile(RunawayScript(GetParam().body)));
    for (int run = 0; run < GetParam().runs; ++run) {
        if (GetParam().killed) {
            for (const int worker : MatrixWorkersOf())
                kill(worker, SIGKILL);
        }
        const size_t residentBefore = ResidentBytes();
        CapturedDebugOutput output;
        RecordingPort port;
        int32_t delay = 77;
        {
            const WorkerDeadline own(endless ? CMatrixScriptLimits::kDeadline : kLengthened);
            runner.Run(port, {{1, {2}}}, &delay, false);
        }
        EXPECT_THAT(output.Text(), testing::StartsWith(GetParam().line)) << "run " << run;
        // Only a run that met the deadline may have timed out; a line that guesses so beside another limit's would
        // contradict it.
        EXPECT_EQ(output.Text().find(kAborted) != std::string::npos, endless) << "run " << run;
        EXPECT_TRUE(port.writes.empty()) << "run " << run;
        EXPECT_EQ(delay, 77);
        EXPECT_LT(std::max(ResidentBytes(), residentBefore) - std::min(ResidentBytes(), residentBefore), 20u << 20)
            << "run " << run;
    }

    // A next run that met the deadline again would fail with the deadline's line; this one finishes silently.
    CapturedDebugOutput output;
    std::string code;
    EXPECT_TRUE(runner.MakeCode({{2, {3}}}, code));
    EXPECT_EQ(output.Text(), "");
    EXPECT_EQ(code, "ok");
}

using LIMIT = CMatrixScriptLimits::LIMIT;

INSTANTIATE_TEST_SUITE_P(Limits, RunawayMatrixScript,
    testing::Values(
        RUNAWAY_CASE{"EndlessLoopWithObjectsLeftLinked",
            "for (uint i = 0; i < 100000; ++i) { Link n; @n.next = chain; @chain = n; }\nwhile (true) {}",
            LimitLine(LIMIT::Deadline) + kAborted},
        RUNAWAY_CASE{"ObjectListPastTheCeiling", "while (true) { Node n; @n.next = head; @head = n; }",
            LimitLine(LIMIT::Memory)},
        RUNAWAY_CASE{"ThousandTextsOf64KiBInAnArraySixteenTimes",
            "for (uint i = 0; i < 1000; ++i) {\n"
            "  kept.resize(kept.length() + 1); kept[kept.length() - 1].resize(65536);\n}",
            LimitLine(LIMIT::Memory), 16},
        RUNAWAY_CASE{"HugeArrayInOneCall", "array<uint> a; a.resize(1000000000);", LimitLine(LIMIT::Memory)},
        RUNAWAY_CASE{"ManyArrays",
            "array<array<uint>> a; while (true) { a.resize(a.length() + 1); a[a.length() - 1].resize(100000); }",
            LimitLine(LIMIT::Memory)},
        RUNAWAY_CASE{"EndlessRecursion", "deeper(0);",
            LimitLine(LIMIT::CallDepth) + "The script ended with an exception.\nfunc: void deeper(uint)\n"},
        RUNAWAY_CASE{"GrowingCommandText",
            "while (true) code += '0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef';",
            LimitLine(LIMIT::TextSize)},
        RUNAWAY_CASE{"DoublingLocalText", "string s = 'x'; while (true) s += s;",
            LimitLine(LIMIT::TextSize)},
        RUNAWAY_CASE{"DoublingGlobalText", "while (true) grown += grown;", LimitLine(LIMIT::TextSize)},
        RUNAWAY_CASE{"HugeTextInOneStatement", "string s = 'x'; for (int i = 0; i < 17; ++i) s += s; code = s + s;",
            LimitLine(LIMIT::TextSize)},
        RUNAWAY_CASE{"TextJustPastTheLimitInOneHostCall", "code = fmt(1, '0', 65537);",
            LimitLine(LIMIT::TextSize)},
        RUNAWAY_CASE{"HugeTextFromFmt", "string s = fmt(1, 'l', 200000000);", LimitLine(LIMIT::TextSize)},
        RUNAWAY_CASE{"HugeTextFromFormatInt", "string s = formatInt(1, 'l', 200000000);",
            LimitLine(LIMIT::TextSize)},
        RUNAWAY_CASE{"HugeTextFromFormatUInt", "code = formatUInt(1, 'l', 200000000);",
            LimitLine(LIMIT::TextSize)},
        RUNAWAY_CASE{"HugeTextFromFormatFloat", "formatFloat(1.5, 'l', 200000000, 2).length();",
            LimitLine(LIMIT::TextSize)},
        RUNAWAY_CASE{"HugeTextFromResize", "string s; s.resize(200000000);", LimitLine(LIMIT::TextSize)},
        RUNAWAY_CASE{"WorkerKilledFromOutside", "code = 'never';",
            "The script's worker ended with signal 9 (SIGKILL).\n", 1, true}),
    [](const testing::TestParamInfo<RUNAWAY_CASE>& info) { return std::string(info.param.name); });

// Global initialisers run when the script is compiled, under the same limits as a run: the compile fails with
// the limit's line, and the runner compiles the next script.
TEST(MatrixScriptRunner, AGlobalInitialiserPastALimitFailsTheCompile)
{
    struct CASE {
        const char* globals;
        LIMIT limit;
    };
    const CASE cases[] = {
        {"uint forever() { while (true) {} return 0; }\nuint x = forever();\n", LIMIT::Deadline},
        {"array<uint> huge(1000000000);\n", LIMIT::Memory},
        {"string wide = fmt(1, 'l', 200000000);\n", LIMIT::TextSize},
        // Only when evaluated anew, to be judged as written.
        {"uint calls = 0;\nuint Once() { if (++calls > 1) while (true) {} return 5; }\nuint nRepeat = Once();\n",
            LIMIT::Deadline},
    };
    CMatrixScriptRunner runner;
    for (const CASE& bad : cases) {
        CapturedDebugOutput output;
        EXPECT_FALSE(runner.Compile(bad.globals + kMakeCodeHead + " { code = 'x'; }")) << bad.globals;
        EXPECT_THAT(output.Text(), testing::StartsWith(LimitLine(bad.limit))) << bad.globals;
        EXPECT_THAT(output.Text(), testing::EndsWith("\nBuild() failed.\n")) << bad.globals;
        std::string code;
        EXPECT_FALSE(runner.MakeCode({}, code));
    }
    ASSERT_TRUE(runner.Compile("string greeting = 'o' + 'k';\n" + kMakeCodeHead + " { code = greeting; }"));
    std::string code;
    EXPECT_TRUE(runner.MakeCode({}, code));
    EXPECT_EQ(code, "ok");
}

// The ceiling is the worker's: what a script keeps in its globals counts on later runs, and never on another
// runner's worker.
TEST(MatrixScriptRunner, EachWorkerHoldsAtMostItsOwnCeilingAcrossRuns)
{
    const std::string keeping = "array<uint> kept;\narray<uint> more;\n" + kMakeCodeHead
        + " { if (kept.length() == 0) kept.resize(2500000); else more.resize(2500000); code = 'ok'; }";
    CMatrixScriptRunner first;
    CMatrixScriptRunner second;
    ASSERT_TRUE(first.Compile(keeping));
    ASSERT_TRUE(second.Compile(keeping));
    std::string code;
    EXPECT_TRUE(first.MakeCode({}, code));
    EXPECT_TRUE(second.MakeCode({}, code));

    CapturedDebugOutput output;
    EXPECT_FALSE(first.MakeCode({}, code));
    EXPECT_EQ(output.Text(), LimitLine(LIMIT::Memory));

    // The next run has a new worker, with the script compiled anew and its globals empty.
    EXPECT_TRUE(first.MakeCode({}, code));
    EXPECT_EQ(code, "ok");
}

} // namespace
