/*
 * Checks CProjectorQYRLCD's input and channel handling: switching and closing inputs, opening
 * windows, loop and synchronise frames, and the stepwise query, decoding and loading of per-input
 * channel values. The panel keeps state between calls in two maps. inputChannelMap holds input
 * types, recorded by SwitchInner under the sub-index. loopMap is consulted by window source.
 * Opening windows, switching loops and decoding channel answers are refused until the entry they
 * need is recorded. Closing reads DEFAULT_CHANNEL from the fake host's configuration, and document
 * decoding reads a property file from the host's configuration folder.
 */
#include "LcdAnswers.h"
#include "cubedrv/CubeBytesText.h"
#include "cubedrv/FakeCubeDriverHost.h"
#include "cubedrv/lcd/ProjectorQYRLCD.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Panel (1, 1) of a wall, address 0x21.
class ProjectorQYRLCDTest : public ::testing::Test {
protected:
    ProjectorQYRLCDTest() { panel.address = 0x21; }

    std::string Switch(uint32_t subIndex, uint32_t inputType, bool& answer)
    {
        // The 0xEE filler shows that SwitchInner replaces the request: both a sent frame and an
        // empty result come back without it.
        CubeBytes req{0xEE};
        uint8_t sent = 0;
        answer = panel.SwitchInner(0x21, 7, subIndex, inputType, 0, sent, req);
        // sent must be 1 exactly when a frame was produced.
        EXPECT_EQ(sent, req.empty() ? 0 : 1);
        return HexBytes(req);
    }

    std::string Close(bool all)
    {
        CubeBytes req;
        uint8_t sent = 0;
        uint32_t extra = 0;
        EXPECT_TRUE(all ? panel.CloseAllWindows(0x21, sent, req, extra) : panel.CloseWindow(0x21, 4, sent, req, extra));
        EXPECT_EQ(sent, 1);
        return HexBytes(req);
    }

    FakeCubeDriverHost host;
    CProjectorQYRLCD panel{"01-01", 1, 1, "LX-55", {}};
};

TEST_F(ProjectorQYRLCDTest, FullScreenSwitchIsSentOncePerSubIndex)
{
    bool answer = false;
    // The first switch of sub-index 2 to type 5 sends 0x85 in byte 7 and records 2 in loopMap
    // under 0x80. The repeat sends nothing but still succeeds.
    EXPECT_EQ(Switch(2, 5, answer), "AA 88 00 21 15 00 01 85 01 01 01 01 00 00 00 F2");
    EXPECT_TRUE(answer);
    EXPECT_EQ(Switch(2, 5, answer), "");
    EXPECT_TRUE(answer);
    EXPECT_EQ(panel.loopMap.at(0x80), 2u);

    // Sub-index 0 sends no frame here but records type 8, and the loopMap entry from sub-index 2
    // is kept.
    EXPECT_EQ(Switch(0, 8, answer), "");
    EXPECT_TRUE(answer);
    EXPECT_EQ(panel.inputChannelMap.at(0), 8u);
    EXPECT_EQ(panel.loopMap.at(0x80), 2u);

    // Another sub-index switches again, even to the same input type.
    EXPECT_EQ(Switch(1, 5, answer), "AA 88 00 21 15 00 01 85 01 01 01 01 00 00 00 F2");
}

TEST_F(ProjectorQYRLCDTest, ClosingShowsTheConfiguredDefaultChannel)
{
    // HDMI writes 05 into byte 7, no setting writes 07 and NDECOLLATOR writes 09. The lower-case
    // spelling falls back to 07, as if unset. Closing all windows sends 0x95 instead of 0x15 in
    // byte 4.
    host.config["DEFAULT_CHANNEL"] = "DEFAULT_CHANNEL_HDMI";
    EXPECT_EQ(Close(false), "AA 88 00 21 15 00 01 05 01 01 01 01 00 00 00 72");
    host.config.erase("DEFAULT_CHANNEL");
    EXPECT_EQ(Close(false), "AA 88 00 21 15 00 01 07 01 01 01 01 00 00 00 74");
    EXPECT_EQ(Close(true), "AA 88 00 21 95 00 01 07 01 01 01 01 00 00 00 F4");
    host.config["DEFAULT_CHANNEL"] = "DEFAULT_CHANNEL_NDECOLLATOR";
    EXPECT_EQ(Close(false), "AA 88 00 21 15 00 01 09 01 01 01 01 00 00 00 76");
    host.config["DEFAULT_CHANNEL"] = "default_channel_hdmi";
    EXPECT_EQ(Close(false), "AA 88 00 21 15 00 01 07 01 01 01 01 00 00 00 74");
}

