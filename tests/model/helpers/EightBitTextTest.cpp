/*
 * Checks that eight-bit device text converts to UTF-8 one byte per character and back. 0x80
 * becomes C2 80 and 0xFF becomes C3 BF, and both calls return the character count, six here. A
 * character above 0xFF turns back into '?', and the stream form appends and writes nothing for
 * empty input.
 */
#include "model/helpers/EightBitText.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(EightBitText, ConversionsKeepDeviceBytesAndCountTheirUnits)
{
    const std::string bytes = "COM\x01\x80\xFF";
    std::string wide;
    EXPECT_EQ(AnsiToWide(wide, bytes), 6u);
    EXPECT_EQ(wide, "COM\x01\xC2\x80\xC3\xBF");
    std::string narrow;
    EXPECT_EQ(WideToOem(narrow, wide), 6u);
    EXPECT_EQ(narrow, bytes);
    EXPECT_EQ(WideToOem(narrow, "\xE4\xB8\xAD" "a"), 2u);
    EXPECT_EQ(narrow, "?a");

    std::ostringstream stream;
    stream << '[';
    AnsiToWideStream("", stream);
    AnsiToWideStream("\xE9t\xE9", stream);
    EXPECT_EQ(stream.str(), "[\xC3\xA9t\xC3\xA9");
}
