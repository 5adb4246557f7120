// The waits a script asks of the switching thread are bounded: a script whose globals pass a bound does not compile,
// and a run whose waits would pass the bound sends nothing; the seeded scripts keep within them.
#include "devices/FakeControllerHost.h"
#include "devices/SeededMatrixScripts.h"
#include "devices/TestMatrixScripts.h"
#include "devices/scripts/MatrixScriptLimits.h"
#include "devices/scripts/MatrixScriptRunner.h"
#include "devices/scripts/RecordingPort.h"
#include "support/CapturedDebugOutput.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

using LIMITS = CMatrixScriptLimits;

// What a switch of one command sends.
struct SENT {
    size_t writes;
    std::vector<std::chrono::milliseconds> waits;
    // The delay the run reports through its out-parameter after the switch.
    int32_t switchDelay;
};

struct GLOBALS_CASE {
    std::string name;
    std::string script;
    uint32_t outputs;    // input 1 switched to the outputs 1 to this
    bool compiles;
    std::string refusal; // what the debugger output says when nothing is sent; empty when the switch goes
    // Left unset when a case only needs the bounds checked, not exact write counts, waits and
    // delay.
    std::optional<SENT> sent = std::nullopt;
};

// Without this, gtest prints the whole struct as bytes; with it, a failure names the case.
void PrintTo(const GLOBALS_CASE& globals, std::ostream* out)
{
    *out << globals.name;
}

// One command per output, each followed by the separator.
std::string CommandPerOutput(const std::string& globals)
{
    // The loop appends one character per output in input 1's list, each followed by sp. Outputs 1
    // to n therefore give n commands: with 2 outputs the code is chr(1)+sp+chr(2)+sp, which the
    // run splits into two writes.
    return "const string sp = '^-^';\n" + globals + "\n" + kMakeCodeHead
        + " { for (uint o = 0; o < outputs_array[0].length(); ++o) code += chr(outputs_array[0][o]) + sp; }";
}

void ExpectBoundedOrRefused(const GLOBALS_CASE& globals)
{
    FakeControllerHost host;
    host.HookUp();
    FakeClock clock;
    RecordingPort port;
    CMatrixScriptRunner runner;
    CapturedDebugOutput output;
    std::vector<uint32_t> outputs(globals.outputs);
    // Fills the list with 1 to n; for the seeded check, n = 16 gives outputs 1 to 16.
    std::iota(outputs.begin(), outputs.end(), 1u);
    // 77 is a marker value: a refused run has to leave it unchanged, which the check below tests.
    int32_t switchDelay = 77;

    const bool compiled = runner.Compile(globals.script);
    EXPECT_EQ(compiled, globals.compiles);
    // The compile's reason is read now, because Run below replaces Failure with the run's own
    // reason.
    const std::string compileFailure = runner.Failure();
    // Run has to answer true exactly when the case expects no refusal.
    EXPECT_EQ(runner.Run(port, {{1, outputs}}, &switchDelay, false), globals.refusal.empty());

    // The reason where the caller of the compile, or of the switch, reads it.
    EXPECT_EQ(compiled ? runner.Failure() : compileFailure, globals.refusal);
    // A refusal means nothing at all went out: no writes, no sleeps, and the delay still at 77.
    if (!globals.refusal.empty()) {
        EXPECT_EQ(port.writes, std::vector<std::string>{});
        EXPECT_EQ(clock.Sleeps(), std::vector<std::chrono::milliseconds>{});
        EXPECT_EQ(switchDelay, 77);
        return;
    }
    EXPECT_GE(port.writes.size(), 1u);
    const std::vector<std::chrono::milliseconds> sleeps = clock.Sleeps();
    if (globals.sent) {
        EXPECT_EQ(port.writes.size(), globals.sent->writes);
        EXPECT_EQ(sleeps, globals.sent->waits);
        EXPECT_EQ(switchDelay, globals.sent->switchDelay);
    }
    // Even without exact expectations, the total of all sleeps has to stay within kMaxRunWaitsMs
    // and the reported delay within kMaxSwitchDelayMs.
    EXPECT_LE(std::accumulate(sleeps.begin(), sleeps.end(), 0ms).count(), LIMITS::kMaxRunWaitsMs);
    EXPECT_LE(switchDelay, LIMITS::kMaxSwitchDelayMs);
}

// A parameterised fixture over GLOBALS_CASE; each INSTANTIATE below feeds it one family of cases.
class ScriptGlobals : public testing::TestWithParam<GLOBALS_CASE> {};

