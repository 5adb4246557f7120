/*
 * Checks the decimal readers: they skip leading whitespace, read digits up to the first other
 * character, and clamp instead of wrapping.
 */
#include "model/helpers/DecimalInt.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalInt, ReadsLeadingDigitsAndClampsAtTheThirtyTwoBitEdges)
{
    struct Case {
        const char* text;
        int32_t expected;
    };
    // A sign must be followed directly by digits, so "+-3" reads 0. Leading zeros do not count
    // toward overflow, while 2147483648 clamps to 2147483647.
    const Case cases[] = {
        {"", 0},
        {"+-3", 0},
        {" \t\n\v\f\r42x", 42},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", -2147483647 - 1},
        {"4294967296", 2147483647},
        {"000000000000000000000000000012", 12},
        {"-99999999999999999999999999999", -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecimalToInt32(c.text), c.expected) << c.text;
}

// -2 wraps to 4294967294, but any value beyond 32 bits, with either sign, gives 4294967295.
TEST(DecimalInt, UnsignedReadsNegateModuloTwoToThe32AndSaturateBeyondIt)
{
    EXPECT_EQ(DecimalToUInt32(""), 0u);
    EXPECT_EQ(DecimalToUInt32(" 4000000000,"), 4000000000u);
    EXPECT_EQ(DecimalToUInt32("-2"), 4294967294u);
    EXPECT_EQ(DecimalToUInt32("4294967296"), 4294967295u);
    EXPECT_EQ(DecimalToUInt32("-4294967296"), 4294967295u);
}

} // namespace
