/*
 * Checks the picture-setting writes of CProjectorQYRLCD (colour temperature, white balance, black
 * screen, anti-aging and gamma) and how their answers decode into a value plus the whole group's
 * list. Each Run method takes a map of operation codes to text and appends its frame to the
 * request it is given, so frames from calls without a clear in between pile up in order. The
 * panel's answer carries no anti-aging interval, so the value shown comes from the last interval
 * written. As the last two tests show, that value is shared by every CProjectorQYRLCD instance and
 * every thread.
 */
#include "LcdAnswers.h"
#include "cubedrv/CubeBytesText.h"
#include "cubedrv/FakeCubeDriverHost.h"
#include "cubedrv/lcd/ProjectorQYRLCD.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

class ProjectorQYRLCDPictureTest : public ::testing::Test {
protected:
    ProjectorQYRLCDPictureTest() { panel.address = 0x21; }

    bool Parse(uint32_t code, const CubeBytes& reply)
    {
        // Same sentinel reset as in the operations tests, so refusals are visible.
        value = "unset";
        values.clear();
        return panel.ParseOperationReply(0, reply, code, status, value, values);
    }

    FakeCubeDriverHost host;
    CProjectorQYRLCD panel{"01-01", 1, 1, "LX-55", {}};
    RESULT_STATUS status;
    std::string value;
    CHANNEL_PARAM_LIST values;
};

TEST_F(ProjectorQYRLCDPictureTest, ColourTemperatureSelectsAPresetOrWritesValues)
{
    CubeBytes req;
    // A preset name alone for code 24 sends byte 6 = 00 and names the preset in byte 14.
    EXPECT_TRUE(panel.RunGroupMap({{24, "LCDPANEL_COLORTEMP_MODE_9300"}}, 0, req, 1));
    EXPECT_EQ(HexBytes(req), "AA 88 00 21 13 00 00 00 00 00 00 00 00 00 02 68");
    req.clear();
    // Values 10, 20 and 30 land in bytes 7, 9 and 11, two bytes apart, as 0A, 14 and 1E.
    EXPECT_TRUE(panel.RunGroupMap({{21, "10"}, {22, "20"}, {23, "30"}}, 0, req, 0));
    EXPECT_EQ(HexBytes(req), "AA 88 00 21 13 00 01 0A 00 14 00 1E 00 01 00 A4");
    req.clear();
    // Code 99 is outside the group and is ignored, not refused. With the second argument at 1,
    // byte 4 becomes 0x93 instead of 0x13.
    EXPECT_TRUE(panel.RunGroupMap({{24, "LCDSIGNAL_COLORTEMP_MODE_CUSTOM"}, {25, "1"}, {99, "5"}}, 1, req, 1));
    EXPECT_EQ(HexBytes(req), "AA 88 00 21 93 00 01 01 00 00 00 00 00 00 03 EB");

    req.clear();
    // A preset name given to a value code is refused, and so is a lower-case preset name. Neither
    // call appends anything.
    EXPECT_FALSE(panel.RunGroupMap({{21, "LCDPANEL_COLORTEMP_MODE_5000"}}, 0, req, 0));
    EXPECT_FALSE(panel.RunGroupMap({{20, "lcdpanel_colortemp_mode_6500"}, {21, "1"}}, 0, req, 0));
    EXPECT_TRUE(req.empty());
}

