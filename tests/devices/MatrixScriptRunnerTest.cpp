/*
 * Checks CMatrixScriptRunner, which compiles a matrix script and runs its make_code entry to turn
 * inputs and their outputs into command text. The tests cover the host functions' bytes, how
 * inputs reach the script and the globals read after a compile. They also cover build and run
 * failures with their reports, and the limits that stop runaway scripts: time, call depth, text
 * size and memory. A failed compile leaves no script to run, and a failing MakeCode leaves code as
 * it was.
 */
#include "devices/MatrixScriptRunner.h"
#include "devices/TestMatrixScripts.h"
#include "support/CapturedDebugOutput.h"
#include "support/FakeClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <sys/resource.h>

using namespace std::string_literals;

namespace {

// bytes is a std::string so that the expected bytes may contain zeros.
struct FUNCTION_CASE {
    const char* expression;
    std::string bytes;
};

// Names a failing case by its script expression instead of its raw bytes.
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

// The s suffix makes std::string literals that keep embedded zero bytes such as "\x00", where a
// plain char pointer would stop at the first zero. The fmt width is a minimum, so fmt(123, '0', 2)
// keeps all three digits, and 'l' pads on the right. The last case writes the smallest 64-bit
// value as -9223372036854775807 - 1.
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
    // The script writes each input, a colon, each of its outputs followed by a comma, then a
    // semicolon.
    ASSERT_TRUE(runner.Compile(kMakeCodeHead + R"( {
        for (uint i = 0; i < inputs.length(); ++i) {
            code += inputs[i] + ":";
            for (uint o = 0; o < outputs_array[i].length(); ++o)
                code += outputs_array[i][o] + ",";
            code += ";";
        }
    })"));
    std::string code;
    // Inputs come out ascending, 2 before 7, while each input's outputs keep the order given: 5,
    // 4, 6.
    ASSERT_TRUE(runner.MakeCode({{7, {1}}, {2, {5, 4, 6}}}, code));
    EXPECT_EQ(code, "2:5,4,6,;7:1,;");
    // The arrays are reused: a second request starts empty.
    ASSERT_TRUE(runner.MakeCode({{3, {}}}, code));
    EXPECT_EQ(code, "3:;");
}

TEST(MatrixScriptRunner, ReadsTheScriptGlobalsOrKeepsTheirDefaults)
{
    CMatrixScriptRunner runner;
    // sp, nRepeat and nCmdDelay set Separator, Repeat and CmdDelay; SwitchDelay is not set and
    // stays 0.
    ASSERT_TRUE(runner.Compile("const string sp = '|'; const int nRepeat = 3; const uint nCmdDelay = 50;"
        + kMakeCodeHead + " {}"));
    EXPECT_EQ(runner.Separator(), "|");
    EXPECT_EQ(runner.Repeat(), 3);
    EXPECT_EQ(runner.CmdDelay(), 50);
    EXPECT_EQ(runner.SwitchDelay(), 0);

    // Recompiling without the globals brings back the defaults: empty, 1 and 0.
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
    // undefined_name makes the build fail.
    EXPECT_FALSE(runner.Compile(kMakeCodeHead + " { code = undefined_name; }"));
    EXPECT_EQ(output.Text(), "\nBuild() failed.\n");
    std::string code = "untouched";
    // The earlier script is gone too, so MakeCode fails and leaves code untouched.
    EXPECT_FALSE(runner.MakeCode({{1, {2}}}, code));
    EXPECT_EQ(code, "untouched");
}

TEST(MatrixScriptRunner, AScriptWithoutMakeCodeIsRefused)
{
    CMatrixScriptRunner runner;
    CapturedDebugOutput output;
    // The script has a global but no entry function, and the compile is refused with this report.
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
    // Only the start and end of the report are pinned, leaving the entry's parameter list open.
    EXPECT_THAT(output.Text(), testing::StartsWith("The script ended with an exception.\nfunc: void make_code("));
    EXPECT_THAT(output.Text(), testing::EndsWith(")\nmodl: \nsect: script\nline: 3\ndesc: Index out of bounds\n"));
}

struct RUNAWAY_CASE {
    const char* name;
    const char* script; // after the entry's head
    CMatrixScriptLimits::LIMIT limit;
    const char* follows; // the report of the unfinished run after the line of the limit
};

