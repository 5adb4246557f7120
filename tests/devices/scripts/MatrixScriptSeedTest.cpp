// Every seeded matrix script compiles with the host functions and produces its model's command bytes.
#include "devices/scripts/MatrixScriptRunner.h"
#include "devices/scripts/MatrixScriptTemplate.h"
#include "devices/SeededMatrixScripts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <string>

using namespace std::string_literals;

namespace {

// One row per stored model: its key in SeededScripts(), the delays the compiled script must
// report, and the exact bytes expected for three switch plans. Where oneInputTwoOutputs holds one
// separator rather than two, the stored script builds one command per input; where oneToOneBlock
// differs from oneInputOneOutput minus its separator, the stored script sends even a single output
// through its one-to-more block.
struct SEED_CASE {
    const char* model;
    int cmdDelay;
    int switchDelay;
    std::string oneInputOneOutput; // input 3 to output 5, as the stored script runs it
    std::string oneInputTwoOutputs; // input 1 to outputs 2 and 3
    std::string oneToOneBlock;      // input 3 to output 5 through the one-to-one block, without the separator
};

// The strings are built with the s suffix so that embedded zero bytes stay part of the expected
// value instead of ending it.
const SEED_CASE kSeeds[] = {
    {"AD", 0, 0,
        "5Ma3#a^-^"s,
        "2Ma1#a^-^3Ma1#a^-^"s,
        "5Ma3#a"s},
    {"AiWeiSheng", 100, 0,
        "\rG05<03\r^-^"s,
        "\rG02<01\r^-^\rG03<01\r^-^"s,
        "\rG05<03\r"s},
    {"AV  SuQianRenFang", 0, 0,
        "L1003>005R#^-^"s,
        "L1001>002R#^-^L1001>003R#^-^"s,
        "L1003>005R#"s},
    {"BoXinZhiYuan RGB1608", 0, 0,
        "\xEB" "b\x02\x02\x02\x04l^-^"s,
        "\xEB" "b\x02\x02\x00\x01g^-^\xEB" "b\x02\x02\x00\x02h^-^"s,
        "\xEB" "b\x02\x02\x02\x04l"s},
    {"ChunZhongKeJi", 0, 0,
        "\x96\x00\x01\x04\xA0\x04\x02" "A^-^"s,
        "\x96\x00\x01\x04\xA0\x01\x00<^-^\x96\x00\x01\x04\xA0\x02\x00=^-^"s,
        "\x96\x00\x01\x04\xA0\x04\x02" "A"s},
    {"Creator", 5, 10,
        "3V5.^-^"s,
        "1V2,3.^-^"s,
        "3V5."s},
    {"Creator RGB1616", 5, 10,
        " RGB1616010305ST^-^"s,
        " RGB1616010102ST^-^ RGB1616010103ST^-^"s,
        " RGB1616010305ST"s},
    {"Cuanbo", 0, 0,
        "3X5.^-^"s,
        "1X2&3.^-^"s,
        "3X5."s},
    {"Digibird", 0, 0,
        "3,5,V^-^"s,
        "1,2,1,3,V^-^"s,
        "3,5,V"s},
    {"EXTRON", 0, 0,
        "3*5&\r^-^"s,
        "1*2&\r1*3&\r^-^"s,
        "3*5&"s},
    {"HaoDe", 200, 0,
        "!1:R3*5\r^-^"s,
        "!1:R1*2\r^-^!1:R1*3\r^-^"s,
        "!1:R3*5\r"s},
    {"JiaHe", 0, 0,
        "\xF1\x02\x14^-^"s,
        "\xF1\x00\x11^-^\xF1\x00\x12^-^"s,
        "\xF1\x02\x14"s},
    {"JieCheng", 5, 10,
        "\x01" "AS01V0402T17\x04^-^"s,
        "\x01" "AS01V0100T10\x04^-^\x01" "AS01V0200T13\x04^-^"s,
        "\x01" "AS01V0402T17\x04"s},
    {"KARMER VP-82ETH", 500, 10,
        "\x01\x83\x85\x81^-^"s,
        "\x01\x81\x82\x81^-^\x01\x81\x83\x81^-^"s,
        "\x01\x83\x85\x81"s},
    {"KARMER VP-88ETH", 500, 10,
        "\x01\x83\x85\x83^-^"s,
        "\x01\x81\x82\x83^-^\x01\x81\x83\x83^-^"s,
        "\x01\x83\x85\x83"s},
    {"KD2800", 0, 10,
        "\x01WRNx04y024C\x04^-^"s,
        "\x01WRNx01y004B\x04^-^\x01WRNx02y0048\x04^-^"s,
        "\x01WRNx04y024C\x04"s},
    {"KeDi 96x96--", 100, 500,
        "*03R05#^-^"s,
        "*01R02,03#^-^"s,
        "*03R05#"s},
    {"KeDi 96x96++", 100, 500,
        "*003R005#^-^"s,
        "*001R002,003#^-^"s,
        "*003R005#"s},
    {"redApple", 0, 0,
        "\x96\x01\x01\x04\xA0\x04\x02" "B^-^"s,
        "\x96\x01\x01\x06\xA0\x01\x00\x02\x00" "A^-^"s,
        "\x96\x00\x01\x04\xA0\x04\x02" "A"s},
    {"ShiTiao", 5, 50,
        "A\x05\x03<#^-^"s,
        "A\x02\x01\x03\x01<#^-^"s,
        "A05<03!"s},
    {"ShiTiao VGA16x8", 0, 0,
        "0503C^-^"s,
        "0201C^-^0301C^-^"s,
        "0503C"s},
    {"SilMicro", 0, 0,
        "#A\x03\x04\x04\x02" "F\xFF^-^"s,
        "#A\x06\x04\x01\x00" "F\x02\x00" "F\xFF^-^"s,
        "#A\x03\x04\x05\x03V\xFF"s},
    {"Kesta", 5, 50,
        "3*5!^-^"s,
        "1*2!^-^1*3!^-^"s,
        "3*5!"s},
    {"YHT-RGB", 100, 0,
        "\xFC\x10\x10\xC1\x02\x03\x05\xEB^-^"s,
        "\xFC\x10\x10\xC1\x02\x01\x02\xE6^-^\xFC\x10\x10\xC1\x02\x01\x03\xE7^-^"s,
        "\xFC\x10\x10\xC1\x02\x03\x05\xEB"s},
    {"ZhaoKe", 0, 0,
        "\xFF\x00" "1\x03\x05\xAA^-^"s,
        "\xFF\x00" "1\x01\x02\xAA^-^\xFF\x00" "1\x01\x03\xAA^-^"s,
        "\xFF\x00" "1\x03\x05\xAA"s},
};

// Lets a failing case print its model name instead of the raw bytes of the row.
void PrintTo(const SEED_CASE& seed, std::ostream* out)
{
    *out << seed.model;
}

// Compiles and runs a composed script on a fresh runner of its own. It uses EXPECT rather than
// ASSERT because gtest's ASSERT macros cannot return from a function that yields a std::string.
// After a failure the test goes on with whatever code then holds.
class SeededMatrixScript : public testing::TestWithParam<SEED_CASE> {
protected:
    std::string Run(const std::string& script, const SWITCH_PLAN& plan)
    {
        CMatrixScriptRunner runner;
        EXPECT_TRUE(runner.Compile(script));
        std::string code;
        EXPECT_TRUE(runner.MakeCode(plan, code));
        return code;
    }
};

TEST_P(SeededMatrixScript, ProducesTheModelsCommandsForEachKindOfSwitch)
{
    const SEED_CASE& seed = GetParam();
    // The ASSERT stops the test before found is dereferenced when the model is absent from the
    // store.
    const auto found = SeededScripts().find(seed.model);
    ASSERT_NE(found, SeededScripts().end());
    const std::string& script = found->second;

    CMatrixScriptRunner runner;
    ASSERT_TRUE(runner.Compile(script));
    // Every seeded script shares the separator "^-^" and leaves the repeat count at its default of
    // 1.
    EXPECT_EQ(runner.Separator(), "^-^");
    EXPECT_EQ(runner.CmdDelay(), seed.cmdDelay);
    EXPECT_EQ(runner.SwitchDelay(), seed.switchDelay);
    EXPECT_EQ(runner.Repeat(), 1);

    std::string code;
    ASSERT_TRUE(runner.MakeCode({{3, {5}}}, code));
    EXPECT_EQ(code, seed.oneInputOneOutput);
    ASSERT_TRUE(runner.MakeCode({{1, {2, 3}}}, code));
    EXPECT_EQ(code, seed.oneInputTwoOutputs);
    // Inputs are handled in ascending order, so input 1's commands come before input 3's, even
    // though the plan lists input 3 first.
    ASSERT_TRUE(runner.MakeCode({{3, {5}}, {1, {2, 3}}}, code));
    EXPECT_EQ(code, seed.oneInputTwoOutputs + seed.oneInputOneOutput);
}

// Saving the parsed parts must reproduce the stored text byte for byte, so opening a seeded script
// in the editor and storing it leaves it unchanged.
TEST_P(SeededMatrixScript, ReadsBackIntoTheEditorAndSavesUnchanged)
{
    const SEED_CASE& seed = GetParam();
    const std::string& script = SeededScripts().at(seed.model);

    // The delays come back as text, which is why they are compared with std::to_string of the
    // numbers in the row.
    const MATRIX_SCRIPT_PARTS parts = ParseMatrixScript(script);
    EXPECT_EQ(parts.cmdDelay, std::to_string(seed.cmdDelay));
    EXPECT_EQ(parts.switchDelay, std::to_string(seed.switchDelay));
    EXPECT_EQ(ComposeMatrixScript(parts, MATRIX_SCRIPT_MODE::Save), script);
    // The editor's one-to-one test runs the one-to-one block even where the stored script switches one-to-more.
    EXPECT_EQ(Run(ComposeMatrixScript(parts, MATRIX_SCRIPT_MODE::OneToOneTest), {{3, {5}}}),
        seed.oneToOneBlock + "^-^");
}

// gtest accepts only letters, digits and underscores in parameter names. '+' and '-' become words
// so that names differing only in those signs stay distinct: "A b+" becomes "A_bPlus". Every other
// sign becomes "_".
std::string TestName(const testing::TestParamInfo<SEED_CASE>& info)
{
    std::string name;
    for (const char c : std::string(info.param.model)) {
        // The cast to unsigned char keeps std::isalnum defined for bytes above 0x7F.
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else
            name += c == '+' ? "Plus" : c == '-' ? "Minus" : "_";
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(AllModels, SeededMatrixScript, testing::ValuesIn(kSeeds), TestName);

TEST(SeededMatrixScripts, TheStoreHoldsExactlyTheSeededModels)
{
    // Equal sizes, together with one entry for each row's model, show that the store holds exactly
    // these models, provided the model names in kSeeds are distinct.
    ASSERT_EQ(SeededScripts().size(), std::size(kSeeds));
    for (const SEED_CASE& seed : kSeeds)
        EXPECT_EQ(SeededScripts().count(seed.model), 1u) << seed.model;
}

// A check reduced to 8 bits that lands on 0x96 is sent as 0x6A; unreduced it would never match.
TEST(SeededMatrixScripts, ACheckByteOf0x96IsReplacedAfterTheReductionTo8Bits)
{
    // Output 92 for the first model and output 91 for the second are the cases whose reduced check
    // lands on 0x96. In each expected string the byte before the separator, 'j', is 0x6A.
    CMatrixScriptRunner chunZhong;
    ASSERT_TRUE(chunZhong.Compile(SeededScripts().at("ChunZhongKeJi")));
    std::string code;
    ASSERT_TRUE(chunZhong.MakeCode({{1, {92}}}, code));
    EXPECT_EQ(code, "\x96\x00\x01\x04\xA0[\x00j^-^"s);

    CMatrixScriptRunner redApple;
    ASSERT_TRUE(redApple.Compile(SeededScripts().at("redApple")));
    ASSERT_TRUE(redApple.MakeCode({{1, {91}}}, code));
    EXPECT_EQ(code, "\x96\x01\x01\x04\xA0Z\x00j^-^"s);
}

} // namespace