TEST_P(ScriptGlobals, AreRefusedAtCompileOrWaitWithinTheBound)
{
    ExpectBoundedOrRefused(GetParam());
}

// Each global sits exactly at its bound. One command waits 10 repeats × 1000 ms = 10000 ms, which
// is within the run's bound; two commands would pass it, which the
// TwoCommandsWaitingPastTheRunsBound case relies on.
const std::string kEveryGlobalAtItsBound
    = CommandPerOutput("const uint nRepeat = 10; const uint nCmdDelay = 1000; const uint nSwitchDelay = 1000;");

// A uint from 2^31 up is refused as the number written, never read as a negative one that waits nothing.
std::vector<GLOBALS_CASE> UintsPastTwoToTheThirtyOne()
{
    struct GLOBAL {
        const char* name;
        const char* bound;
        const char* unit;
    };
    std::vector<GLOBALS_CASE> cases;
    // Three globals × three values give nine cases. Each must fail at compile time with a message
    // that names the value exactly as written, adding " ms" only for the two delays.
    for (const GLOBAL global :
        {GLOBAL{"nRepeat", "10", ""}, GLOBAL{"nCmdDelay", "1000", " ms"}, GLOBAL{"nSwitchDelay", "1000", " ms"}}) {
        const std::string name = global.name;
        for (const std::string value : {"2147483648", "3000000000", "4294967295"}) {
            // The case name joins the global and the value, for example "nRepeatUint2147483648",
            // so each parameterised test has its own name.
            cases.push_back({name + "Uint" + value, CommandPerOutput("const uint " + name + " = " + value + ";"), 1,
                false,
                "The script's " + name + " is " + value + global.unit + ", past its bound of " + global.bound
                    + global.unit + ".\n"});
        }
    }
    return cases;
}

// The generator uses the case name as the test name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(UintsPastTheSignedRange, ScriptGlobals, testing::ValuesIn(UintsPastTwoToTheThirtyOne()),
    [](const testing::TestParamInfo<GLOBALS_CASE>& info) { return info.param.name; });

std::string PastItsBound(const std::string& name, const std::string& written)
{
    // nRepeat's message has no unit and a bound of 10; the two delays are in ms with a bound of
    // 1000.
    const bool repeat = name == "nRepeat";
    return "The script's " + name + " is " + written
        + (repeat ? ", past its bound of 10.\n" : " ms, past its bound of 1000 ms.\n");
}

