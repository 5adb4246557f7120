/*
 * Tests the text helpers: UTF-8 to UTF-16 and back with U+FFFD for malformed input, eight-bit
 * conversion mapping each byte to one code point, and Windows-1252 conversion both ways. Also
 * covered are ASCII-only case-insensitive comparison and search, logical comparison that orders
 * digit runs by value, and truncation counted in UTF-16 units.
 */
#include "platform/Text.h"
#include "platform/Windows1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(Text, Utf16RoundTripKeepsNonAsciiAndSurrogatePairs)
{
    // Mixes two-, three- and four-byte UTF-8 sequences; the last becomes a surrogate pair in
    // UTF-16.
    const std::string text = "Wand \xC3\xA4\xC3\xB6 \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x8E\xA5";
    const std::u16string wide = Utf8ToUtf16(text);
    EXPECT_EQ(wide, u"Wand \u00e4\u00f6 \u4e2d\u6587 \U0001F3A5");
    EXPECT_EQ(Utf16ToUtf8(wide), text);
    // Utf16Length must count the surrogate pair as two units, matching the converted size.
    EXPECT_EQ(Utf16Length(text), wide.size());
}

TEST(Text, MalformedUtf8BecomesReplacementWithoutReadingPastTheEnd)
{
    // A three-byte sequence cut short at the end gives one U+FFFD per leftover byte and stops at
    // the string's end.
    EXPECT_EQ(Utf8ToUtf16("a\xE4\xB8"), u"a\uFFFD\uFFFD");
    // C0 80 is an overlong encoding and is replaced byte by byte rather than decoded.
    EXPECT_EQ(Utf8ToUtf16("\xC0\x80"), u"\uFFFD\uFFFD");
    // A lone high surrogate becomes U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(Utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");
}

TEST(Text, EightBitConversionIsByteTransparent)
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    const std::string text = EightBitToUtf8(bytes);
    // Each of the 256 bytes becomes one code point of one UTF-16 unit and converts back exactly.
    EXPECT_EQ(Utf16Length(text), 256u);
    EXPECT_EQ(Utf8ToEightBit(text), bytes);
    // A character above U+00FF has no eight-bit byte and becomes a single '?'.
    EXPECT_EQ(Utf8ToEightBit("\xE4\xB8\xAD"), "?");
}

TEST(Text, Windows1252ReadsItsOwnCharactersAndWritesEveryByteBack)
{
    EXPECT_EQ(Windows1252ToUtf8("\x80 \x84quoted\x93 caf\xE9 \x8C\x9F"),
        "\u20ac \u201equoted\u201c caf\u00e9 \u0152\u0178");
    // The unassigned bytes stand for the C1 controls, as Windows reads them.
    EXPECT_EQ(Windows1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008d\u008f\u0090\u009d");
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    // Every byte, the unassigned ones included, must survive a round trip.
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(bytes)), bytes);

    EXPECT_EQ(Utf8ToWindows1252("\u2122 \u00ff"), "\x99 \xFF");
    EXPECT_EQ(Utf8ToWindows1252("\u0080"), std::nullopt) << "U+0080 has no byte: 0x80 is the euro sign";
    EXPECT_EQ(Utf8ToWindows1252("\u6771\u4eac"), std::nullopt);
    EXPECT_EQ(Utf8ToWindows1252("caf\xE9"), std::nullopt) << "malformed UTF-8";
}

TEST(Text, CaseInsensitiveCompareAndFindCoverAsciiLetters)
{
    EXPECT_EQ(CompareNoCase("KOLM_Group", "kolm_group"), 0);
    EXPECT_LT(CompareNoCase("abc", "ABD"), 0);
    EXPECT_GT(CompareNoCase("abcd", "ABC"), 0);
    EXPECT_TRUE(EqualsNoCase("Velmora BEX5", "velmora bex5"));
    // Only ASCII letters fold, so the UTF-8 bytes of upper and lower a-umlaut stay unequal.
    EXPECT_FALSE(EqualsNoCase("\xC3\x84", "\xC3\xA4"));
    EXPECT_EQ(FindNoCase("Velmora Bex5500EP", "BEX5"), 8u);
    EXPECT_EQ(FindNoCase("abc", "abcd"), std::string_view::npos);
    // An empty needle matches at 0, and a needle longer than the text gives npos.
    EXPECT_EQ(FindNoCase("abc", ""), 0u);
}

TEST(Text, LogicalCompareOrdersDigitRunsByValue)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Digit runs too long for any integer type still compare by value, and leading zeros do not
    // count, as a007 equals a7.
    const Case cases[] = {
        {"C9", "C10", -1},
        {"c10", "C9", 1},
        {"c9", "C9", 0},
        {"Wall2", "wall10", -1},
        {"a007", "a7", 0},
        {"a", "a1", -1},
        {"1", "a", -1},
        {"x99999999999999999999", "x100000000000000000000", -1},
    };
    for (const Case& c : cases) {
        const int result = CompareLogical(c.a, c.b);
        // Only the sign of CompareLogical's result is checked.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
    std::vector<std::string> names = {"C10", "c2", "C1", "B", "C9"};
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return CompareLogical(a, b) < 0; });
    EXPECT_EQ(names, (std::vector<std::string>{"B", "C1", "c2", "C9", "C10"}));
}

TEST(Text, TruncateCountsUtf16Units)
{
    EXPECT_EQ(TruncateUtf16("abcdef", 4), "abcd");
    // The emoji takes two UTF-16 units and is never split, so a limit of 2 keeps only "a" and a
    // limit of 3 keeps both.
    EXPECT_EQ(TruncateUtf16("a\xF0\x9F\x8E\xA5", 2), "a");
    EXPECT_EQ(TruncateUtf16("a\xF0\x9F\x8E\xA5", 3), "a\xF0\x9F\x8E\xA5");
}