constexpr const char* kAborted = "The script was aborted before it could finish. Probably it timed out.\n";
constexpr const char* kException = "The script ended with an exception.\n";

// The most memory the process has held so far.
size_t PeakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kilobytes on Linux. The peak only grows, so a difference of two readings
    // counts what a run pushed past the former peak.
    return static_cast<size_t>(usage.ru_maxrss) * 1024;
}

void PrintTo(const RUNAWAY_CASE& runaway, std::ostream* out)
{
    *out << runaway.name;
}

class RunawayMatrixScript : public testing::TestWithParam<RUNAWAY_CASE> {};

// Each runaway ends at its limit with the runner's failure, a line that names the limit, then the report of how the
// run ended, and no bytes; the time is the injected clock's, which moves on at every look.
TEST_P(RunawayMatrixScript, EndsAtItsLimitWithinTheDeadlineAndProducesNothing)
{
    FakeClock clock;
    // Each read of the clock moves it 50 µs, so time passes only as the runner looks at it.
    clock.AdvanceOnEachRead(std::chrono::microseconds(50));
    CMatrixScriptRunner runner;
    ASSERT_TRUE(runner.Compile(
        std::string("string grown = 'x';\nvoid deeper(uint n) { deeper(n + 1); }\n") + kMakeCodeHead
        + GetParam().script));
    CapturedDebugOutput output;
    std::string code = "untouched";
    const auto start = GetClock().Now();
    const size_t peakBefore = PeakResidentBytes();

    EXPECT_FALSE(runner.MakeCode({{1, {2}}}, code));

    const auto elapsed = GetClock().Now() - start;
    // The engine's ceiling, and room for what the sanitizers keep beside it.
    EXPECT_LT(PeakResidentBytes() - peakBefore, 2 * CMatrixScriptLimits::kMaxMemoryBytes);
    EXPECT_EQ(code, "untouched");
    EXPECT_THAT(output.Text(),
        testing::StartsWith(CMatrixScriptLimits::Describe(GetParam().limit) + GetParam().follows));
    // No run may overshoot the deadline by more than 1 ms, and a run stopped by the deadline must
    // have reached it.
    EXPECT_LE(elapsed, CMatrixScriptLimits::kDeadline + std::chrono::milliseconds(1));
    if (GetParam().limit == CMatrixScriptLimits::LIMIT::Deadline) {
        EXPECT_GE(elapsed, CMatrixScriptLimits::kDeadline);
    }

    // The runner is ready for the next request.
    ASSERT_TRUE(runner.Compile(ScriptProducing("'ok'")));
    EXPECT_TRUE(runner.MakeCode({}, code));
    EXPECT_EQ(code, "ok");
}

// HugeTextInOneStatement doubles s 17 times, to 2^17 = 131072 characters, so s + s would be
// 262144. The two host-call cases build their text inside one fmt call. The memory and call-depth
// cases end in the exception report and the rest in the abort report.
INSTANTIATE_TEST_SUITE_P(Limits, RunawayMatrixScript,
    testing::Values(
        RUNAWAY_CASE{"EndlessLoop", " { while (true) {} }", CMatrixScriptLimits::LIMIT::Deadline, kAborted},
        RUNAWAY_CASE{"EndlessRecursion", " { deeper(0); }", CMatrixScriptLimits::LIMIT::CallDepth,
            "The script ended with an exception.\nfunc: void deeper(uint)\n"},
        RUNAWAY_CASE{"GrowingCommandText",
            " { while (true) code += '0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef'; }",
            CMatrixScriptLimits::LIMIT::TextSize, kAborted},
        RUNAWAY_CASE{"DoublingLocalText", " { string s = 'x'; while (true) s += s; }",
            CMatrixScriptLimits::LIMIT::TextSize, kAborted},
        RUNAWAY_CASE{"DoublingGlobalText", " { while (true) grown += grown; }", CMatrixScriptLimits::LIMIT::TextSize,
            kAborted},
        RUNAWAY_CASE{"HugeTextInOneStatement",
            " { string s = 'x'; for (int i = 0; i < 17; ++i) s += s; code = s + s; }",
            CMatrixScriptLimits::LIMIT::TextSize, kAborted},
        RUNAWAY_CASE{"HugeTextInOneHostCall", " { string s = fmt(1, 'l', 200000000); }",
            CMatrixScriptLimits::LIMIT::TextSize, kAborted},
        RUNAWAY_CASE{"TextJustPastTheLimitInOneHostCall", " { code = fmt(1, '0', 65537); }",
            CMatrixScriptLimits::LIMIT::TextSize, kAborted},
        RUNAWAY_CASE{"HugeArrayInOneCall", " { array<uint> a; a.resize(1000000000); }",
            CMatrixScriptLimits::LIMIT::Memory, kException},
        RUNAWAY_CASE{"ManyArrays",
            " { array<array<uint>> a; while (true) { a.resize(a.length() + 1); a[a.length() - 1].resize(100000); } }",
            CMatrixScriptLimits::LIMIT::Memory, kException}),
    [](const testing::TestParamInfo<RUNAWAY_CASE>& info) { return std::string(info.param.name); });