TEST_F(ProjectorQYRLCDPictureTest, WhiteBalanceBlackScreenAndAntiAgingWrites)
{
    CubeBytes req;
    // Manual writes 1 into byte 7, code 32 writes into byte 8 and code 37 into byte 13. The
    // lower-case spelling on the next line is not refused: it writes 00 into byte 7, and code 34 =
    // 200 lands in byte 10 as C8.
    EXPECT_TRUE(panel.RunMap31({{31, "LCD_WHITEBALANCE_Manual"}, {32, "1"}, {37, "6"}}, 1, req));
    EXPECT_TRUE(panel.RunMap31({{31, "LCD_WHITEBALANCE_manual"}, {34, "200"}}, 0, req));
    // Byte 14 marks the fields given: code 39 alone gives 02, and codes 38 to 40 give 07.
    EXPECT_TRUE(panel.RunMap38({{39, "20"}}, 0, req));
    EXPECT_TRUE(panel.RunMap38({{38, "1"}, {39, "2"}, {40, "3"}}, 1, req));
    EXPECT_EQ(HexBytes(req), "AA 88 00 21 9A 00 01 01 01 00 00 00 00 06 00 F6 "
                             "AA 88 00 21 1A 00 01 00 00 00 C8 00 00 00 00 36 "
                             "AA 88 00 21 14 00 01 00 14 00 00 00 00 00 02 7E "
                             "AA 88 00 21 94 00 01 01 02 03 00 00 00 00 07 F5");

    req.clear();
    // OPEN writes 01 into byte 7 and the SIGNAL work mode 00 into byte 8. The second call names
    // only the OSD mode, so byte 8 = 01 and byte 7 falls to 00.
    EXPECT_TRUE(
        panel.RunMap41({{41, "LCD_ANTIAGING_OPEN"}, {42, "LCD_ANTIAGING_WORKMODE_SIGNAL"}, {43, "50"}}, 1, req));
    EXPECT_TRUE(panel.RunMap41({{42, "LCD_ANTIAGING_WORKMODE_OSD"}}, 0, req));
    EXPECT_EQ(HexBytes(req), "AA 88 00 21 A3 00 01 01 00 2C 00 00 00 00 00 24 "
                             "AA 88 00 21 23 00 01 00 01 00 00 00 00 00 00 78");

    // Panels do not report the interval: every panel's answer shows the one last written.
    CProjectorQYRLCD otherPanel{"02-03", 2, 3, "LX-55", {}};
    RESULT_STATUS otherStatus;
    std::string otherValue;
    CHANNEL_PARAM_LIST otherValues;
    // This panel was never written, yet it reports the 50 written through another panel. Its
    // answer's byte 9 = 3 does not appear as the interval.
    EXPECT_TRUE(otherPanel.ParseOperationReply(0, LcdAnswer({{7, 1}, {9, 3}}), 43, otherStatus, otherValue,
        otherValues));
    EXPECT_EQ(otherValue, "50");
    EXPECT_EQ(otherValues, (CHANNEL_PARAM_LIST{{"LCD_ANTIAGING", "LCD_ANTIAGING_OPEN"},
                               {"LCD_ANTIAGING_WORKMODE", "LCD_ANTIAGING_WORKMODE_SIGNAL"},
                               {"LCD_ANTIAGING_INTERVAL", "50"}}));
}

TEST_F(ProjectorQYRLCDPictureTest, OneGammaFrameWritesOnePoint)
{
    CubeBytes req;
    // Codes 48 to 50 are one point's three colours: byte 7 = 1 names the point, bytes 8-10 carry
    // 10, 20 and 30, and byte 14 = 07 marks all three.
    EXPECT_EQ(panel.RunGammaPointMap({{48, "10"}, {49, "20"}, {50, "30"}}, 0, req), RESULT_STATUS(0x30001, 0));
    EXPECT_EQ(HexBytes(req), "AA 88 00 21 22 00 01 01 0A 14 1E 00 00 00 07 BA");

    // Through the map dispatch; mixed points are written under the highest.
    req.clear();
    uint32_t timeout = 0;
    // Code 45 fills the first colour byte and code 71 the third, both under point 8. Byte 14 = 05
    // marks only those two. The timeout output is not checked.
    EXPECT_EQ(panel.RunOperationMap({{45, "5"}, {71, "7"}}, {0x21}, 0, req, timeout), RESULT_STATUS(0x30001, 0));
    EXPECT_EQ(HexBytes(req), "AA 88 00 21 22 00 01 08 05 00 07 00 00 00 05 8F");
    req.clear();
    // The range path for code 72 reports success but appends no frame.
    EXPECT_EQ(panel.RunRangeMap(72, {{72, "1"}}, 0, req), RESULT_STATUS(0x30001, 0));
    EXPECT_TRUE(req.empty());
}

TEST_F(ProjectorQYRLCDPictureTest, ColourTemperatureAnswersGiveValuesAndTheModeName)
{
    // Values are byte pairs read low byte first: bytes 7-8 = 34 12 give 0x1234 = 4660, bytes 11-12
    // give 65535, and byte 14 = 2 is the 9300 mode.
    const CubeBytes panelAnswer = LcdAnswer({{7, 0x34}, {8, 0x12}, {9, 1}, {11, 0xFF}, {12, 0xFF}, {14, 2}});
    EXPECT_TRUE(Parse(21, panelAnswer));
    EXPECT_EQ(value, "4660");
    EXPECT_EQ(values, (CHANNEL_PARAM_LIST{{"LCDPANEL_COLORTEMP_R", "4660"}, {"LCDPANEL_COLORTEMP_G", "1"},
                          {"LCDPANEL_COLORTEMP_B", "65535"}, {"LCDPANEL_COLORTEMP", "LCDPANEL_COLORTEMP_MODE_9300"}}));
    // Code 24 reads the same byte 14 but names it with the LCDSIGNAL prefix, while code 21's list
    // uses LCDPANEL.
    EXPECT_TRUE(Parse(24, panelAnswer));
    EXPECT_EQ(value, "LCDSIGNAL_COLORTEMP_MODE_9300");

    // Mode byte 4 has no name. Code 25 still succeeds with three entries and no mode entry, but
    // code 20 is refused.
    const CubeBytes unknownMode = LcdAnswer({{7, 5}, {14, 4}});
    EXPECT_TRUE(Parse(25, unknownMode));
    EXPECT_EQ(value, "5");
    EXPECT_EQ(values.size(), 3u);
    EXPECT_FALSE(Parse(20, unknownMode));
    EXPECT_EQ(status, RESULT_STATUS(0x30001, 0x1031));
}

