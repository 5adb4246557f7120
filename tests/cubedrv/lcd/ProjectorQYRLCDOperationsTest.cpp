/*
 * Checks how CProjectorQYRLCD turns operation codes into fixed-length frames and decodes the
 * panel's answers into one value plus a list of named values. The fixture gives the panel address
 * 0x21 and registers two models with the fake host, so that answers naming a model by number have
 * something to match. Writes are checked row by row through ExpectOperationRows, and queries
 * through BuildOperationQuery. Answers are built with LcdAnswer, joined with JoinAnswers when one
 * operation needs several frames, and decoded through the Parse helper. Parse resets its outputs
 * first, so a refused answer can be told apart from one that decoded.
 */
#include "LcdAnswers.h"
#include "cubedrv/CubeBytesText.h"
#include "cubedrv/FakeCubeDriverHost.h"
#include "cubedrv/OperationRows.h"
#include "cubedrv/lcd/ProjectorQYRLCD.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

namespace {

class ProjectorQYRLCDOperationsTest : public ::testing::Test {
protected:
    ProjectorQYRLCDOperationsTest()
    {
        // Every expected frame below carries this address in its fourth byte, so changing it
        // changes every expected string in the file.
        panel.address = 0x21;
        // Answers are matched against these model numbers: code 19 with byte 7 = 3 reads back
        // LX-55, while answers naming 4, the model of another type, are refused with 0x1029 below.
        host.models.push_back({"LX-55", "LCD", 3});
        host.models.push_back({"WX-3", "WUD", 4});
    }

    // The decoded value of one code, its status and the listed values.
    bool Parse(uint32_t code, const CubeBytes& reply)
    {
        // The sentinel and the cleared list show that a refused answer writes nothing to either
        // output.
        value = "unset";
        values.clear();
        // The first argument is 0 in every call here. The return value says whether the answer was
        // accepted, and status is set in both cases.
        return panel.ParseOperationReply(0, reply, code, status, value, values);
    }

