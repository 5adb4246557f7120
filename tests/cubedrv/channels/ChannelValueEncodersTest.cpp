/*
 * Checks the encoders that write one channel value into a command frame, and the LCD property
 * group tables. ApplyChannelValueEncoders takes the first name/value pair and finds its encoder.
 * It writes a sub-code at byte 9 and a two-byte value at bytes 10 and 11, as the generation,
 * sub-index and input type select. It then stores the checksum of the first 15 bytes in byte 15. A
 * last test reaches the tables from several threads at once.
 */
#include "cubedrv/CubeBytesText.h"
#include "cubedrv/channels/ChannelValueEncoders.h"
#include "cubedrv/lcd/LcdPropertyGroups.h"
#include "cubedrv/lcd/QYRLCDParamSetters.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// A one-parameter frame whose value bytes 9 to 11 hold EE, so untouched bytes show.
CubeFrame MarkedFrame()
{
    return {0xAA, 0x88, 0x08, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0xEE, 0xEE, 0xEE};
}

std::string ValueBytes(const CubeFrame& frame)
{
    // Byte 9 is the sub-code, followed by the value with its high byte first: 300 = 0x012C gives
    // 01 2C.
    return HexBytes(CubeBytes(frame.begin() + 9, frame.begin() + 12));
}

TEST(ChannelValueEncoders, EncodersWriteSubCodeAndValueThenTheChecksum)
{
    struct Case {
        const char* name;
        const char* value;
        int32_t generation;
        uint32_t subIndex;
        uint32_t inputType;
        const char* bytes;
    };
    // A negative offset is stored as its magnitude with 0x80 added to the high byte, so -300 gives
    // 81 2C; 65535 reads as -1 and gives 80 01. Sub-codes depend on generation: ROffset is 09 at
    // generation 0 and 05 at generation 2. 70000 is cut to 0x1170. A decoloration name in the
    // wrong case writes its sub-code and leaves the value bytes. Some sub-index and input type
    // pairs write nothing yet still succeed.
    const Case cases[] = {
        {"LspOffset", "-300", 1, 0, 0, "00 81 2C"},
        {"LspOffset", "300", 1, 0, 0, "00 01 2C"},
        {"TPOffsetPerline", "-32768", 1, 0, 2, "04 80 00"},
        {"FwdOffset", "65535", 1, 0, 0, "03 80 01"},
        {"Luminance", "200", 1, 0, 0, "04 00 C8"},
        {"ManualGainValue", "513", 1, 0, 0, "0A 82 01"},
        {"ROffset", "258", 0, 3, 1, "09 01 02"},
        {"ROffset", "258", 2, 3, 1, "05 01 02"},
        {"BGain", "70000", 0, 3, 1, "0E 11 70"},
        {"PumpCurrent", "1", 3, 0, 2, "0C 00 01"},
        {"V3.Decoloration", "Manual-2", 1, 0, 0, "09 00 81"},
        {"V3.Decoloration", "manual-2", 1, 0, 0, "09 00 EE"},
        {"Gain", "AutoGain", 1, 0, 0, "0A 00 EE"},
        {"Gain", "ManualGain", 1, 0, 0, "0A EE EE"},
        {"V3.ColorSpace", "QOV3.COLORSPACE.YUV", 1, 0, 2, "0D 00 01"},
        {"V3.ColorSpace", "QOV3.COLORSPACE.YUV", 1, 0, 3, "04 00 00"},
        {"V3.ColorSpace", "QOV3.COLORSPACE.YCRCB", 1, 0, 2, "0D 00 EE"},
        {"V3.ColorSpace", "QOV3.COLORSPACE.RGB", 1, 3, 2, "EE EE EE"},
        {"V3.ColorSpace", "QOV3.COLORSPACE.RGB", 1, 0, 5, "EE EE EE"},
        {"V3.3DMode", "3DMODE_FRAMEPACKING", 5, 3, 2, "0A 00 02"},
        {"V3.3DMode", "4", 5, 0, 7, "08 00 05"},
        {"V3.3DMode", "3DMODE_2D", 5, 1, 5, "EE 00 00"},
    };
    for (const Case& c : cases) {
        CubeFrame frame = MarkedFrame();
        EXPECT_TRUE(ApplyChannelValueEncoders({{c.name, c.value}}, frame, c.generation, c.subIndex, c.inputType))
            << c.name << " " << c.value;
        EXPECT_EQ(ValueBytes(frame), c.bytes) << c.name << " " << c.value;
        // Byte 15 must hold the checksum of bytes 0 to 14 as they are after the value is written.
        EXPECT_EQ(frame[15], CubeChecksum(frame.data(), 15)) << c.name << " " << c.value;
    }
}

