/*
 * Checks the conversions between channel records and name/value pair lists. Builders turn a QOV3
 * or QYRLCD record into ordered pairs whose set depends on the protocol generation and, for HDMI
 * and SDI, the input type. Parsers read pairs back into a record, and the value-text helpers
 * translate numbers and table names. A builder given a record with no signal returns false and
 * leaves the caller's pairs untouched. Parsers apply pairs in order, so the last pair of a name
 * wins, and the video parser stops at the first gain or decoloration text it cannot read.
 */
#include "cubedrv/channels/ChannelParamLists.h"
#include "cubedrv/channels/ChannelValueNames.h"

#include <gtest/gtest.h>

namespace {

// Joins only the names with single spaces, so a test can check which pairs a builder emitted and
// in what order.
std::string Names(const CHANNEL_PARAM_LIST& list)
{
    std::string names;
    for (const auto& [name, value] : list)
        names += (names.empty() ? "" : " ") + name;
    return names;
}

// Joins the pairs as name=value with single spaces; the first pair gets no leading space because
// the string is still empty then.
std::string Pairs(const CHANNEL_PARAM_LIST& list)
{
    std::string pairs;
    for (const auto& [name, value] : list)
        pairs += (pairs.empty() ? "" : " ") + name + "=" + value;
    return pairs;
}

// Every code in this record sits in its table: gain 1 reads as ManualGain, format 2 as PAL and
// decoloration 0x81 as Manual-2, so no pair is dropped.
QOV3_VIDEO_CHANNEL_PARAM VideoRecord()
{
    QOV3_VIDEO_CHANNEL_PARAM record;
    record.offsets = {-5, 300, 0, -1};
    record.luminance = 10;
    record.contrast = 20;
    record.acutance = 30;
    record.saturation = 40;
    record.chrominance = 50;
    record.gain = 1;
    record.manualGainValue = 513;
    record.format = 2;
    record.decoloration = 0x81;
    record.lPixels = 1920;
    record.fPixels = 1080;
    record.sigIndex = 3;
    return record;
}

TEST(ChannelValueText, NumbersReadAsTheCLibraryReadsThemAndCutToTheFieldWidth)
{
    // A value too wide for the field keeps its low bits: 300 - 256 = 44 for eight bits, and 65535
    // is 0xFFFF, which as int16_t is -1.
    EXPECT_EQ(ReadChannelValue<uint8_t>("300"), 44);
    EXPECT_EQ(ReadChannelValue<int16_t>("65535"), -1);
    EXPECT_EQ(ReadChannelValue<int16_t>(" -3"), -3);
    // Text with no leading number reads as 0. Leading spaces and a plus sign are accepted and
    // trailing characters are ignored.
    EXPECT_EQ(ReadChannelValue<uint8_t>("abc"), 0);
    EXPECT_EQ(ReadChannelValue<uint16_t>("+12px"), 12);
    // Beyond 32 bits the number is clamped first, then cut.
    EXPECT_EQ(ReadChannelValue<uint16_t>("99999999999"), 0xFFFF);
    // The number clamps to the most negative 32-bit value, 0x80000000, whose low 16 bits are all
    // zero, so the cut gives 0.
    EXPECT_EQ(ReadChannelValue<uint16_t>("-99999999999"), 0);
}

TEST(ChannelValueText, TheTwoColourSpaceTablesGiveOneNameDifferentCodes)
{
    // Code 1 is YUV in the component table and RGB in the HDMI table. YCRCB has no code in the
    // component table.
    EXPECT_EQ(ChannelValueName(COMPONENT_COLOR_SPACE_VALUES, 1), "QOV3.COLORSPACE.YUV");
    EXPECT_EQ(ChannelValueName(HDMI_COLOR_SPACE_VALUES, 1), "QOV3.COLORSPACE.RGB");
    EXPECT_EQ(ChannelValueCode(COMPONENT_COLOR_SPACE_VALUES, "QOV3.COLORSPACE.YCRCB"), std::nullopt);
    EXPECT_EQ(ThreeDModeName(9), "3DMODE_SIDEBYSIDEHALF");
    // The lowercase name 3dmode_2d still yields code 5.
    EXPECT_EQ(ThreeDModeCode("3dmode_2d"), 5);
}

TEST(QOV3ParamLists, VideoListCarriesTheNewerValuesOnlyAfterGenerationZero)
{
    CHANNEL_PARAM_LIST list;
    // Generation 0 lists only twelve pairs: four offsets, five picture values, gain, manual gain
    // value and format.
    ASSERT_TRUE(BuildQOV3VideoParamList(list, 0, VideoRecord()));
    EXPECT_EQ(Pairs(list), "LspOffset=-5 FspOffset=300 LwdOffset=0 FwdOffset=-1 Luminance=10 Contrast=20 Acutance=30 "
                           "Saturation=40 Chrominance=50 Gain=ManualGain ManualGainValue=513 Format=PAL");

    list.clear();
    // After generation zero the same twelve pairs come first and four V3 pairs follow, so the
    // slice from index 12 holds exactly those four.
    ASSERT_TRUE(BuildQOV3VideoParamList(list, 2, VideoRecord()));
    ASSERT_EQ(list.size(), 16u);
    EXPECT_EQ(Pairs(CHANNEL_PARAM_LIST(list.begin() + 12, list.end())),
        "V3.Decoloration=Manual-2 V3.LPixels=1920 V3.FPixels=1080 V3.SigIndex=3");
}

TEST(QOV3ParamLists, CodesOutsideTheirTablesAreNamedUnknownOrLeftOut)
{
    QOV3_VIDEO_CHANNEL_PARAM record = VideoRecord();
    // Gain 2 and decoloration 5 have no name, so their pairs are dropped, while format 7 stays in
    // the list with an UNKNOWN TYPE value.
    record.format = 7;
    record.gain = 2;
    record.decoloration = 5;
    CHANNEL_PARAM_LIST list;
    ASSERT_TRUE(BuildQOV3VideoParamList(list, 1, record));
    EXPECT_EQ(Names(list), "LspOffset FspOffset LwdOffset FwdOffset Luminance Contrast Acutance Saturation "
                           "Chrominance ManualGainValue Format V3.LPixels V3.FPixels V3.SigIndex");
    // Index 10 is Format: the four offsets, five picture values and ManualGainValue precede it
    // once Gain is dropped.
    EXPECT_EQ(list[10].second, "UNKNOWN TYPE: 7");

    QOV3_YCRCB_CHANNEL_PARAM component;
    component.colorSpace = 9;
    list.clear();
    ASSERT_TRUE(BuildQOV3YCrCbParamList(list, 1, component));
    // Index 13 follows the four offsets and nine component values; colour space 9 is kept with an
    // UNKNOWN TYPE value, not dropped.
    EXPECT_EQ(list[13], (std::pair<std::string, std::string>("V3.ColorSpace", "UNKNOWN TYPE: 9")));
}

TEST(QOV3ParamLists, NoSignalRefusesTheListAndLeavesTheCallersPairs)
{
    // Pairs already in the list let the test see that a refused build neither clears nor appends.
    const CHANNEL_PARAM_LIST before{{"a", "1"}, {"b", "2"}};
    CHANNEL_PARAM_LIST list = before;
    QOV3_VIDEO_CHANNEL_PARAM video = VideoRecord();
    video.sigIndex = NO_SIGNAL_INDEX;
    QOV3_HDMI_CHANNEL_PARAM hdmi;
    hdmi.sigIndex = NO_SIGNAL_INDEX;
    QOV3_SDI_CHANNEL_PARAM sdi;
    sdi.sigIndex = NO_SIGNAL_INDEX;
    EXPECT_FALSE(BuildQOV3VideoParamList(list, 0, video));
    EXPECT_FALSE(BuildQOV3HDMIParamList(list, 5, 5, hdmi));
    EXPECT_FALSE(BuildQOV3SDIParamList(list, 5, 7, sdi));
    EXPECT_EQ(list, before);

    // A fresh record has a signal, so its list is built.
    EXPECT_TRUE(BuildQOV3VideoParamList(list, 0, QOV3_VIDEO_CHANNEL_PARAM{}));
    EXPECT_TRUE(BuildQOV3TimingParamList(list, 0, QOV3_DRGB_CHANNEL_PARAM{}));
}

TEST(QOV3ParamLists, EachInputListsItsPairsInOrder)
{
    // Each case holds a builder call, its generation, and the names expected after the four
    // offsets.
    struct Case {
        const char* input;
        int32_t generation;
        std::function<bool(CHANNEL_PARAM_LIST&)> build;
        const char* names;
    };
    const char* offsets = "LspOffset FspOffset LwdOffset FwdOffset ";
    const Case cases[] = {
        {"component", 0, [](auto& l) { return BuildQOV3YCrCbParamList(l, 0, {}); },
            "TPOffsetPerline CrOffset YOffset CbOffset CrGain YGain CbGain SamplingClkPhase PumpCurrent "
            "V3.LPixels V3.FPixels"},
        {"component", 1, [](auto& l) { return BuildQOV3YCrCbParamList(l, 1, {}); },
            "TPOffsetPerline CrOffset YOffset CbOffset CrGain YGain CbGain SamplingClkPhase PumpCurrent "
            "V3.ColorSpace V3.SigIndex V3.LPixels V3.FPixels"},
        {"analog RGB", 1, [](auto& l) { return BuildQOV3ARGBParamList(l, 1, {}); },
            "TPOffsetPerline ROffset GOffset BOffset RGain GGain BGain SamplingClkPhase PumpCurrent V3.SigIndex "
            "V3.LDESpAbs V3.FDESpAbs V3.LPixels V3.FPixels"},
        {"digital RGB", 0, [](auto& l) { return BuildQOV3TimingParamList(l, 0, {}); }, ""},
        {"digital RGB", 3, [](auto& l) { return BuildQOV3TimingParamList(l, 3, {}); },
            "V3.LPixels V3.FPixels V3.LDESpAbs V3.FDESpAbs V3.LTPAbsVal V3.FTPAbsVal"},
        {"HDMI", 0, [](auto& l) { return BuildQOV3HDMIParamList(l, 0, 5, {}); }, ""},
        {"HDMI", 5, [](auto& l) { return BuildQOV3HDMIParamList(l, 5, 3, {}); },
            "V3.ColorSpace V3.SigIndex V3.LPixels V3.FPixels"},
        {"SDI", 4, [](auto& l) { return BuildQOV3SDIParamList(l, 4, 7, {}); }, "V3.SigIndex V3.LPixels V3.FPixels"},
    };
    for (const Case& c : cases) {
        CHANNEL_PARAM_LIST list;
        EXPECT_TRUE(c.build(list)) << c.input;
        // Every list starts with the four offsets. Adding a space to both sides lets an empty tail
        // compare equal, as for generation 0 of digital RGB and HDMI.
        EXPECT_EQ(Names(list) + " ", offsets + std::string(c.names) + (*c.names ? " " : ""))
            << c.input << " generation " << c.generation;
    }
}

TEST(QOV3ParamLists, TheNewestEnginesCarryThe3DModeOfHdmiAndDisplayPortInputsAsANumber)
{
    QOV3_HDMI_CHANNEL_PARAM hdmi;
    hdmi.threeDMode = 3;
    CHANNEL_PARAM_LIST list;
    // Generation 5 with input type 5 ends with the 3D mode as a plain number; input type 3 at the
    // same generation leaves it out.
    ASSERT_TRUE(BuildQOV3HDMIParamList(list, 5, 5, hdmi));
    EXPECT_EQ(list.back(), (std::pair<std::string, std::string>("V3.3DMode", "3")));
    list.clear();
    ASSERT_TRUE(BuildQOV3HDMIParamList(list, 5, 3, hdmi));
    EXPECT_NE(list.back().first, "V3.3DMode");

    QOV3_SDI_CHANNEL_PARAM sdi;
    sdi.threeDMode = 4;
    list.clear();
    ASSERT_TRUE(BuildQOV3SDIParamList(list, 5, 7, sdi));
    EXPECT_EQ(list.back(), (std::pair<std::string, std::string>("V3.3DMode", "4")));
    list.clear();
    // For SDI input type 7, generation 5 carries the 3D mode and generation 4 does not.
    ASSERT_TRUE(BuildQOV3SDIParamList(list, 4, 7, sdi));
    EXPECT_NE(list.back().first, "V3.3DMode");
}

TEST(QOV3ParamLists, VideoParserStopsAtABadGainAndSkipsAnUnknownFormat)
{
    QOV3_VIDEO_CHANNEL_PARAM record;
    // Luminance 300 is stored as 44 before the unreadable gain text Manual ends the parse, so
    // Contrast keeps its default of 127.
    EXPECT_FALSE(ParseQOV3VideoParams({{"Luminance", "300"}, {"Gain", "Manual"}, {"Contrast", "9"}}, record));
    EXPECT_EQ(record.luminance, 44);
    EXPECT_EQ(record.contrast, 127);

    // Decoloration names must match case exactly, so manual-1 is refused.
    EXPECT_FALSE(ParseQOV3VideoParams({{"V3.Decoloration", "manual-1"}}, record));

    record.format = 1;
    // The format name ntsc is not in the table, so it is skipped without failing and format stays
    // 1. The later pairs still apply: Manual-3 becomes 0x82 and 65535 becomes -1 in the signed
    // offset.
    EXPECT_TRUE(ParseQOV3VideoParams({{"Format", "ntsc"}, {"Contrast", "9"}, {"Gain", "AutoGain"},
                                         {"V3.Decoloration", "Manual-3"}, {"LspOffset", "65535"}},
        record));
    EXPECT_EQ(record.format, 1);
    EXPECT_EQ(record.contrast, 9);
    EXPECT_EQ(record.gain, 0);
    EXPECT_EQ(record.decoloration, 0x82);
    EXPECT_EQ(record.offsets.lspOffset, -1);

    // The last pair of a name wins; a list that leaves no signal is refused.
    EXPECT_FALSE(ParseQOV3VideoParams({{"V3.SigIndex", "4"}, {"V3.SigIndex", "255"}}, record));
    // Only the final value of the name decides whether a signal is left.
    EXPECT_TRUE(ParseQOV3VideoParams({{"V3.SigIndex", "255"}, {"V3.SigIndex", "4"}}, record));
}

TEST(QOV3ParamLists, ColourSpacesAreReadWithTheTableOfTheirInput)
{
    QOV3_YCRCB_CHANNEL_PARAM component;
    // In the component table RGB is code 0, and gain[2] is Cb, following the Cr, Y, Cb order of
    // the gain names.
    EXPECT_TRUE(ParseQOV3YCrCbParams({{"V3.ColorSpace", "QOV3.COLORSPACE.RGB"}, {"CbGain", "900"}}, component));
    EXPECT_EQ(component.colorSpace, 0);
    EXPECT_EQ(component.levels.gain[2], 900);
    EXPECT_FALSE(ParseQOV3YCrCbParams({{"V3.ColorSpace", "QOV3.COLORSPACE.YCRCB"}}, component));

    QOV3_HDMI_CHANNEL_PARAM hdmi;
    // The HDMI colour-space parser uses its own table, where YCRCB is 2, and TOPANDBOTTOM reads as
    // 3D mode 4.
    EXPECT_TRUE(ParseQOV3ColorSpaceParams({{"V3.ColorSpace", "QOV3.COLORSPACE.YCRCB"},
                                              {"V3.3DMode", "3DMODE_TOPANDBOTTOM"}},
        hdmi));
    EXPECT_EQ(hdmi.colorSpace, 2);
    EXPECT_EQ(hdmi.threeDMode, 4);
    // A bare YUV without the QOV3.COLORSPACE prefix matches no name.
    EXPECT_FALSE(ParseQOV3ColorSpaceParams({{"V3.ColorSpace", "YUV"}}, hdmi));
}

TEST(QOV3ParamLists, TimingAndOffsetParsersNeverRefuse)
{
    QOV3_DRGB_CHANNEL_PARAM timing;
    // The text 3 is stored as 5, the same code that 3dmode_2d gives. 70000 is cut to 16 bits:
    // 70000 - 65536 = 4464.
    EXPECT_TRUE(ParseQOV3TimingParams({{"V3.3DMode", "3"}, {"V3.LTPAbsVal", "70000"}}, timing));
    EXPECT_EQ(timing.threeDMode, 5);
    EXPECT_EQ(timing.lTPAbsVal, 70000 - 65536);

    QOV3_OFFSET_CHANNEL_PARAM offsets;
    offsets.givenMask = 0x0F;
    // givenMask is rebuilt on each call, not added to: only FwdOffset is given, so the earlier
    // 0x0F becomes bit 3 alone, 8, and Luminance is ignored.
    EXPECT_TRUE(ParseQOV3OffsetParams({{"FwdOffset", "-7"}, {"Luminance", "1"}}, offsets));
    EXPECT_EQ(offsets.givenMask, 8);
    EXPECT_EQ(offsets.offsets.fwdOffset, -7);
    // LspOffset and LwdOffset set bits 0 and 2: 1 + 4 = 5.
    EXPECT_TRUE(ParseQOV3OffsetParams({{"LspOffset", "1"}, {"LwdOffset", "2"}}, offsets));
    EXPECT_EQ(offsets.givenMask, 5);
}

TEST(QYRLCDParamLists, ListsReadBackIntoTheSameRecord)
{
    // Eleven distinct values in field order show which field each pair comes from; the third and
    // fourth values never appear in the list.
    const QYRLCD_ANALOG_CHANNEL_PARAM record{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    CHANNEL_PARAM_LIST list;
    ASSERT_TRUE(BuildQYRLCDARGBParamList(list, record));
    // The analog list writes the saturation and hue fields, 8 and 9, under the names
    // SamplingClkPhase and Frequency. The parser reads those names back into the same fields.
    EXPECT_EQ(Pairs(list), "LspOffset=1 FspOffset=2 Luminance=5 Contrast=6 Acutance=7 SamplingClkPhase=8 "
                           "Frequency=9 LoopLStartOffset=10 LoopFStartOffset=11");
    QYRLCD_ANALOG_CHANNEL_PARAM readBack;
    ASSERT_TRUE(ParseQYRLCDARGBParams(list, readBack));
    EXPECT_EQ(readBack.saturation, 8);
    EXPECT_EQ(readBack.hue, 9);
    EXPECT_EQ(readBack.loopFStartOffset, 11);

    list.clear();
    // The video list stops at Hue, and the component list adds the two loop offsets after it.
    BuildQYRLCDVideoParamList(list, record);
    EXPECT_EQ(Names(list), "LspOffset FspOffset Luminance Contrast Acutance Saturation Hue");
    list.clear();
    BuildQYRLCDYCrCbParamList(list, record);
    EXPECT_EQ(Names(list), "LspOffset FspOffset Luminance Contrast Acutance Saturation Hue LoopLStartOffset "
                           "LoopFStartOffset");
    // The video parser does not know the loop offsets of the component input.
    readBack = {};
    ParseQYRLCDVideoParams(list, readBack);
    EXPECT_EQ(readBack.hue, 9);
    EXPECT_EQ(readBack.loopLStartOffset, 0);
}

TEST(QYRLCDParamLists, HdmiListEndsWithTheLevelAndItsParserMarksTheLevelGiven)
{
    CHANNEL_PARAM_LIST list;
    BuildQYRLCDDigitalParamList(list, {200, 100, 50});
    // The level pair is appended after the three digital pairs, giving one list for the HDMI
    // input; level record {0, 3} is written as HDMI_ELECLLEVEL_OPEN.
    BuildQYRLCDHDMILevelParamList(list, {0, 3});
    EXPECT_EQ(Pairs(list), "Luminance=200 Contrast=100 Acutance=50 HDMI_ELECLLEVEL=HDMI_ELECLLEVEL_OPEN");

    QYRLCD_DIGITAL_CHANNEL_PARAM digital;
    QYRLCD_HDMI_LEVEL_PARAM level;
    ASSERT_TRUE(ParseQYRLCDHDMIParams(list, digital, level));
    EXPECT_EQ(digital.luminance, 200);
    // Reading the level pair marks the level as given and stores OPEN as level 1.
    EXPECT_EQ(level.levelGiven, 1);
    EXPECT_EQ(level.level, 1);
    // The lowercase name is still accepted, and the level ends at 0.
    ASSERT_TRUE(ParseQYRLCDHDMIParams({{"HDMI_ELECLLEVEL", "hdmi_elecllevel_open"}}, digital, level));
    EXPECT_EQ(level.level, 0);
}

} // namespace
