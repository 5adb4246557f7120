/*
 * Checks three maps from the host's channel numbers to cube codes. QYR maps 240–244 to 9, 25, 41,
 * 57 and 73, in steps of 16, and passes other numbers through. Serial moves 4 and 5 into the
 * second field. Marrow maps its known channels to pairs and everything else, including −1, to
 * {255, 0}.
 */
#include "cubesdk/walls/CubeChannelCodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CubeChannelCodes, EachFamilyConvertsTheHostsChannelNumbers)
{
    const std::vector<std::pair<int32_t, uint32_t>> qyr{
        {240, 9}, {241, 25}, {242, 41}, {243, 57}, {244, 73}, {7, 7}, {239, 239}, {245, 245}};
    for (const auto& [channel, code] : qyr)
        EXPECT_EQ(MapQYRChannel(channel), code) << "QYR " << channel;

    const std::vector<std::pair<int32_t, CUBE_CHANNEL_CODE>> serial{
        {0, {0, 0}}, {3, {3, 0}}, {4, {0, 1}}, {5, {1, 1}}, {9, {9, 0}}, {241, {241, 0}}};
    for (const auto& [channel, code] : serial)
        EXPECT_EQ(MapSerialChannel(channel), code) << "serial " << channel;

    // 20 and 22 both give {0, 10}. The gaps 14 and 19 and the values 27 and −1 fall outside the
    // map.
    const std::vector<std::pair<int32_t, CUBE_CHANNEL_CODE>> marrow{{0, {0, 0}}, {5, {0, 1}}, {8, {1, 3}},
        {9, {6, 0}}, {10, {5, 0}}, {12, {2, 3}}, {13, {3, 3}}, {20, {0, 10}}, {22, {0, 10}}, {25, {1, 10}},
        {26, {2, 11}}, {14, {255, 0}}, {19, {255, 0}}, {27, {255, 0}}, {-1, {255, 0}}};
    for (const auto& [channel, code] : marrow)
        EXPECT_EQ(MapMarrowChannel(channel), code) << "Marrow " << channel;
}

} // namespace