    FakeCubeDriverHost host;
    FakeClock clock;
    // Panel (1, 1) of model LX-55. Its address is set in the constructor body, after this member
    // is built.
    CProjectorQYRLCD panel{"01-01", 1, 1, "LX-55", {}};
    RESULT_STATUS status;
    std::string value;
    CHANNEL_PARAM_LIST values;
};

TEST_F(ProjectorQYRLCDOperationsTest, WritesBuildThePanelsFramesAndRefuseUnknownNames)
{
    // Each row gives the code, the value text, a flag, the expected frame and the expected status
    // detail; an empty frame goes with a nonzero detail. The last byte of each frame is the low
    // byte of the sum of the fifteen before it: AA+88+00+21+03 = 0x156 gives 56 for ON. Case
    // matters for some codes only: code 18 takes a lower-case pattern name, but codes 17 and 19
    // refuse the lower-case spelling.
    const OPERATION_ROW rows[] = {
        {0, "ON", 0, "AA 88 00 21 03 00 00 00 00 00 00 00 00 00 00 56", 0},
        {0, "OFF", 1, "AA 88 00 21 83 00 01 00 00 00 00 00 00 00 00 D7", 0},
        {12, "3", 0, "AA 88 00 21 05 00 01 03 00 00 00 00 00 00 00 5C", 0},
        {13, "260", 0, "AA 88 00 21 16 00 01 04 00 00 00 00 00 00 00 6E", 0},
        {14, "44", 1, "AA 88 00 21 9F 00 01 2C 00 00 00 00 00 00 00 1F", 0},
        {17, "OSDMENU_EXIT", 0, "AA 88 00 21 17 00 01 15 00 00 00 00 00 00 00 80", 0},
        {17, "OSDMENU_EXIT", 1, "AA 88 00 21 17 00 01 15 00 00 00 00 00 00 00 80", 0},
        {17, "osdmenu_exit", 0, "", 0x1034},
        {17, "VIRTUALKEY_UP", 0, "", 0x1034},
        {18, "qov.desktop.red", 0, "AA 88 00 21 08 00 01 02 00 00 00 00 00 00 00 5E", 0},
        {18, "QOV.Desktop.DRGB", 0, "", 0x1010},
        {19, "QK7140", 0, "AA 88 00 21 07 00 01 00 00 00 00 00 00 00 00 5B", 0},
        {19, "qk7140", 0, "", 0x1030},
        {30, "7", 0, "AA 88 00 21 8E 00 01 07 00 00 00 00 00 00 00 E9", 0},
        {916, "7", 0, "AA 88 00 21 0E 00 01 07 00 00 00 00 00 00 00 69", 0},
        {44, "LCD_GAMMA_DEFAULT", 0, "AA 88 00 21 21 00 01 00 00 00 00 00 00 00 00 75", 0},
        {44, "LCD_GAMMA_CUSTOM", 1, "AA 88 00 21 A1 00 01 01 00 00 00 00 00 00 00 F6", 0},
        {72, "9", 0, "AA 88 00 21 26 00 01 09 00 00 00 00 00 00 00 83", 0},
        {73, "9", 1, "AA 88 00 21 A6 00 00 09 00 00 00 00 00 00 00 02", 0},
        {1001, "1", 0, "", 0x1025},
    };
    ExpectOperationRows(panel, rows);
}

TEST_F(ProjectorQYRLCDOperationsTest, EachQueryReadsItsCommand)
{
    struct Case {
        uint32_t code;
        const char* bytes;
    };
    // Some codes share one command and differ only in a later byte. Codes 21 and 27 both send 0x13
    // and differ in byte 13 (01 against 00). Codes 50 and 71 both send 0x22, with byte 7 = 1 and
    // 8.
    const Case cases[] = {
        {0, "AA 88 00 21 19 00 00 00 00 00 00 00 00 00 00 6C"},
        {12, "AA 88 00 21 05 00 00 00 00 00 00 00 00 00 00 58"},
        {13, "AA 88 00 21 16 00 00 00 00 00 00 00 00 00 00 69"},
        {18, "AA 88 00 21 08 00 00 00 00 00 00 00 00 00 00 5B"},
        {305, "AA 88 00 21 07 00 00 00 00 00 00 00 00 00 00 5A"},
        {21, "AA 88 00 21 13 00 00 00 00 00 00 00 00 01 04 6B"},
        {27, "AA 88 00 21 13 00 00 00 00 00 00 00 00 00 04 6A"},
        {30, "AA 88 00 21 0E 00 00 00 00 00 00 00 00 00 00 61"},
        {33, "AA 88 00 21 1A 00 00 00 00 00 00 00 00 00 00 6D"},
        {40, "AA 88 00 21 14 00 00 00 00 00 00 00 00 00 00 67"},
        {43, "AA 88 00 21 23 00 00 00 00 00 00 00 00 00 00 76"},
        {44, "AA 88 00 21 21 00 00 00 00 00 00 00 00 00 00 74"},
        {50, "AA 88 00 21 22 00 00 01 00 00 00 00 00 00 00 76"},
        {71, "AA 88 00 21 22 00 00 08 00 00 00 00 00 00 00 7D"},
        {104, "AA 88 00 21 06 00 00 00 00 00 00 00 00 00 00 59"},
        {803, "AA 88 00 21 0A 00 00 00 00 00 00 00 00 00 00 5D"},
        {712, "AA 88 00 21 0B 00 00 00 00 00 00 00 00 00 00 5E"},
        {905, "AA 88 00 21 24 00 00 00 00 00 00 00 00 00 00 77"},
        {908, "AA 88 00 21 0C 00 00 00 00 00 00 00 00 00 00 5F"},
        {915, "AA 88 00 21 25 00 00 00 00 00 00 00 00 00 00 78"},
    };
    for (const Case& c : cases) {
        CubeBytes req;
        // The streamed code labels any failing case, since all share one loop.
        EXPECT_EQ(panel.BuildOperationQuery(c.code, {0x21}, 0, req), RESULT_STATUS(0x30001, 0)) << c.code;
        EXPECT_EQ(HexBytes(req), c.bytes) << c.code;
    }
    CubeBytes req;
    // Code 28 has no range query: it is refused with 0x1024 and nothing is appended to the
    // request.
    EXPECT_EQ(panel.BuildRangeQuery(28, {0x21}, 0, req), RESULT_STATUS(0x30001, 0x1024));
    EXPECT_TRUE(req.empty());
}

TEST_F(ProjectorQYRLCDOperationsTest, AnswersAreCheckedBeforeAnyValueIsRead)
{
    // A nonzero third LcdAnswer argument is refused with 0x2004. Value keeps its sentinel, so this
    // check comes before byte 7 is read.
    EXPECT_FALSE(Parse(0, LcdAnswer({{7, 1}}, 0, 0x08)));
    EXPECT_EQ(status, RESULT_STATUS(0x30001, 0x2004));
    EXPECT_EQ(value, "unset");
    // A nonzero second argument fails with 0x30006 and carries that number, 3, as the detail. Code
    // 902 behaves the same way and leaves its list empty.
    EXPECT_FALSE(Parse(0, LcdAnswer({}, 3)));
    EXPECT_EQ(status, RESULT_STATUS(0x30006, 3));
    EXPECT_EQ(value, "unset");
    EXPECT_FALSE(Parse(902, LcdAnswer({}, 3)));
    EXPECT_EQ(status, RESULT_STATUS(0x30006, 3));
    EXPECT_TRUE(values.empty());

    // For power, byte 7 = 1 reads OFF and 2 reads ON. A success still reports 0x30006, with detail
    // 0.
    EXPECT_TRUE(Parse(0, LcdAnswer({{7, 1}})));
    EXPECT_EQ(value, "OFF");
    EXPECT_EQ(status, RESULT_STATUS(0x30006, 0));
    EXPECT_TRUE(Parse(0, LcdAnswer({{7, 2}})));
    EXPECT_EQ(value, "ON");
}

TEST_F(ProjectorQYRLCDOperationsTest, SingleValuesTestPatternsAndModels)
{
    // Plain numeric codes return byte 7 as decimal text, so 200 gives "200".
    EXPECT_TRUE(Parse(12, LcdAnswer({{7, 200}})));
    EXPECT_EQ(value, "200");
    EXPECT_TRUE(Parse(13, LcdAnswer({{7, 4}})));
    EXPECT_EQ(value, "4");
    EXPECT_TRUE(Parse(908, LcdAnswer({{7, 9}})));
    EXPECT_EQ(value, "9");
    // Code 18 maps byte 7 to a pattern name, and 9 gives CHECKER. 10 is past the known names and
    // is refused with 0x1010, the same detail that writing an unknown pattern name gets.
    EXPECT_TRUE(Parse(18, LcdAnswer({{7, 9}})));
    EXPECT_EQ(value, "QOV.Desktop.CHECKER");
    EXPECT_FALSE(Parse(18, LcdAnswer({{7, 10}})));
    EXPECT_EQ(status, RESULT_STATUS(0x30001, 0x1010));

    EXPECT_TRUE(Parse(19, LcdAnswer({{7, 3}})));
    EXPECT_EQ(value, "LX-55");
    // Code 304 refuses model 4 and stores no board type, so a failed answer leaves hardwareInfo
    // unchanged.
    EXPECT_FALSE(Parse(304, LcdAnswer({{7, 4}})));
    EXPECT_EQ(status, RESULT_STATUS(0x30001, 0x1029));
    EXPECT_FALSE(panel.hardwareInfo.contains("BoardType_Cube"));
    // Code 305 reads byte 7 = 0 as QK7140, the same name that code 19 writes as 00. As a side
    // effect, it records the name in hardwareInfo.
    EXPECT_TRUE(Parse(305, LcdAnswer({{7, 0}})));
    EXPECT_EQ(value, "QK7140");
    EXPECT_EQ(panel.hardwareInfo.at("BoardType_Cube"), "QK7140");
}

TEST_F(ProjectorQYRLCDOperationsTest, VersionAnswersNeedAllThreeFrames)
{
    // Frame one: bytes 7-9 give two-digit hex (1A 0B C0 gives 1a.0b.c0), and bytes 10-12 give
    // 2.03.04. Frame two: bytes 7-9 give the FPGA version and bytes 10-12 the PCB text. Frame
    // three: bytes 6-9 give HN86, and the X after the zero in byte 10 is not shown.
    const CubeBytes versions = JoinAnswers({LcdAnswer({{7, 0x1A}, {8, 0x0B}, {9, 0xC0}, {10, 2}, {11, 3}, {12, 4}}),
        LcdAnswer({{7, 5}, {8, 6}, {9, 7}, {10, 'A'}, {11, '1'}, {12, 'c'}}),
        LcdAnswer({{6, 'H'}, {7, 'N'}, {8, '8'}, {9, '6'}, {10, 0}, {11, 'X'}})});
    EXPECT_TRUE(Parse(105, versions));
    EXPECT_EQ(value, "A1c");
    EXPECT_EQ(values, (CHANNEL_PARAM_LIST{{"softwareVersion_MainMCU", "1a.0b.c0"},
                          {"softwareVersion_PW338", "2.03.04"}, {"softwareVersion_FPGA", "5.06.07"},
                          {"BoardType_Proc", "HN86"}, {"softwareVersion_PCB", "A1c"}}));
    EXPECT_TRUE(Parse(302, versions));
    EXPECT_EQ(value, "HN86");

    // The first 32 bytes hold two of the three frames. They are refused with 0x2002 before value
    // is written.
    EXPECT_FALSE(Parse(101, CubeBytes(versions.begin(), versions.begin() + 32)));
    EXPECT_EQ(status, RESULT_STATUS(0x30001, 0x2002));
    EXPECT_EQ(value, "unset");

    // In panel info, byte 7 of frame one is the model number and byte 8 the backlight. The running
    // time is frame three's bytes 7-9 read low byte first: 0x10 + 0x27*256 + 0x01*65536 = 75536.
    const CubeBytes panelInfo = JoinAnswers({LcdAnswer({{7, 3}, {8, 80}, {9, 1}, {10, 2}, {11, 3}, {12, 4}}),
        LcdAnswer({{7, 0x10}, {8, 0}, {9, 1}, {10, 'P'}, {11, 'C'}, {12, 'B'}}),
        LcdAnswer({{7, 0x10}, {8, 0x27}, {9, 0x01}})});
    EXPECT_TRUE(Parse(909, panelInfo));
    EXPECT_EQ(value, "LX-55");
    EXPECT_EQ(values, (CHANNEL_PARAM_LIST{{"OSD_MCUVer", "1.02.03"}, {"OSD_PW338Ver", "4.00.00"},
                          {"OSD_FPGAVer", "10.00.01"}, {"OSD_PCBVer", "PCB"}, {"OSD_PanelSel", "LX-55"},
                          {"OSD_Backlight", "80"}, {"OSD_RunningTime", "75536"}}));
    EXPECT_TRUE(Parse(914, panelInfo));
    EXPECT_EQ(value, "75536");
    EXPECT_FALSE(Parse(910, CubeBytes(panelInfo.begin(), panelInfo.begin() + 32)));
    EXPECT_EQ(status, RESULT_STATUS(0x30001, 0x2002));
    // Setting frame one's model byte to 4 makes the whole answer refused, as code 304 was.
    CubeBytes otherModel = panelInfo;
    otherModel[7] = 4;
    EXPECT_FALSE(Parse(910, otherModel));
    EXPECT_EQ(status, RESULT_STATUS(0x30001, 0x1029));
}

TEST_F(ProjectorQYRLCDOperationsTest, StatusAnswersNameEveryCondition)
{
    // Byte 9 = 0x10 reads as all NORMAL. Bytes 11-13 give 0x012710 = 75536 hours, and byte 7 =
    // 0x1A gives 26 followed by the Celsius sign.
    const CubeBytes normal = LcdAnswer({{7, 0x1A}, {8, 0x00}, {9, 0x10}, {11, 0x10}, {12, 0x27}, {13, 0x01}});
    EXPECT_TRUE(Parse(907, normal));
    EXPECT_EQ(value, "75536H");
    EXPECT_EQ(values, (CHANNEL_PARAM_LIST{{"FanSatus", "NORMAL"}, {"PW338CommStatus", "NORMAL"},
                          {"FPGACommStatus", "NORMAL"}, {"TemperatureSatus_ROOM", "NORMAL"}, {"WorkTime", "75536H"},
                          {"TemperatureValue_ROOM", "26\xE2\x84\x83"}}));

    // With 0x00, only the first condition turns UNNORMAL. With 0xF0, the first stays NORMAL and
    // the second and third turn UNNORMAL.
    EXPECT_TRUE(Parse(904, LcdAnswer({{9, 0x00}})));
    EXPECT_EQ(value, "UNNORMAL");
    EXPECT_EQ(values[1].second + values[2].second + values[3].second, "NORMALNORMALNORMAL");
    EXPECT_TRUE(Parse(903, LcdAnswer({{9, 0xF0}})));
    EXPECT_EQ(value, "UNNORMAL");
    EXPECT_EQ(values[0].second + values[1].second + values[2].second, "NORMALUNNORMALUNNORMAL");
}

TEST_F(ProjectorQYRLCDOperationsTest, TemperatureAnswerAlwaysListsTheDigitDisplay)
{
    // Code 917 shows byte 13 = 2 as DigitTube_Status_2. With byte 13 = 9, code 405 still lists
    // DigitTube, but with an empty value. Byte 8 = 0x1E is 30 degrees and byte 10 = 5 is 5 hours.
    EXPECT_TRUE(Parse(917, LcdAnswer({{8, 0x1E}, {10, 5}, {13, 2}})));
    EXPECT_EQ(value, "DigitTube_Status_2.");
    EXPECT_TRUE(Parse(405, LcdAnswer({{8, 0x1E}, {10, 5}, {13, 9}})));
    EXPECT_EQ(value, "30\xE2\x84\x83");
    EXPECT_EQ(values, (CHANNEL_PARAM_LIST{{"Temperature_Room", "30\xE2\x84\x83"}, {"WorkTime_Engine", "5H"},
                          {"DigitTube", ""}}));
}

TEST_F(ProjectorQYRLCDOperationsTest, FanAnswerGivesStatesAndSpeedsOfFourFans)
{
    // Byte 6 = 0x05 sets bits 0 and 2, so fans 1 and 3 are NORMAL and fans 2 and 4 UNNORMAL.
    // Speeds are byte pairs read low byte first, times 60: bytes 7-8 give 50*60 = 3000, bytes 9-10
    // give 0x0445*60 = 65580, and bytes 13-14 give 65535*60 = 3932100.
    const CubeBytes fans = LcdAnswer({{6, 0x05}, {7, 50}, {9, 0x45}, {10, 0x04}, {13, 0xFF}, {14, 0xFF}});
    EXPECT_TRUE(Parse(606, fans));
    EXPECT_EQ(value, "UNNORMAL");
    EXPECT_EQ(values, (CHANNEL_PARAM_LIST{{"FanStatus_System1", "NORMAL"}, {"FanStatus_System2", "UNNORMAL"},
                          {"FanStatus_System3", "NORMAL"}, {"FanStatus_System4", "UNNORMAL"},
                          {"FanSpeed_System1", "3000R/MIN"}, {"FanSpeed_System2", "65580R/MIN"},
                          {"FanSpeed_System3", "0R/MIN"}, {"FanSpeed_System4", "3932100R/MIN"}}));
    EXPECT_TRUE(Parse(709, fans));
    EXPECT_EQ(value, "3000R/MIN");

    // One trailing byte means the reply is no longer whole frames, and it is refused with 0x2002,
    // like a missing frame.
    CubeBytes longer = fans;
    longer.push_back(0);
    EXPECT_FALSE(Parse(605, longer));
    EXPECT_EQ(status, RESULT_STATUS(0x30001, 0x2002));
}

} // namespace