// A number past what its global holds is refused as the script wrote it, never read as what the global's type cut it
// to; a global of another type is refused for its type.
INSTANTIATE_TEST_SUITE_P(WrittenPastWhatTheGlobalHolds, ScriptGlobals,
    testing::Values(
        GLOBALS_CASE{"Literal", CommandPerOutput("uint nCmdDelay = 4294967296;"), 1, false,
            PastItsBound("nCmdDelay", "4294967296")},
        GLOBALS_CASE{"HexLiteral", CommandPerOutput("uint nCmdDelay = 0x100000000;"), 1, false,
            PastItsBound("nCmdDelay", "4294967296")},
        GLOBALS_CASE{"ConstantExpression", CommandPerOutput("const uint nCmdDelay = 4294967295 + 1001;"), 1, false,
            PastItsBound("nCmdDelay", "4294968296")},
        GLOBALS_CASE{"RepeatCutToEleven", CommandPerOutput("uint nRepeat = 4294967295 + 12;"), 1, false,
            PastItsBound("nRepeat", "4294967307")},
        GLOBALS_CASE{"FloatingLiteral", CommandPerOutput("uint nCmdDelay = 1e10;"), 1, false,
            PastItsBound("nCmdDelay", "10000000000")},
        GLOBALS_CASE{"FloatingVariable", CommandPerOutput("double d = 1e10; uint nSwitchDelay = d;"), 1, false,
            PastItsBound("nSwitchDelay", "10000000000")},
        GLOBALS_CASE{"Fraction", CommandPerOutput("const uint nCmdDelay = 1000.5;"), 1, false,
            PastItsBound("nCmdDelay", "1000.5")},
        GLOBALS_CASE{"IntAtTwoToTheThirtyOne", CommandPerOutput("int nCmdDelay = 2147483648;"), 1, false,
            PastItsBound("nCmdDelay", "2147483648")},
        GLOBALS_CASE{"IntTurnedNegative", CommandPerOutput("const int nSwitchDelay = 0xFFFFFFFF;"), 1, false,
            PastItsBound("nSwitchDelay", "4294967295")},
        GLOBALS_CASE{"OtherConstantOfTheScript",
            CommandPerOutput("const uint64 big = 4294967296; const uint nRepeat = big + 5;"), 1, false,
            PastItsBound("nRepeat", "4294967301")},
        GLOBALS_CASE{"SecondOfADeclarationOverLines",
            CommandPerOutput("const uint nCmdDelay = 5, nRepeat /* = 1; */ =\n  (4294967296) // ;\n  ;"), 1, false,
            PastItsBound("nRepeat", "4294967296")},
        GLOBALS_CASE{"NonConstantSixtyFourBits", CommandPerOutput("int64 big = 0x100000005; int nRepeat = big;"), 1,
            false, PastItsBound("nRepeat", "4294967301")},
        GLOBALS_CASE{"OtherGlobal", CommandPerOutput("uint64 wide = 4294968296; uint nSwitchDelay = wide;"), 1, false,
            PastItsBound("nSwitchDelay", "4294968296")},
        GLOBALS_CASE{"Function", CommandPerOutput("int64 Wide() { return 0x100000000 + 11; }\nuint nRepeat = Wide();"),
            1, false, PastItsBound("nRepeat", "4294967307")},
        GLOBALS_CASE{"OtherGlobalWithinItsBound",
            CommandPerOutput("uint nCmdDelay = 400; uint nSwitchDelay = nCmdDelay + 100;"), 1, true, "",
            SENT{1, {400ms}, 500}},
        GLOBALS_CASE{"FunctionWithinItsBound", CommandPerOutput("uint Seven() { return 7; }\nuint nRepeat = Seven();"),
            1, true, "", SENT{7, {}, 0}},
        GLOBALS_CASE{"NegativeUintWaitsNothingAndSendsOnce",
            CommandPerOutput("const uint nRepeat = -1; const uint nCmdDelay = -1;"), 1, true, "", SENT{1, {}, 0}},
        GLOBALS_CASE{"NegativeFromAVariable", CommandPerOutput("int64 less = -3; uint nRepeat = less;"), 1, true, "",
            SENT{1, {}, 0}},
        // Evaluated anew, the initialiser divides by the count that its first run took to zero.
        GLOBALS_CASE{"InitialiserThatGivesNoNumberAnew",
            CommandPerOutput("uint left = 1;\nuint Take() { return 7 / left--; }\nuint nRepeat = Take();"),
            1, false,
            "The script's nRepeat could not be judged as written: its initialiser gave no number when evaluated "
            "anew.\n"},
        GLOBALS_CASE{"OtherTypes", CommandPerOutput("uint8 nCmdDelay = 255; const double nRepeat = 1;"), 1, false,
            "The script's nRepeat is declared double: it must be int or uint.\n"
            "The script's nCmdDelay is declared uint8: it must be int or uint.\n"}),
    [](const testing::TestParamInfo<GLOBALS_CASE>& info) { return info.param.name; });

// Only the globals of the script's own namespace are its numbers, whatever else bears their names.
INSTANTIATE_TEST_SUITE_P(OwnNamespace, ScriptGlobals,
    testing::Values(
        GLOBALS_CASE{"TwinInANamespaceAfterIt",
            CommandPerOutput("uint nCmdDelay = 100.5; namespace N { uint nCmdDelay = 900.5; }"), 1, true, "",
            SENT{1, {100ms}, 0}},
        GLOBALS_CASE{"TwinPastWhatItHoldsBeforeIt",
            CommandPerOutput("namespace N { int nRepeat = 0x100000005; } int nRepeat = 3;"), 1, true, "",
            SENT{3, {}, 0}},
        GLOBALS_CASE{"CutBesideATwinWithinTheBound",
            CommandPerOutput("uint nCmdDelay = 0x1000003E8; namespace N { uint nCmdDelay = 10.5; }"), 1, false,
            PastItsBound("nCmdDelay", "4294968296")},
        GLOBALS_CASE{"TwinInANestedNamespaceOnly",
            CommandPerOutput("namespace A { namespace B { uint nSwitchDelay = 0x1000003E8; } }"), 1, true, "",
            SENT{1, {}, 0}},
        GLOBALS_CASE{"MemberAndLocalOfTheSameName",
            CommandPerOutput("uint nCmdDelay = Local();\nclass Twin { uint nCmdDelay = 900.5; }\nTwin twin;\n"
                             "uint Local() {\n  uint nCmdDelay = 800;\n  return nCmdDelay - 780;\n}"),
            1, true, "", SENT{1, {20ms}, 0}}),
    [](const testing::TestParamInfo<GLOBALS_CASE>& info) { return info.param.name; });

