/*
 * Checks ConvertAPSignalOut in place after BuildSignalPairTable has run twice: listed signal types
 * become their AP output codes, and others such as 255 and 0xFFFFFFFF come back unchanged.
 */
#include "model/vocabulary/SignalPairTable.h"

#include <gtest/gtest.h>

TEST(SignalPairTable, ApSignalOutputsReplaceKnownSignalTypes)
{
    BuildSignalPairTable();
    BuildSignalPairTable(); // a second fill keeps the first entries
    struct Case {
        uint32_t signalType;
        uint32_t apSignalOut;
    };
    const Case cases[] = {
        {0, 0}, {1, 1}, {5, 2}, {6, 2}, {17, 3}, {3, 7}, {7, 8}, {4, 9}, {16, 16},
        {2, 2}, {8, 8}, {255, 255}, {0xFFFFFFFF, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signalType);
        uint32_t code = c.signalType;
        ConvertAPSignalOut(code);
        EXPECT_EQ(code, c.apSignalOut);
    }
}