TEST_F(ProjectorQYRLCDTest, WindowsAndLoopInputsNeedTheirInputRecorded)
{
    CUBE_DRIVER_WND_RECORD window;
    window.source = 6;
    window.placement = {2, 3, 7, 9};
    CubeBytes req;
    uint8_t sent = 0;
    uint32_t extra = 0;
    // Refused while loopMap has no entry for source 6. After loopMap[6] = 1 it is still refused,
    // until inputChannelMap holds key 1.
    EXPECT_FALSE(panel.OpenWindow(0x21, window, sent, req, extra));
    panel.loopMap[6] = 1;
    EXPECT_FALSE(panel.OpenWindow(0x21, window, sent, req, extra));
    // A failed open adds no entry to loopMap.
    EXPECT_FALSE(panel.loopMap.contains(0));
    panel.inputChannelMap[1] = 3;
    // Recorded type 3 appears as 0x83 in byte 7.
    ASSERT_TRUE(panel.OpenWindow(0x21, window, sent, req, extra));
    EXPECT_EQ(sent, 1);
    // Bytes 8 to 11 carry the second, fourth, first and third placement values.
    EXPECT_EQ(HexBytes(req), "AA 88 00 21 15 00 01 83 03 09 02 07 00 00 00 01");

    // A source above 255 is found by its own key, its input by the key of its low byte; nothing is created.
    window.source = 0x106;
    panel.loopMap[0x106] = 0;
    req.clear();
    ASSERT_TRUE(panel.OpenWindow(0x21, window, sent, req, extra));
    EXPECT_EQ(req[7], 0x83);
    panel.loopMap.erase(6);
    EXPECT_FALSE(panel.OpenWindow(0x21, window, sent, req, extra));
    EXPECT_FALSE(panel.loopMap.contains(6));

    req.clear();
    sent = 0;
    // SwitchLoop is refused until inputChannelMap has key 4. Once it is there, 99 in place of 0
    // still succeeds.
    EXPECT_FALSE(panel.SwitchLoop(0x21, 0, 4, sent, req, extra));
    panel.inputChannelMap[4] = 4;
    ASSERT_TRUE(panel.SwitchLoop(0x21, 99, 4, sent, req, extra));
    EXPECT_EQ(HexBytes(req), "AA 88 00 21 0D 00 01 04 00 00 00 00 00 00 00 65");
    EXPECT_EQ(sent, 1);
}

TEST_F(ProjectorQYRLCDTest, SynchronizeAndLoopConfigurationFrames)
{
    CubeBytes req;
    uint8_t sent = 0;
    // Synchronise sends 0x98 when its last argument is 1 and 0x18 when it is 0. The loop
    // configuration frame is appended after it, with 5 in byte 7.
    ASSERT_TRUE(panel.BuildSynchronize(0x21, 3, -1, 1, sent, req));
    EXPECT_EQ(sent, 1);
    ASSERT_TRUE(panel.BuildLoopConfiguration(5, req));
    EXPECT_EQ(HexBytes(req), "AA 88 00 21 98 00 03 00 00 00 00 00 00 00 00 EE "
                             "AA 88 00 21 12 00 01 05 00 00 00 00 00 00 00 6B");
    req.clear();
    panel.BuildSynchronize(0x21, 3, -1, 0, sent, req);
    EXPECT_EQ(req[4], 0x18);
}

TEST_F(ProjectorQYRLCDTest, ChannelValuesAreAskedInSteps)
{
    CubeBytes req;
    uint8_t sent = 0;
    uint32_t extra = 0;
    // The four steps append four frames while sent stays 1. The first two carry 41 (0x29) in byte
    // 7, and the last two carry no argument.
    panel.BuildChannelParamQuery(0x21, 41, 0, sent, req, extra);
    panel.BuildChannelQueryStep(0x21, 41, sent, req);
    panel.BuildChannelQueryStep2(0x21, sent, req);
    panel.BuildChannelQueryStep3(0x21, sent, req);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(HexBytes(req), "AA 88 00 21 1C 00 00 29 00 00 00 00 00 00 00 98 "
                             "AA 88 00 21 1B 00 00 29 00 00 00 00 00 00 00 97 "
                             "AA 88 00 21 10 00 00 00 00 00 00 00 00 00 00 63 "
                             "AA 88 00 21 27 00 00 00 00 00 00 00 00 00 00 7A");
}

