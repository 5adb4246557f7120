/*
 * Checks the text helpers for cube keys, three-part versions and unit names, plus the model-name
 * and test-pattern tables.
 */
#include "cubedrv/frames/CubeKeyText.h"
#include "cubedrv/frames/CubeNameTables.h"
#include "cubedrv/frames/UnitText.h"
#include "cubedrv/frames/VersionText.h"

#include <gtest/gtest.h>

namespace {

TEST(CubeTexts, CubeKeysPadToTwoDigitsAndReadBack)
{
    EXPECT_EQ(FormatCubeKey(5, 12), "05-12");
    EXPECT_EQ(FormatCubeKey(10, 3), "10-03");
    // Two digits is a minimum width, not a limit: 100 stays three digits.
    EXPECT_EQ(FormatCubeKey(100, 5), "100-05");

    int32_t row = -1;
    int32_t column = -1;
    EXPECT_TRUE(ParseCubeKey("7-3", row, column));
    EXPECT_EQ(row, 7);
    EXPECT_EQ(column, 3);
    // Parts after the second are ignored, and text without a dash fails.
    EXPECT_TRUE(ParseCubeKey("12-03-9", row, column));
    EXPECT_EQ(column, 3);
    EXPECT_FALSE(ParseCubeKey("73", row, column));
}

TEST(CubeTexts, VersionTextsParseInStoredOrder)
{
    struct Case {
        const char* text;
        bool parsed;
        VersionBytes bytes;
    };
    const Case cases[] = {
        {"3.14.7", true, {3, 7, 14}},
        {"", true, {0, 0, 0}},
        {"300.1.2", true, {44, 2, 1}},
        {"3.14", false, {9, 9, 9}},
        {"3", false, {9, 9, 9}},
    };
    for (const Case& c : cases) {
        VersionBytes bytes{9, 9, 9};
        EXPECT_EQ(ParseVersion3(c.text, bytes), c.parsed) << c.text;
        EXPECT_EQ(bytes, c.bytes) << c.text;
    }
    // Formatting takes the bytes in the given order and pads later parts to two digits. The hex
    // form is lower case, and the char form writes 0xE9 as the two UTF-8 bytes C3 A9.
    EXPECT_EQ(FormatVersion3({1, 2, 30}), "1.02.30");
    EXPECT_EQ(FormatVersionHex({0x1A, 0x0B, 0xC0}), "1a.0b.c0");
    EXPECT_EQ(FormatVersionChars({'A', '1', 0xE9}), "A1\xC3\xA9");
}

TEST(CubeTexts, UnitTextsAreUtf8AndEmptyOutsideTheTable)
{
    EXPECT_EQ(GetUnitText(0), "R/MIN");
    EXPECT_EQ(GetUnitText(1), "\xE2\x84\x83");
    EXPECT_EQ(GetUnitText(10), "3DM_LOOP");
    EXPECT_EQ(GetUnitText(11), "");
    // Any locale other than the two Chinese ones, including empty text, picks row 2.
    EXPECT_EQ(UnitTextRowForLocale("zh_CN.UTF-8"), 0);
    EXPECT_EQ(UnitTextRowForLocale("zh_TW"), 1);
    EXPECT_EQ(UnitTextRowForLocale("en_US.UTF-8"), 2);
    EXPECT_EQ(UnitTextRowForLocale(""), 2);
}

TEST(CubeTexts, ModelNamesCarryTheFullWidthPlusAsUtf8)
{
    EXPECT_EQ(CUBE_MODEL_NAMES[8], "QOV-T7\xEF\xBC\x8B(4100K61)");
    EXPECT_EQ(CUBE_MODEL_NAMES[12], "QOV-T7\xEF\xBC\x8B(K60)");
    EXPECT_EQ(TEST_PATTERN_NAMES.size(), 17u);
    EXPECT_EQ(TEST_PATTERN_NAMES.back(), "QOV.Desktop.DRGB.back");
}

} // namespace
