/*
 * Checks how QOV3 engines ask for channel settings and read the answers. BuildChannelParamQuery
 * and BuildChannelParamListQuery make the request frames. ParseChannelParam turns an answer of
 * 16-byte frames into a name=value list by input and protocol generation. ParseChannelParamList
 * writes those values into the XML template found in the host's config folder. Parsing uses the
 * input type that SwitchInner recorded under the sub-index, so tests record before parsing and an
 * answer for another input is refused.
 */
#include "QOV3Built.h"
#include "QOV3ChannelAnswers.h"
#include "QOV3Engine.h"
#include "cubedrv/FakeCubeDriverHost.h"
#include "support/TempDir.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

namespace {

// Records the input type under the sub-index, as the SDK's inner switch does.
void Record(CProjectorQOV3& driver, uint32_t subIndex, uint32_t inputType)
{
    uint8_t sent = 0;
    CubeBytes req;
    // Only the recorded input matters here; the frame and count this switch builds are discarded.
    driver.SwitchInner(307, 0, subIndex, inputType, 0, sent, req);
}

struct PARSED {
    bool accepted = false;
    std::string list;
};

// A fresh engine per call with the input recorded first; ListText flattens the list into
// space-separated name=value text.
PARSED ParseList(int32_t generation, uint32_t subIndex, uint32_t inputType, const CubeBytes& block)
{
    const auto driver = QOV3EngineOfGeneration(generation);
    Record(*driver, subIndex, inputType);
    CHANNEL_PARAM_LIST list;
    PARSED parsed;
    parsed.accepted = driver->ParseChannelParam(inputType, static_cast<uint8_t>(subIndex), block, list);
    parsed.list = ListText(list);
    return parsed;
}

TEST(ProjectorQOV3Channel, TheChannelQueryIsOneFrameOrForAStreamInputItsOwnItem)
{
    const auto driver = QOV3EngineOfGeneration(3);
    const auto query = [&](uint32_t inputType, uint8_t subIndex) {
        return Build([&](uint8_t& sent, CubeBytes& req, uint32_t& item) {
            return driver->BuildChannelParamQuery(307, inputType, subIndex, sent, req, item);
        });
    };
    // HDMI and analog RGB are asked with one frame under item 0x6C00 whose P2 is 01 and whose P3
    // and P4 hold the sub-index and input type.
    ExpectBuilt(query(3, 0), 0x6C00, 1, "AA 88 08 00 10 00 01 00 03 00 00 00 00 00 00 4E", "HDMI");
    ExpectBuilt(query(1, 3), 0x6C00, 1, "AA 88 08 00 10 00 01 03 01 00 00 00 00 00 00 4F", "analog RGB");
    // At sub-index 10 the query is its own item 0x7120 with no frame counted; its single byte here
    // equals the input type 2.
    ExpectBuilt(query(2, 10), 0x7120, 0, "02", "stream input");
}

TEST(ProjectorQOV3Channel, ImageEnhancementQueriesAreAskedOnlyWhereTheBoardAndInputAnswerThem)
{
    struct Case {
        const char* board;
        const char* name;
        uint8_t subIndex;
        uint32_t inputType;
        const char* frame; // null: refused
    };
    // Among these cases, ImageEnhance frames (command 02) are built for FMP19 type 6, YO19 type 3
    // at sub-index 3 and YO19II type 2. OddEvenSwitch (command 06) is built for FMP19 type 7 at
    // sub-index 0. The other cases, LUZ2 and Luminance among them, are refused.
    const Case cases[] = {
        {"HN86FMP19", "ImageEnhance", 0, 6, "AA 88 08 00 02 00 00 00 06 00 00 00 00 00 00 42"},
        {"HN86YO19", "ImageEnhance", 3, 3, "AA 88 08 00 02 00 00 03 03 00 00 00 00 00 00 42"},
        {"HN86YO19II", "ImageEnhance", 0, 2, "AA 88 08 00 02 00 00 00 02 00 00 00 00 00 00 3E"},
        {"HN86YO19", "ImageEnhance", 3, 1, nullptr},
        {"HN86YO19II", "ImageEnhance", 0, 5, nullptr},
        {"HN86LUZ2", "ImageEnhance", 0, 0, nullptr},
        {"HN86FMP19", "OddEvenSwitch", 0, 7, "AA 88 08 00 06 00 00 00 07 00 00 00 00 00 00 47"},
        {"HN86YO19", "OddEvenSwitch", 0, 5, nullptr},
        {"HN86FMP19", "OddEvenSwitch", 3, 5, nullptr},
        {"HN86FMP19", "OddEvenSwitch", 0, 4, nullptr},
        {"HN86FMP19", "Luminance", 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        const auto driver = QOV3Engine(3, 7);
        // The board type is set directly, as no board-type reply is decoded on this engine.
        driver->procBoardType = c.board;
        // The request is emptied first, so a refusal leaves nothing to send.
        CubeBytes req{0xAB};
        uint8_t sent = 9;
        const bool asked = driver->BuildChannelParamListQuery(c.name, 307, c.inputType, c.subIndex, sent, req);
        const std::string name = std::string(c.board) + " " + c.name + " " + std::to_string(c.inputType);
        EXPECT_EQ(asked, c.frame != nullptr) << name;
        EXPECT_EQ(HexBytes(req), c.frame ? c.frame : "") << name;
        // A built query counts one frame; a refusal sets the count to 0 instead of leaving the
        // seed 9.
        EXPECT_EQ(sent, c.frame ? 1 : 0) << name;
    }
}

// Bytes of the colour levels as the newer engines answer them: offsets 256, 257, 258, gains 512, 513,
// 514, sampling phase 9, pump current 3.
const FrameBytes LEVELS = {{1, 8, 0x00}, {1, 9, 0x02}, {1, 10, 0x01}, {1, 11, 0x00}, {1, 12, 0x01}, {1, 13, 0x01},
    {1, 14, 0x01}, {2, 6, 0x02}, {2, 7, 0x02}, {2, 8, 0x00}, {2, 9, 0x02}, {2, 10, 0x01}, {2, 11, 0x02},
    {2, 12, 0x02}, {2, 13, 9}, {2, 14, 3}};
const char* const LEVEL_VALUES = "CrOffset=256 YOffset=257 CbOffset=258 CrGain=512 YGain=513 CbGain=514 "
                                 "SamplingClkPhase=9 PumpCurrent=3";
// The four offsets at zero, as lists begin for inputs whose answer bytes leave them unset.
const char* const NO_OFFSETS = "LspOffset=0 FspOffset=0 LwdOffset=0 FwdOffset=0";
// Pixel counts 1920 and 1080 from the byte b on in the frame k.
FrameBytes Pixels(size_t k, size_t b)
{
    // Each count is big-endian: 07 80 is 1920 and 04 38 is 1080.
    return {{k, b, 0x07}, {k, b + 1, 0x80}, {k, b + 2, 0x04}, {k, b + 3, 0x38}};
}

TEST(ProjectorQOV3Channel, EachInputDecodesItsAnswerBytesByProtocolGeneration)
{
    // Entries are {frame, byte, value} set in an answer of 16-byte frames; 81 10 reads as -272 and
    // 80 07 as -7.
    const FrameBytes videoOffsets = {{0, 9, 0x81}, {0, 10, 0x10}, {0, 11, 0x01}, {0, 12, 0x10}, {0, 13, 0x00},
        {0, 14, 0x05}, {1, 6, 0x80}, {1, 7, 0x07}};
    // 0x83 at frame 1 byte 14 marks manual gain with bit 7, and its low bits 03 with 04 at frame 2
    // byte 6 give 0x0304 = 772.
    const FrameBytes picture = {{1, 8, 10}, {1, 9, 20}, {1, 10, 30}, {1, 11, 40}, {1, 12, 50}, {1, 14, 0x83},
        {2, 6, 0x04}, {2, 7, 2}, {2, 8, 1}};
    const char* const videoPicture = "LspOffset=-272 FspOffset=272 LwdOffset=5 FwdOffset=-7 Luminance=10 Contrast=20 "
                                     "Acutance=30 Saturation=40 Chrominance=50 Gain=ManualGain ManualGainValue=772";
    // At generation 0 the pixel counts come from the three bytes 01 23 45; 837 is 0x345, the low
    // four bits of 0x23 above 0x45, and 258 comes from the rest.
    const std::string component0 = "LspOffset=1 FspOffset=0 LwdOffset=0 FwdOffset=0 TPOffsetPerline=-2 " +
                                   std::string(LEVEL_VALUES) + " V3.LPixels=258 V3.FPixels=837";
    struct Case {
        const char* name;
        int32_t generation;
        uint32_t subIndex;
        uint32_t inputType;
        size_t frames;
        FrameBytes bytes;
        std::string list;
    };
    // Generations move values: video at generation 0 reads SECAM from byte 13 of frame 1 and no V3
    // values, while generation 3 also reads pixel counts and a signal index. Digital RGB at
    // generation 0 reads only its offsets.
    const Case cases[] = {
        {"video, a frame result of 1 passes", 3, 0, 0, 3,
            videoOffsets + picture + Pixels(2, 9) + FrameBytes{{1, 4, 1}, {1, 13, 0x81}},
            std::string(videoPicture) +
                " Format=NTSC V3.Decoloration=Manual-2 V3.LPixels=1920 V3.FPixels=1080 V3.SigIndex=2"},
        {"video at generation 0 reads the format in the second frame", 0, 0, 1, 3,
            videoOffsets + picture + Pixels(2, 9) + FrameBytes{{1, 13, 3}},
            std::string(videoPicture) + " Format=SECAM"},
        {"component at generation 0, pixel counts in twelve bits", 0, 0, 2, 5,
            {{0, 10, 1}, {1, 8, 0x80}, {1, 9, 0x02}, {2, 9, 1}, {2, 10, 0}, {2, 11, 1}, {2, 12, 1}, {2, 13, 1},
                {2, 14, 2}, {3, 6, 2}, {3, 7, 0}, {3, 8, 2}, {3, 9, 1}, {3, 10, 2}, {3, 11, 2}, {3, 12, 0x01},
                {3, 13, 0x23}, {3, 14, 0x45}, {4, 7, 9}, {4, 8, 3}, {4, 4, 1}},
            component0},
        {"component", 3, 0, 2, 4, LEVELS + Pixels(3, 8) + FrameBytes{{3, 6, 0}, {3, 7, 4}},
            std::string(NO_OFFSETS) + " TPOffsetPerline=2 " + LEVEL_VALUES +
                " V3.ColorSpace=QOV3.COLORSPACE.RGB V3.SigIndex=4 V3.LPixels=1920 V3.FPixels=1080"},
        {"analog RGB", 3, 3, 1, 4,
            LEVELS + Pixels(3, 11) + FrameBytes{{3, 6, 4}, {3, 7, 0}, {3, 8, 16}, {3, 9, 0}, {3, 10, 32}},
            std::string(NO_OFFSETS) +
                " TPOffsetPerline=2 ROffset=256 GOffset=257 BOffset=258 RGain=512 GGain=513 BGain=514 "
                "SamplingClkPhase=9 PumpCurrent=3 V3.SigIndex=4 V3.LDESpAbs=16 V3.FDESpAbs=32 V3.LPixels=1920 "
                "V3.FPixels=1080"},
        {"digital RGB", 3, 3, 0, 3,
            Pixels(1, 8) + FrameBytes{{1, 12, 0}, {1, 13, 16}, {1, 14, 1}, {2, 6, 0}, {2, 7, 0x08}, {2, 8, 0x98},
                               {2, 9, 0x04}, {2, 10, 0x65}},
            std::string(NO_OFFSETS) +
                " V3.LPixels=1920 V3.FPixels=1080 V3.LDESpAbs=16 V3.FDESpAbs=256 V3.LTPAbsVal=2200 "
                "V3.FTPAbsVal=1125"},
        {"digital RGB at generation 0 has its offsets only", 0, 3, 3, 2,
            Pixels(1, 8) + FrameBytes{{1, 6, 0x80}, {1, 7, 5}},
            "LspOffset=0 FspOffset=0 LwdOffset=0 FwdOffset=-5"},
        {"HDMI with its 3D mode at generation 5", 5, 0, 5, 2,
            Pixels(1, 10) + FrameBytes{{1, 8, 2}, {1, 9, 1}, {1, 14, 3}},
            std::string(NO_OFFSETS) +
                " V3.ColorSpace=QOV3.COLORSPACE.YCRCB V3.SigIndex=1 V3.LPixels=1920 V3.FPixels=1080 V3.3DMode=3"},
        {"SDI reads its signal at generation 0 too", 0, 0, 4, 2, Pixels(1, 10) + FrameBytes{{1, 9, 3}, {1, 14, 3}},
            std::string(NO_OFFSETS) + " V3.SigIndex=3 V3.LPixels=1920 V3.FPixels=1080"},
        {"SDI with its 3D mode at generation 5", 5, 0, 7, 2, Pixels(1, 10) + FrameBytes{{1, 9, 3}, {1, 14, 3}},
            std::string(NO_OFFSETS) + " V3.SigIndex=3 V3.LPixels=1920 V3.FPixels=1080 V3.3DMode=3"},
    };
    for (const Case& c : cases) {
        const PARSED parsed = ParseList(c.generation, c.subIndex, c.inputType, ChannelAnswer(c.frames, c.bytes));
        EXPECT_TRUE(parsed.accepted) << c.name;
        EXPECT_EQ(parsed.list, c.list) << c.name;
    }
    // The sign of an offset is bit 7 of its first byte.
    EXPECT_EQ(ParseList(3, 0, 0, ChannelAnswer(3, {{0, 9, 0x01}, {0, 10, 0x10}})).list.substr(0, 14), "LspOffset=272 ");
}

TEST(ProjectorQOV3Channel, AnAnswerOfTheWrongSizeOrWithARefusedFrameIsNotRead)
{
    const auto shortened = [](CubeBytes block) {
        block.pop_back();
        return block;
    };
    struct Case {
        const char* name;
        int32_t generation;
        uint32_t subIndex;
        uint32_t inputType;
        CubeBytes block;
    };
    // Each input accepts only its exact length: three frames for video, four for component after
    // generation 0 and five at it. A frame result in byte 4 it may not carry is refused (video
    // allows 1 in frame 1 only), as is a wrong frame count in byte 6 of frame 0. A refusal leaves
    // the list empty.
    const Case cases[] = {
        {"video of 47 bytes", 3, 0, 0, shortened(ChannelAnswer(3))},
        {"video of 64 bytes", 3, 0, 0, ChannelAnswer(4)},
        {"video, third frame reports 1", 3, 0, 0, ChannelAnswer(3, {{2, 4, 1}})},
        {"video, second frame reports 2", 3, 0, 0, ChannelAnswer(3, {{1, 4, 2}})},
        {"video, two frames counted", 3, 0, 0, ChannelAnswer(3, {{0, 6, 2}})},
        {"component of generation 0 length", 3, 0, 2, ChannelAnswer(5)},
        {"component of later length at generation 0", 0, 0, 2, ChannelAnswer(4)},
        {"component, fourth frame reports 2", 0, 0, 2, ChannelAnswer(5, {{3, 4, 2}})},
        {"component, four frames counted at generation 0", 0, 0, 2, ChannelAnswer(5, {{0, 6, 4}})},
        {"digital RGB, third frame reports 1", 3, 3, 2, ChannelAnswer(3, {{2, 4, 1}})},
        {"HDMI of 48 bytes", 3, 0, 3, ChannelAnswer(3)},
        {"stream offsets have no list", 3, 10, 1, CubeBytes(8, 0)},
        {"no record for sub-index 1", 3, 1, 0, ChannelAnswer(3)},
    };
    for (const Case& c : cases) {
        const PARSED parsed = ParseList(c.generation, c.subIndex, c.inputType, c.block);
        EXPECT_FALSE(parsed.accepted) << c.name;
        EXPECT_EQ(parsed.list, "") << c.name;
    }
}

class ProjectorQOV3DocumentTest : public ::testing::Test {
protected:
    // Templates are written to this temporary folder and the driver finds them through the host's
    // configFolder.
    ProjectorQOV3DocumentTest() { host.configFolder = folder.Folder(); }

    // A template whose root names the file, with items for the given property names and the
    // image-enhancement radio group.
    void Template(const std::string& fileName, std::initializer_list<const char*> items)
    {
        std::string text = "<CubeChannelPropertyDesp file=\"" + fileName + "\"><param>";
        for (const char* item : items)
            text += std::string("<item oid=\"") + item + "\" ui=\"edit\"/>";
        // The ImageEnhance radio group is always present, so its value can be read even when no
        // item names it.
        text += "</param><radiogroup><group oid=\"ImageEnhance\"/></radiogroup></CubeChannelPropertyDesp>";
        WriteFileBytes(folder.File(fileName), text);
    }

    // The value of the item (or radio group) with that oid, or "absent".
    static std::string Value(const std::string& document, const char* oid)
    {
        pugi::xml_document parsed;
        if (!parsed.load_string(document.c_str()))
            return "not a document: " + document;
        // Takes the first element of any name carrying that oid, so items and the radio group are
        // read alike.
        const pugi::xpath_node node = parsed.select_node((std::string("//*[@oid='") + oid + "']").c_str());
        const pugi::xml_attribute value = node.node().attribute("value");
        return value ? value.as_string() : "absent";
    }

    TempDir folder;
    FakeCubeDriverHost host;
};

TEST_F(ProjectorQOV3DocumentTest, AnotherInputThanTheRecordedOneIsRefusedBeforeAnyTemplateIsRead)
{
    Template("CubeChannelProperty_YCRCB.xml", {"CrOffset"});
    const auto driver = QOV3EngineOfGeneration(3);
    const CubeBytes component = ChannelAnswer(4, LEVELS);
    std::string document = "before";
    // Refused first with nothing recorded, then with input 0 recorded; the document keeps its
    // prior text and the list stays empty.
    EXPECT_FALSE(driver->ParseChannelParamList(2, 0, component, {}, document)) << "nothing recorded";
    Record(*driver, 0, 0);
    EXPECT_FALSE(driver->ParseChannelParamList(2, 0, component, {}, document));
    CHANNEL_PARAM_LIST list;
    EXPECT_FALSE(driver->ParseChannelParam(2, 0, component, list));
    EXPECT_EQ(document, "before");
    EXPECT_TRUE(list.empty());

    Record(*driver, 0, 2);
    ASSERT_TRUE(driver->ParseChannelParamList(2, 0, component, {}, document));
    EXPECT_EQ(Value(document, "CrOffset"), "256");
}

TEST_F(ProjectorQOV3DocumentTest, TheImageEnhancementAnswersThatCanBeReadFillTheDocument)
{
    Template("CubeChannelProperty_Video.xml", {"LspOffset", "ImageOptimize_Defrogging", "ImageOptimize_Sharpen"});
    Template("CubeChannelProperty_DP_4K3D.xml", {"V3.SigIndex", "ImageOptimize_Sharpen", "OddEvenSwitch"});
    // A one-frame answer with the result in byte 4 and the given bytes copied from byte 9 on.
    const auto frame = [](uint8_t result, std::initializer_list<uint8_t> from9) {
        CubeBytes block = ChannelAnswer(1, {{0, 4, result}});
        std::copy(from9.begin(), from9.end(), block.begin() + 9);
        return block;
    };

    const auto video = QOV3EngineOfGeneration(3);
    Record(*video, 0, 0);
    // Mode byte 2 reads as Defrog, with the Defrogging and Sharpen levels 6 and 7 from bytes 11
    // and 12; the odd/even answer has no item in the video template.
    const CubeAnswerMap answers = {{"ImageEnhance", frame(1, {2, 5, 6, 7})}, {"OddEvenSwitch", frame(2, {1})}};
    std::string document;
    ASSERT_TRUE(video->ParseChannelParamList(0, 0, ChannelAnswer(3, {{0, 9, 0x81}, {0, 10, 0x10}}), answers, document));
    EXPECT_EQ(Value(document, "LspOffset"), "-272");
    EXPECT_EQ(Value(document, "ImageOptimize_Defrogging"), "6");
    EXPECT_EQ(Value(document, "ImageOptimize_Sharpen"), "7");
    EXPECT_EQ(Value(document, "ImageEnhance"), "Defrog");

    // A refused or cut "ImageEnhance" answer is left out; the odd/even answer alone still counts.
    const auto sdi = QOV3EngineOfGeneration(5);
    Record(*sdi, 0, 7);
    const CubeBytes signal = ChannelAnswer(2, {{1, 9, 4}});
    // A refusing result, a 15-byte block and an empty block are each left out, so the mode reads
    // as all-off with level 0; the same document string is overwritten on each pass.
    for (const CubeBytes& refused : {frame(2, {3, 0, 0, 9}), CubeBytes(15, 0), CubeBytes{}}) {
        const CubeAnswerMap oddEven = {{"ImageEnhance", refused}, {"OddEvenSwitch", frame(0, {1})}};
        ASSERT_TRUE(sdi->ParseChannelParamList(7, 0, signal, oddEven, document));
        EXPECT_EQ(Value(document, "V3.SigIndex"), "absent") << "the SDI document shows no signal index";
        EXPECT_EQ(Value(document, "ImageOptimize_Sharpen"), "0");
        // Value 1 in the odd/even answer reads as Even.
        EXPECT_EQ(Value(document, "OddEvenSwitch"), "QOV3.4K3D.Even");
        EXPECT_EQ(Value(document, "ImageEnhance"), "ImageOptimize_closeAll");
    }
}

TEST_F(ProjectorQOV3DocumentTest, AStreamInputShowsTheFourOffsetsOfItsAnswer)
{
    Template("CubeChannelProperty_DRGB.xml", {"LspOffset", "FspOffset", "LwdOffset", "FwdOffset"});
    const auto driver = QOV3EngineOfGeneration(3);
    Record(*driver, 10, 1);
    std::string document;
    // Eight bytes as four 16-bit little-endian values in LspOffset, FspOffset, LwdOffset,
    // FwdOffset order, read unsigned: FB FF shows as 65531 and 2C 01 as 300.
    ASSERT_TRUE(driver->ParseChannelParamList(1, 10, {0xFB, 0xFF, 0x07, 0x00, 0x00, 0x00, 0x2C, 0x01}, {}, document));
    EXPECT_EQ(Value(document, "LspOffset"), "65531");
    EXPECT_EQ(Value(document, "FspOffset"), "7");
    EXPECT_EQ(Value(document, "LwdOffset"), "0");
    EXPECT_EQ(Value(document, "FwdOffset"), "300");

    std::string untouched = "before";
    // Seven bytes are refused and the document keeps its prior text.
    EXPECT_FALSE(driver->ParseChannelParamList(1, 10, {0xFB, 0xFF, 0x07, 0x00, 0x00, 0x00, 0x2C}, {}, untouched));
    EXPECT_EQ(untouched, "before");
}

} // namespace