TEST_F(ProjectorQYRLCDTest, AnswersDecodeIntoTheListOfTheRecordedInput)
{
    // Picture answer bytes 8-12 are the five picture values, offset bytes 8-9 the two offsets, and
    // loop bytes 7-8 the loop offsets. In the list, offsets come before picture values.
    const CubeBytes picture = LcdAnswer({{8, 50}, {9, 60}, {10, 70}, {11, 80}, {12, 90}});
    const CubeBytes offsets = LcdAnswer({{8, 5}, {9, 6}, {10, 7}, {11, 8}});
    const CubeBytes loop = LcdAnswer({{7, 11}, {8, 12}});
    CHANNEL_PARAM_LIST list;

    // Nothing recorded, or another input recorded: refused.
    EXPECT_FALSE(panel.ParseChannelParam(41, 0, JoinAnswers({picture, offsets}), list));
    // For type 41, recorded type 25 is refused and recorded type 9 is accepted.
    panel.inputChannelMap[0] = 25;
    EXPECT_FALSE(panel.ParseChannelParam(41, 0, JoinAnswers({picture, offsets}), list));
    panel.inputChannelMap[0] = 9;
    ASSERT_TRUE(panel.ParseChannelParam(41, 0, JoinAnswers({picture, offsets}), list));
    EXPECT_EQ(list, (CHANNEL_PARAM_LIST{{"LspOffset", "5"}, {"FspOffset", "6"}, {"Luminance", "50"},
                        {"Contrast", "60"}, {"Acutance", "70"}, {"Saturation", "80"}, {"Hue", "90"}}));

    panel.inputChannelMap[0] = 3;
    list.clear();
    // Type 3 needs the third loop frame. A missing frame, a nonzero second argument or a nonzero
    // third argument each refuse the answer. LoopFStartOffset takes byte 8 = 12.
    EXPECT_FALSE(panel.ParseChannelParam(3, 0, JoinAnswers({picture, offsets}), list));
    EXPECT_FALSE(panel.ParseChannelParam(3, 0, JoinAnswers({picture, offsets, LcdAnswer({}, 2)}), list));
    EXPECT_FALSE(panel.ParseChannelParam(3, 0, JoinAnswers({picture, offsets, LcdAnswer({}, 0, 0x08)}), list));
    ASSERT_TRUE(panel.ParseChannelParam(3, 0, JoinAnswers({picture, offsets, loop}), list));
    EXPECT_EQ(list.back(), (std::pair<std::string, std::string>("LoopFStartOffset", "12")));

    panel.inputChannelMap[0] = 5;
    list.clear();
    // Type 5 decodes three picture values and reads the second frame's bytes 6-7 = 1,1 as
    // HDMI_ELECLLEVEL_OPEN.
    ASSERT_TRUE(panel.ParseChannelParam(5, 0, JoinAnswers({LcdAnswer({{8, 1}, {9, 2}, {10, 3}}),
                                                  LcdAnswer({{6, 1}, {7, 1}})}), list));
    EXPECT_EQ(list, (CHANNEL_PARAM_LIST{{"Luminance", "1"}, {"Contrast", "2"}, {"Acutance", "3"},
                        {"HDMI_ELECLLEVEL", "HDMI_ELECLLEVEL_OPEN"}}));

    // The SDK asks a single step for type 9, which is not enough to decode it.
    panel.inputChannelMap[0] = 9;
    // Types 9 and 7 with one frame are refused.
    EXPECT_FALSE(panel.ParseChannelParam(9, 0, picture, list));
    panel.inputChannelMap[0] = 7;
    EXPECT_FALSE(panel.ParseChannelParam(7, 0, picture, list));
}

TEST_F(ProjectorQYRLCDTest, AnswersDecodeIntoTheDocumentOfTheInput)
{
    TempDir folder;
    // The property file names Contrast only, so answer byte 9 = 77 fills its value attribute. The
    // document string is replaced whole, and with type 8 recorded the call is refused.
    host.configFolder = folder.Folder();
    WriteFileBytes(folder.File("CubeChannelProperty_DRGB_HDMI_LOOP_QYR.xml"),
        "<CubeChannelPropertyDesp><param><item oid=\"Contrast\"/></param></CubeChannelPropertyDesp>");
    panel.inputChannelMap[0] = 6;
    std::string document = "before";
    ASSERT_TRUE(panel.ParseChannelParamList(6, 0, LcdAnswer({{9, 77}}), {}, document));
    EXPECT_EQ(document, "<CubeChannelPropertyDesp><param><item oid=\"Contrast\" value=\"77\"/></param>"
                        "</CubeChannelPropertyDesp>");
    panel.inputChannelMap[0] = 8;
    EXPECT_FALSE(panel.ParseChannelParamList(6, 0, LcdAnswer({{9, 77}}), {}, document));
}