TEST(ChannelValueEncoders, EveryChannelPropertyOfTheEnginesHasAnEncoder)
{
    for (const char* name : {"LspOffset", "FspOffset", "LwdOffset", "FwdOffset", "TPOffsetPerline", "Luminance",
             "Contrast", "Acutance", "Saturation", "Chrominance", "V3.Decoloration", "Gain", "ManualGainValue",
             "CrOffset", "ROffset", "YOffset", "GOffset", "CbOffset", "BOffset", "CrGain", "RGain", "YGain", "GGain",
             "CbGain", "BGain", "SamplingClkPhase", "PumpCurrent", "V3.ColorSpace", "V3.3DMode"}) {
        CubeFrame frame = MarkedFrame();
        // Each name is accepted with value 1 at generation 1 and input type 2.
        EXPECT_TRUE(ApplyChannelValueEncoders({{name, "1"}}, frame, 1, 0, 2)) << name;
    }
}

TEST(ChannelValueEncoders, OnlyTheFirstPairIsWrittenAndAnUnknownFirstNameIsRefused)
{
    CubeFrame frame = MarkedFrame();
    EXPECT_TRUE(ApplyChannelValueEncoders({{"LspOffset", "5"}, {"Hue", "1"}}, frame, 1, 0, 0));
    // Only the first pair is encoded, so the Hue after it is never checked.
    EXPECT_EQ(ValueBytes(frame), "00 00 05");

    frame = MarkedFrame();
    EXPECT_FALSE(ApplyChannelValueEncoders({{"Hue", "1"}, {"LspOffset", "5"}}, frame, 1, 0, 0));
    // An unknown first name fails before any byte, including the checksum, changes.
    EXPECT_EQ(frame, MarkedFrame());

    frame = MarkedFrame();
    EXPECT_TRUE(ApplyChannelValueEncoders({}, frame, 1, 0, 0));
    EXPECT_EQ(ValueBytes(frame), "EE EE EE");
    // An empty list writes no value but still refreshes the checksum.
    EXPECT_EQ(frame[15], CubeChecksum(frame.data(), 15));
}

TEST(LcdPropertyGroups, ANameFindsTheGroupOfItsPanelCommand)
{
    const std::vector<LcdPropertyGroup>& groups = LcdPropertyGroups();
    ASSERT_EQ(groups.size(), 5u);
    // Lookup returns the address of the group inside the shared table, and names must match case
    // exactly.
    EXPECT_EQ(FindLcdPropertyGroup("LCD_BLACKSCREEN_OFFSET_G"), &groups[2]);
    EXPECT_EQ(groups[2].front(), "LCD_WHITEBALANCE");
    EXPECT_EQ(FindLcdPropertyGroup("LCD_GAMMA_CUSTOM"), &groups[4]);
    EXPECT_EQ(FindLcdPropertyGroup("lcd_gamma_custom"), nullptr);
    EXPECT_EQ(FindLcdPropertyGroup("LCDSIGNAL_COLORTEMP_MODE_CUSTOM"), &groups[1]);
    EXPECT_EQ(FindLcdPropertyGroup("LCD_ANTIAGING_INTERVAL"), &groups[3]);
    EXPECT_EQ(groups[0].back(), "LCDPANEL_COLORTEMP_B");

    // The gamma group ends with the 27 points in code order.
    const LcdPropertyGroup& gamma = groups[4];
    // Three other names precede 27 gamma points, nine points each with R, G and B, so point k with
    // colour c sits at 3 + 3k + c: index 7 is the second point's G and index 17 the fifth point's
    // B.
    ASSERT_EQ(gamma.size(), 30u);
    EXPECT_EQ(gamma[3], "LCD_GAMMA_POINT0_R");
    EXPECT_EQ(gamma[7], "LCD_GAMMA_POINT31_G");
    EXPECT_EQ(gamma[17], "LCD_GAMMA_POINT127_B");
    EXPECT_EQ(gamma.back(), "LCD_GAMMA_POINT255_B");
}

TEST(LcdPropertyGroups, ThreadsThatMeetTheTablesFirstAllSeeThemWhole)
{
    std::vector<std::thread> threads;
    std::array<bool, 4> found{};
    for (size_t i = 0; i < found.size(); ++i) {
        // Each thread writes only its own element, and all joins finish before the array is read.
        threads.emplace_back([&found, i] {
            CubeFrame frame{};
            found[i] = FindLcdPropertyGroup("LCD_GAMMA_POINT255_B") != nullptr &&
                       ApplyChannelValueEncoders({{"BGain", "1"}}, frame, 1, 0, 1) &&
                       ApplyQYRLCDParamList({{"Hue", "1"}}, frame, 0);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(found, (std::array<bool, 4>{true, true, true, true}));
}

} // namespace
