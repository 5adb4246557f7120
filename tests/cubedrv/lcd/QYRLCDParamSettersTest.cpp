/*
 * Checks that ApplyQYRLCDParamList fills a prepared panel write frame from name/value pairs. A
 * known name sets the command byte, its value and a mask bit, and some names put their value where
 * others put the channel. Each call starts from a fresh frame, so cases share nothing.
 */
#include "cubedrv/CubeBytesText.h"
#include "cubedrv/lcd/QYRLCDParamSetters.h"

#include <gtest/gtest.h>

namespace {

// A write frame to panel 0x21 before the setters fill it.
CubeFrame PreparedFrame()
{
    return {0xAA, 0x88, 0x00, 0x21, 0x00, 0x00, 0x01};
}

// Compares the setter's answer with expected and returns the whole frame as spaced hex, so a
// refusal still shows how far the fill got.
std::string Apply(const CHANNEL_PARAM_LIST& list, uint8_t channel, bool expected = true)
{
    CubeFrame frame = PreparedFrame();
    EXPECT_EQ(ApplyQYRLCDParamList(list, frame, channel), expected);
    return HexBytes(CubeBytes(frame.begin(), frame.end()));
}

TEST(QYRLCDParamSetters, EachPairWritesItsCommandValueMaskAndChannel)
{
    EXPECT_EQ(Apply({{"Contrast", "200"}}, 3), "AA 88 00 21 1C 00 01 03 00 C8 00 00 00 00 08 43");
    // LoopLStartOffset writes its 9 into byte 7, where Contrast put the channel, so channel 3 does
    // not appear.
    EXPECT_EQ(Apply({{"LoopLStartOffset", "9"}}, 3), "AA 88 00 21 10 00 01 09 00 00 00 00 00 00 00 6D");
    EXPECT_EQ(Apply({{"FspOffset", "300"}}, 4), "AA 88 00 21 1B 00 01 04 00 2C 00 00 00 00 08 A7");
    EXPECT_EQ(Apply({{"HDMI_ELECLLEVEL", "HDMI_ELECLLEVEL_OPEN"}}, 5),
        "AA 88 00 21 27 00 01 01 00 00 00 00 00 00 00 7C");
    // The analog-RGB phase shares the saturation byte and mask.
    EXPECT_EQ(Apply({{"SamplingClkPhase", "16"}}, 4), "AA 88 00 21 1C 00 01 04 00 00 00 10 00 00 20 A4");
}

TEST(QYRLCDParamSetters, ValuesOfAllPairsStayWhileTheLastCommandAndMaskStand)
{
    EXPECT_EQ(Apply({{"Acutance", "1"}, {"Hue", "2"}, {"LoopFStartOffset", "3"}}, 6),
        "AA 88 00 21 10 00 01 06 03 00 01 00 02 00 40 B0");
    // An empty list only refreshes the checksum.
    EXPECT_EQ(Apply({}, 6), "AA 88 00 21 00 00 01 00 00 00 00 00 00 00 00 54");
}

TEST(QYRLCDParamSetters, ANameOutsideTheTableStopsWithoutAChecksum)
{
    // Luminance is applied (01 in byte 8, mask 04), then Chrominance stops the fill, so Contrast 3
    // is never written and byte 15 stays 00.
    EXPECT_EQ(Apply({{"Luminance", "1"}, {"Chrominance", "2"}, {"Contrast", "3"}}, 6, false),
        "AA 88 00 21 1C 00 01 06 01 00 00 00 00 00 04 00");
}

} // namespace