TEST_F(ProjectorQYRLCDTest, LoadingAListWritesTheFramesOfItsInput)
{
    const CHANNEL_PARAM_LIST component{{"LspOffset", "5"}, {"FspOffset", "6"}, {"Luminance", "50"},
        {"Contrast", "60"}, {"Acutance", "70"}, {"Saturation", "80"}, {"Hue", "90"}, {"LoopLStartOffset", "11"},
        {"LoopFStartOffset", "12"}};
    // The filler bytes and count 9 show that LoadChannelParam replaces both. Type 3 yields three
    // frames: picture 50-90 (0x32-0x5A) with byte 14 = 7F, offsets 5 and 6 with 0F, and loop
    // offsets 11 and 12.
    CubeBytes req{0xEE, 0xEE};
    uint8_t count = 9;
    uint32_t extra = 0;
    ASSERT_TRUE(panel.LoadChannelParam(0x21, 3, 0, component, count, req, extra));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(HexBytes(req), "AA 88 00 21 1C 00 01 03 32 3C 46 50 5A 00 7F 50 "
                             "AA 88 00 21 1B 00 01 03 05 06 00 00 00 00 0F 8C "
                             "AA 88 00 21 10 00 01 0B 0C 00 00 00 00 00 00 7B");

    const CHANNEL_PARAM_LIST digital{{"Luminance", "1"}, {"Contrast", "2"}, {"Acutance", "3"},
        {"HDMI_ELECLLEVEL", "HDMI_ELECLLEVEL_OPEN"}};
    // Type 6 yields one frame. Type 5 adds a 0x27 frame with 01 for OPEN, and type 57 yields two
    // frames.
    ASSERT_TRUE(panel.LoadChannelParam(0x21, 6, 0, digital, count, req, extra));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(HexBytes(req), "AA 88 00 21 1C 00 01 06 01 02 03 00 00 00 1F 9B");
    ASSERT_TRUE(panel.LoadChannelParam(0x21, 5, 0, digital, count, req, extra));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(HexBytes(req), "AA 88 00 21 1C 00 01 05 01 02 03 00 00 00 1F 9A "
                             "AA 88 00 21 27 00 01 01 00 00 00 00 00 00 00 7C");
    ASSERT_TRUE(panel.LoadChannelParam(0x21, 57, 0, component, count, req, extra));
    EXPECT_EQ(count, 2);

    count = 9;
    // Types 9 and 7 are refused, and count keeps its 9.
    EXPECT_FALSE(panel.LoadChannelParam(0x21, 9, 0, component, count, req, extra));
    EXPECT_FALSE(panel.LoadChannelParam(0x21, 7, 0, component, count, req, extra));
    EXPECT_EQ(count, 9);
}

TEST_F(ProjectorQYRLCDTest, SettingValuesWritesOneFrameOrTheAutomaticWhiteBalance)
{
    CubeBytes req;
    uint8_t sent = 0;
    uint32_t extra = 0;
    // An empty list is refused. Contrast alone puts 200 into byte 9 as C8, with byte 14 = 08.
    EXPECT_FALSE(panel.SetChannelParam(0x21, 3, 0, {}, sent, req, extra));
    ASSERT_TRUE(panel.SetChannelParam(0x21, 3, 0, {{"Contrast", "200"}}, sent, req, extra));
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(HexBytes(req), "AA 88 00 21 1C 00 01 03 00 C8 00 00 00 00 08 43");

    req.clear();
    // Any AutoWhiteBalance entry sends only the 0x1A frame, and the Contrast entry is dropped.
    ASSERT_TRUE(panel.SetChannelParam(0x21, 3, 0, {{"AutoWhiteBalance", ""}, {"Contrast", "1"}}, sent, req, extra));
    EXPECT_EQ(HexBytes(req), "AA 88 00 21 1A 00 01 00 00 00 00 00 00 00 00 6E");

    // An unknown name such as Gain refuses the whole list. The call also empties req, dropping the
    // frame left by the previous call.
    EXPECT_FALSE(panel.SetChannelParam(0x21, 3, 0, {{"Contrast", "1"}, {"Gain", "1"}}, sent, req, extra));
    EXPECT_TRUE(req.empty());
}

} // namespace