TEST_F(ProjectorQYRLCDPictureTest, GroupAnswersListEveryValueOfTheGroup)
{
    // Byte 7 = 2 reads Manual, byte 8 is the red gain and byte 13 the blue offset. Code 37, with
    // byte 7 absent, reads auto.
    EXPECT_TRUE(Parse(31, LcdAnswer({{7, 2}, {8, 1}, {13, 6}})));
    EXPECT_EQ(value, "LCD_WHITEBALANCE_Manual");
    EXPECT_EQ(values, (CHANNEL_PARAM_LIST{{"LCD_WHITEBALANCE", "LCD_WHITEBALANCE_Manual"},
                          {"LCD_WHITEBALANCE_GAIN_R", "1"}, {"LCD_WHITEBALANCE_GAIN_G", "0"},
                          {"LCD_WHITEBALANCE_GAIN_B", "0"}, {"LCD_WHITEBALANCE_OFFSET_R", "0"},
                          {"LCD_WHITEBALANCE_OFFSET_G", "0"}, {"LCD_WHITEBALANCE_OFFSET_B", "6"}}));
    EXPECT_TRUE(Parse(37, LcdAnswer({{13, 6}})));
    EXPECT_EQ(value, "6");
    EXPECT_EQ(values.front().second, "LCD_WHITEBALANCE_auto");

    // Code 39 returns byte 8, the same byte that writing code 39 fills.
    EXPECT_TRUE(Parse(39, LcdAnswer({{7, 1}, {8, 2}, {9, 3}})));
    EXPECT_EQ(value, "2");
    EXPECT_EQ(values.size(), 3u);

    EXPECT_TRUE(Parse(44, LcdAnswer({{7, 1}})));
    EXPECT_EQ(value, "LCD_GAMMA_CUSTOM");
    EXPECT_TRUE(values.empty());
}

TEST_F(ProjectorQYRLCDPictureTest, GammaAnswersGiveTheAnsweredPoint)
{
    // Asked for point 1 green, the panel answered point 2: its green value is shown.
    EXPECT_TRUE(Parse(49, LcdAnswer({{7, 2}, {8, 10}, {9, 20}, {10, 30}})));
    // Byte 7 = 2 maps to the POINT63 names, and green is byte 9.
    EXPECT_EQ(value, "20");
    EXPECT_EQ(values, (CHANNEL_PARAM_LIST{{"LCD_GAMMA_POINT63_R", "10"}, {"LCD_GAMMA_POINT63_G", "20"},
                          {"LCD_GAMMA_POINT63_B", "30"}}));
    // An unknown point number in byte 7 is refused, and both outputs stay untouched.
    EXPECT_FALSE(Parse(45, LcdAnswer({{7, 9}})));
    EXPECT_EQ(value, "unset");
    EXPECT_TRUE(values.empty());

    // Code 916 has no range answer and is refused with 0x100A.
    EXPECT_EQ(panel.ParseRangeReply(916, LcdAnswer({}), value, values), RESULT_STATUS(0x30001, 0x100A));
}

TEST_F(ProjectorQYRLCDPictureTest, PanelsOnSeveralThreadsShareTheRememberedInterval)
{
    // Four threads, each with its own panel, write different intervals and parse answers fifty
    // times each. After the joins, the final read must be one of the four written values, never a
    // mix or an empty string.
    std::vector<std::thread> threads;
    for (const char* interval : {"3", "4", "5", "6"}) {
        threads.emplace_back([interval] {
            CProjectorQYRLCD threadPanel{"01-01", 1, 1, "LX-55", {}};
            for (int i = 0; i < 50; ++i) {
                CubeBytes req;
                threadPanel.RunMap41({{43, interval}}, 0, req);
                RESULT_STATUS threadStatus;
                std::string threadValue;
                CHANNEL_PARAM_LIST threadValues;
                threadPanel.ParseOperationReply(0, LcdAnswer({}), 43, threadStatus, threadValue, threadValues);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_TRUE(Parse(43, LcdAnswer({})));
    EXPECT_TRUE(value == "3" || value == "4" || value == "5" || value == "6") << value;
}

} // namespace