// The initialiser evaluated anew runs once more; what it did to the script's other globals does not stay.
TEST(ScriptGlobals, AnInitialiserEvaluatedAnewLeavesTheOtherGlobalsAsTheirInitialisersMadeThem)
{
    CMatrixScriptRunner runner;
    // Less increments calls on every run, and the nRepeat initialiser runs once at compile and
    // again when it is evaluated anew.
    ASSERT_TRUE(runner.Compile("uint calls = 0;\ndouble Less() { ++calls; return -1; }\nconst uint nRepeat = Less();\n"
        + kMakeCodeHead + " { code = chr(calls); }"))
        << runner.Failure();
    // The uint initialised from a double -1 is expected to read back as -1.
    EXPECT_EQ(runner.Repeat(), -1);
    std::string code;
    ASSERT_TRUE(runner.MakeCode({{1, {1}}}, code));
    // chr(calls) coming out as "\x01" shows only the first run of Less left its mark on calls; the
    // second run's increment did not stay.
    EXPECT_EQ(code, "\x01");
}

// The initialisers run twice for a number evaluated anew, each run within a deadline of its own.
TEST(ScriptGlobals, ANumberEvaluatedAnewBesideInitialisersThatTakeMostOfTheDeadlineBuilds)
{
    CMatrixScriptRunner runner;
    // Spend busy-waits on GetSystemTime for 1300 ms. The test expects the compile to succeed even
    // though the initialisers run twice, because each run is held to its own deadline rather than
    // sharing one.
    ASSERT_TRUE(runner.Compile(ScriptProducing("'x'",
        "uint Spend(uint ms) {\n  const uint start = GetSystemTime();\n  while (GetSystemTime() - start < ms) {}\n"
        "  return ms;\n}\n"
        "uint spent = Spend(1300);\nconst uint nCmdDelay = 100.5;\n")))
        << runner.Failure();
    // 100.5 is within the bound and is expected to read as 100.
    EXPECT_EQ(runner.CmdDelay(), 100);
}

// Each global is checked just inside and just past its bound. When several globals are out of
// range, every one is reported, in the order the script declares them. In ThousandRepeatsOfASecond
// only nRepeat is named, since nCmdDelay at 1000 is exactly at its bound.
INSTANTIATE_TEST_SUITE_P(Bounds, ScriptGlobals,
    testing::Values(
        GLOBALS_CASE{"RepeatAtItsLargest", CommandPerOutput("const int nRepeat = 2147483647;"), 1, false,
            "The script's nRepeat is 2147483647, past its bound of 10.\n"},
        GLOBALS_CASE{"CmdDelayAtItsLargest", CommandPerOutput("const uint nCmdDelay = 2147483647;"), 1, false,
            "The script's nCmdDelay is 2147483647 ms, past its bound of 1000 ms.\n"},
        GLOBALS_CASE{"ThousandRepeatsOfASecond",
            CommandPerOutput("const uint nRepeat = 1000; const uint nCmdDelay = 1000;"), 1, false,
            "The script's nRepeat is 1000, past its bound of 10.\n"},
        GLOBALS_CASE{"EachGlobalPastItsBound",
            CommandPerOutput("const uint nRepeat = 11; const uint nCmdDelay = 1001; const uint nSwitchDelay = 1001;"), 1,
            false,
            "The script's nRepeat is 11, past its bound of 10.\n"
            "The script's nCmdDelay is 1001 ms, past its bound of 1000 ms.\n"
            "The script's nSwitchDelay is 1001 ms, past its bound of 1000 ms.\n"},
        GLOBALS_CASE{"EveryGlobalAtItsBound", kEveryGlobalAtItsBound, 1, true, ""},
        GLOBALS_CASE{"TwoCommandsWaitingPastTheRunsBound", kEveryGlobalAtItsBound, 2, true,
            "The switch would wait 10000 ms after each of its 2 commands, past the bound of 10000 ms for one run: "
            "nothing was sent.\n"}),
    [](const testing::TestParamInfo<GLOBALS_CASE>& info) { return info.param.name; });

// A 16-output switch of each seeded model, one command per output where its script makes one.
TEST(ScriptGlobals, EverySeededScriptSwitchesSixteenOutputsWithinTheBounds)
{
    // Each seeded model's script has to compile and switch input 1 to 16 outputs with no refusal,
    // within both bounds. Exact counts are not fixed, since no SENT is given.
    for (const auto& [model, script] : SeededScripts()) {
        SCOPED_TRACE(model);
        ExpectBoundedOrRefused({model, script, 16, true, ""});
    }
}

} // namespace