// Global initialisers run when the script is compiled, under the same limits as a run: the compile fails
// with the limit's line, and the runner compiles the next script.
TEST(MatrixScriptRunner, AGlobalInitialiserPastALimitFailsTheCompile)
{
    struct CASE {
        const char* globals;
        CMatrixScriptLimits::LIMIT limit;
    };
    // Each global breaks one limit: the endless initialiser hits the deadline, the array hits
    // memory and the fmt call hits text size.
    const CASE cases[] = {
        {"uint forever() { while (true) {} return 0; }\nuint x = forever();\n", CMatrixScriptLimits::LIMIT::Deadline},
        {"array<uint> huge(1000000000);\n", CMatrixScriptLimits::LIMIT::Memory},
        {"string wide = fmt(1, 'l', 200000000);\n", CMatrixScriptLimits::LIMIT::TextSize},
    };
    FakeClock clock;
    clock.AdvanceOnEachRead(std::chrono::microseconds(50));
    CMatrixScriptRunner runner;
    // The same runner is used for all three, and each failed compile leaves nothing to run; the
    // last script shows the runner still compiles.
    for (const CASE& bad : cases) {
        CapturedDebugOutput output;
        EXPECT_FALSE(runner.Compile(bad.globals + kMakeCodeHead + " { code = 'x'; }")) << bad.globals;
        EXPECT_THAT(output.Text(), testing::StartsWith(CMatrixScriptLimits::Describe(bad.limit))) << bad.globals;
        EXPECT_THAT(output.Text(), testing::EndsWith("\nBuild() failed.\n")) << bad.globals;
        std::string code;
        EXPECT_FALSE(runner.MakeCode({}, code));
    }
    ASSERT_TRUE(runner.Compile("string greeting = 'o' + 'k';\n" + kMakeCodeHead + " { code = greeting; }"));
    std::string code;
    EXPECT_TRUE(runner.MakeCode({}, code));
    EXPECT_EQ(code, "ok");
}

// The ceiling is the engine's: what a script keeps in its globals counts on later runs, and never on another
// runner's engine.
TEST(MatrixScriptRunner, EachEngineHoldsAtMostItsOwnCeilingAcrossRuns)
{
    // The clock stands still: a slow machine filling the arrays never meets the deadline.
    FakeClock clock;
    // Each run makes one array of 10,000,000 uints, kept on the first run and more on the second;
    // one such array fits under the ceiling and two do not.
    const std::string keeping = "array<uint> kept;\narray<uint> more;\n" + kMakeCodeHead
        + " { if (kept.length() == 0) kept.resize(10000000); else more.resize(10000000); code = 'ok'; }";
    CMatrixScriptRunner first;
    CMatrixScriptRunner second;
    ASSERT_TRUE(first.Compile(keeping));
    ASSERT_TRUE(second.Compile(keeping));
    std::string code;
    EXPECT_TRUE(first.MakeCode({}, code));
    // second's engine does not count first's array, so its run succeeds as well.
    EXPECT_TRUE(second.MakeCode({}, code));

    CapturedDebugOutput output;
    // first already holds kept and now fills more, which goes past its ceiling.
    EXPECT_FALSE(first.MakeCode({}, code));
    EXPECT_THAT(output.Text(), testing::StartsWith(CMatrixScriptLimits::Describe(CMatrixScriptLimits::LIMIT::Memory)
        + kException));

    // A new script lets the old globals go.
    ASSERT_TRUE(first.Compile(keeping));
    // kept starts empty again, so the first-run branch fills it and succeeds.
    EXPECT_TRUE(first.MakeCode({}, code));
}

} // namespace
