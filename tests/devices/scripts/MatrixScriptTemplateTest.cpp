/*
 * Checks the round trip between the editor's four parts (command delay, switch delay, one-to-one
 * block, one-to-more block) and script text. ComposeMatrixScript writes the parts either for
 * storing or for testing one block, and ParseMatrixScript reads the delays and blocks back. The
 * test modes are compiled and run to show how each block turns a switch plan into bytes.
 */
#include "devices/scripts/MatrixScriptRunner.h"
#include "devices/scripts/MatrixScriptTemplate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;

TEST(MatrixScriptTemplate, SavingMakesBMoreFollowTheOneToMoreBlock)
{
    // An empty command delay is written as 0, and a one-to-more block of only whitespace counts as
    // absent, so bMore stays false.
    MATRIX_SCRIPT_PARTS parts{"", "7", "code += input;", " \r\n\t "};
    const std::string withoutMore = ComposeMatrixScript(parts, MATRIX_SCRIPT_MODE::Save);
    EXPECT_THAT(withoutMore, HasSubstr("const bool bMore = false;\r\n"));
    EXPECT_THAT(withoutMore, HasSubstr("const uint nCmdDelay = 0;\r\n"));
    EXPECT_THAT(withoutMore, HasSubstr("const uint nSwitchDelay = 7;\r\n"));

    // The block is stored trimmed of its surrounding spaces, between its begin and end markers.
    parts.oneToMore = "  code += input;  ";
    const std::string withMore = ComposeMatrixScript(parts, MATRIX_SCRIPT_MODE::Save);
    EXPECT_THAT(withMore, HasSubstr("const bool bMore = true;\r\n"));
    EXPECT_THAT(withMore, HasSubstr("{//begin_one_to_more\r\ncode += input;\r\n}//end_one_to_more"));

    EXPECT_THAT(ComposeMatrixScript(parts, MATRIX_SCRIPT_MODE::OneToOneTest), HasSubstr("bMore = false;"));
    parts.oneToMore.clear();
    EXPECT_THAT(ComposeMatrixScript(parts, MATRIX_SCRIPT_MODE::OneToMoreTest), HasSubstr("bMore = true;"));
}

TEST(MatrixScriptTemplate, AOneToOneBlockReadsBackUnchangedAndRunsPerOutput)
{
    const MATRIX_SCRIPT_PARTS typed{"50", "0", "code += chr(0x80 + input);", ""};
    const std::string stored = ComposeMatrixScript(typed, MATRIX_SCRIPT_MODE::Save);

    const MATRIX_SCRIPT_PARTS read = ParseMatrixScript(stored);
    EXPECT_EQ(read.cmdDelay, "50");
    EXPECT_EQ(read.switchDelay, "0");
    EXPECT_EQ(read.oneToOne, typed.oneToOne);
    EXPECT_EQ(read.oneToMore, "");

    CMatrixScriptRunner runner;
    ASSERT_TRUE(runner.Compile(ComposeMatrixScript(read, MATRIX_SCRIPT_MODE::OneToOneTest)));
    std::string code;
    ASSERT_TRUE(runner.MakeCode({{1, {2, 3}}}, code));
    // The block runs once per output, each time with input 1, giving chr(0x81) and a separator for
    // output 2 and again for output 3.
    EXPECT_EQ(code, "\x81^-^\x81^-^");
}

TEST(MatrixScriptTemplate, AOneToMoreScriptAppendsTheSeparatorOncePerInput)
{
    const MATRIX_SCRIPT_PARTS parts{"", "", "", "code += input; code += len_output;"};
    CMatrixScriptRunner runner;
    ASSERT_TRUE(runner.Compile(ComposeMatrixScript(parts, MATRIX_SCRIPT_MODE::OneToMoreTest)));
    std::string code;
    ASSERT_TRUE(runner.MakeCode({{1, {2, 3}}, {4, {5}}}, code));
    // Input 1 with two outputs appends "1" then len_output 2, then one separator; input 4 with one
    // output gives "41".
    EXPECT_EQ(code, "12^-^41^-^");
}

TEST(MatrixScriptTemplate, ReadingFindsKeysAndMarkersInAnyCaseAndTellsWhatIsMissing)
{
    // No ";" after the delay and no end marker after the block.
    const MATRIX_SCRIPT_PARTS unfinished = ParseMatrixScript("const uint NCMDDELAY = 20\n{//BEGIN_ONE_TO_ONE\r\nx()");
    // A delay without its ";" reads as "0", and a block without its end marker reads as empty.
    EXPECT_EQ(unfinished.cmdDelay, "0");
    EXPECT_EQ(unfinished.switchDelay, "0");
    EXPECT_EQ(unfinished.oneToOne, "");

    const MATRIX_SCRIPT_PARTS found
        = ParseMatrixScript("nswitchdelay = 12 ;\n{//Begin_One_To_More\r\n\r\n  a();\r\n}//END_one_to_more");
    EXPECT_EQ(found.switchDelay, "12");
    // Keys and markers match in any letter case, and the block is trimmed of blank lines and
    // spaces.
    EXPECT_EQ(found.oneToMore, "a();");
}

} // namespace
