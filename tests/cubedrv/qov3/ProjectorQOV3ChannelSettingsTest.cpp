/*
 * Checks the request bytes that QOV3 engines of several protocol generations append for a channel
 * parameter list. SetChannelParam writes one 16-byte frame chosen by the first name it can encode.
 * LoadChannelParam writes a run of load frames whose P1 is the frame index and P3 the frame count.
 * The input at sub-index 10 takes its four offsets as a separate item under either call. Write
 * seeds the request with AB and the count with 0xFF, so each case sees what was appended and
 * whether the count was touched.
 */
#include "QOV3Engine.h"
#include "cubedrv/CubeBytesText.h"
#include "cubedrv/frames/CubeFrame.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// What an operation appended after the caller's byte AB, or none when it answered false.
struct WRITTEN {
    // Set only when the call answered true, so an accepted call that appended nothing reads as ""
    // while a refusal reads as no value.
    std::optional<std::string> bytes;
    uint32_t itemCode = 0;
    // -1 when the call left the 0xFF seed in place.
    int sent = -1;
};

// Runs one driver call against seeded outputs and reports what it changed; a false answer must
// also leave the request one byte long.
template <class OPERATION>
WRITTEN Write(OPERATION operation)
{
    CubeBytes req{0xAB};
    uint8_t sent = 0xFF;
    uint32_t itemCode = 0;
    WRITTEN written;
    const bool handled = operation(sent, req, itemCode);
    // A call that cleared or rewrote the request would fail here, so operations must append.
    EXPECT_EQ(req.front(), 0xAB) << "the caller's bytes stay";
    const std::string bytes = HexBytes(CubeBytes(req.begin() + 1, req.end()));
    if (handled)
        written.bytes = bytes;
    else
        EXPECT_EQ(bytes, "") << "a refusal appends nothing";
    written.itemCode = itemCode;
    written.sent = sent == 0xFF ? -1 : sent;
    return written;
}

// Each call gets a fresh engine, so nothing recorded by one case reaches the next.
WRITTEN Set(int32_t generation, uint8_t subIndex, uint32_t inputType, const CHANNEL_PARAM_LIST& params)
{
    const auto driver = QOV3EngineOfGeneration(generation);
    return Write([&](uint8_t& sent, CubeBytes& req, uint32_t& item) {
        return driver->SetChannelParam(307, inputType, subIndex, params, sent, req, item);
    });
}

WRITTEN Load(int32_t generation, uint8_t subIndex, uint32_t inputType, const CHANNEL_PARAM_LIST& params)
{
    const auto driver = QOV3EngineOfGeneration(generation);
    return Write([&](uint8_t& sent, CubeBytes& req, uint32_t& item) {
        return driver->LoadChannelParam(307, inputType, subIndex, params, sent, req, item);
    });
}

// Load frames with these P1 to P10, as text.
std::string LoadFrames(std::initializer_list<CubeFrameParams> frames)
{
    CubeBytes bytes;
    for (const CubeFrameParams& params : frames)
        AppendCubeFrame(bytes, BuildCubeFrame(0x08, 0, 0x10, params));
    return HexBytes(bytes);
}

// P1 to P10 of frame k of a request.
CubeFrameParams ParamsOf(const std::string& hex, size_t frame)
{
    CubeFrameParams params{};
    for (size_t i = 0; i < params.size(); ++i)
        params[i] = static_cast<uint8_t>(std::stoi(hex.substr((frame * 16 + 5 + i) * 3, 2), nullptr, 16));
    return params;
}

// A list written to an input, with the bytes expected (none: refused).
struct CHANNEL_CASE {
    const char* name;
    int32_t generation;
    uint8_t subIndex;
    uint32_t inputType;
    CHANNEL_PARAM_LIST params;
    std::optional<std::string> bytes;
};

// Each load appends its frames, counts them and names the transparent-serial item.
void ExpectLoads(std::initializer_list<CHANNEL_CASE> cases)
{
    for (const CHANNEL_CASE& c : cases) {
        const WRITTEN written = Load(c.generation, c.subIndex, c.inputType, c.params);
        EXPECT_EQ(written.bytes, c.bytes) << c.name;
        // A frame is 47 hex characters plus a separating space, so n frames give 48n - 1
        // characters and (48n - 1 + 1) / 48 = n.
        EXPECT_EQ(written.sent, static_cast<int>(c.bytes.value_or("").size() + 1) / 48) << c.name;
        EXPECT_EQ(written.itemCode, 0x6C00u) << c.name;
    }
}

TEST(ProjectorQOV3ChannelSettings, OneSettingIsOneFrameChosenByTheFirstName)
{
    // In the first case -300 goes out as 81 2C, the magnitude 0x12C big-endian with bit 7 of its
    // high byte as sign. A level given alone also sets its mode byte (03 for Sharpen), while a
    // level after another pair leaves mode 00. An unknown mode name refuses the list even after a
    // level.
    const CHANNEL_CASE cases[] = {
        {"a value frame", 3, 0, 0, {{"LspOffset", "-300"}}, "AA 88 08 00 11 00 00 00 00 00 81 2C 00 00 00 F8"},
        {"a colour level keeps its older sub-code at generation 0", 0, 3, 1, {{"ROffset", "258"}},
            "AA 88 08 00 11 00 00 03 01 09 01 02 00 00 00 5B"},
        {"a level alone selects its mode", 3, 0, 0, {{"ImageOptimize_Sharpen", "7"}},
            "AA 88 08 00 02 00 01 00 00 03 07 00 00 00 00 47"},
        {"a mode and its level", 3, 0, 0, {{"ImageEnhance", "Defrog"}, {"ImageOptimize_Defrogging", "4"}},
            "AA 88 08 00 02 00 01 00 00 02 04 00 00 00 00 43"},
        {"a level among other pairs leaves the mode", 3, 0, 0, {{"ImageOptimize_Defrogging", "4"}, {"Luminance", "9"}},
            "AA 88 08 00 02 00 01 00 00 00 04 00 00 00 00 41"},
        {"all optimisation off", 3, 3, 3, {{"ImageEnhance", "ImageOptimize_closeAll"}},
            "AA 88 08 00 02 00 01 03 03 00 00 00 00 00 00 43"},
        {"odd/even: even", 3, 0, 0, {{"OddEvenSwitch", "QOV3.4K3D.Even"}},
            "AA 88 08 00 06 00 01 00 00 01 00 00 00 00 00 42"},
        {"odd/even: odd", 3, 0, 5, {{"OddEvenSwitch", "QOV3.4K3D.Odd"}},
            "AA 88 08 00 06 00 01 00 05 00 00 00 00 00 00 46"},
        {"automatic white balance", 3, 3, 1, {{"AutoWhiteBalance", ""}},
            "AA 88 08 00 13 00 03 01 00 00 00 00 00 00 00 51"},
        {"an image-enhance mode without a name", 3, 0, 0, {{"ImageEnhance", "Blur"}}, std::nullopt},
        {"a mode refused after a level", 3, 0, 0, {{"ImageOptimize_Sharpen", "7"}, {"ImageEnhance", "Blur"}},
            std::nullopt},
        {"a name without an encoder", 3, 0, 0, {{"Hue", "3"}, {"Luminance", "3"}}, std::nullopt},
        {"an empty list", 3, 0, 0, {}, std::nullopt},
    };
    // Each accepted set here sends one frame under item 0x6C00; refusals are checked only for
    // bytes, Write having checked that nothing was appended.
    for (const CHANNEL_CASE& c : cases) {
        const WRITTEN written = Set(c.generation, c.subIndex, c.inputType, c.params);
        EXPECT_EQ(written.bytes, c.bytes) << c.name;
        if (c.bytes) {
            EXPECT_EQ(written.sent, 1) << c.name;
            EXPECT_EQ(written.itemCode, 0x6C00u) << c.name;
        }
    }
}

TEST(ProjectorQOV3ChannelSettings, AStreamInputTakesItsOffsetsInOneItem)
{
    struct Case {
        const char* name;
        CHANNEL_PARAM_LIST params;
        std::optional<std::string> payload;
    };
    // The payload is 01, then a byte set by the first offset named (02 for LwdOffset, 01 for
    // FspOffset, 64 for FwdOffset). After it come FspOffset, FwdOffset, LspOffset and LwdOffset as
    // 16-bit little-endian values, -5 becoming FB FF.
    const Case cases[] = {
        {"the first given selects", {{"LwdOffset", "-5"}, {"FwdOffset", "7"}}, "01 02 00 00 07 00 00 00 FB FF"},
        {"all four", {{"FwdOffset", "4"}, {"LspOffset", "1"}, {"LwdOffset", "3"}, {"FspOffset", "2"}},
            "01 64 02 00 04 00 01 00 03 00"},
        {"one", {{"FspOffset", "300"}}, "01 01 2C 01 00 00 00 00 00 00"},
        {"none given loads nothing", {{"Luminance", "3"}}, ""},
        {"an empty list", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Load and set must give identical results for this input.
        for (const auto& [operation, written] :
            {std::pair{"load", Load(3, 10, 1, c.params)}, std::pair{"set", Set(3, 10, 1, c.params)}}) {
            const std::string name = std::string(operation) + ": " + c.name;
            EXPECT_EQ(written.bytes, c.payload) << name;
            EXPECT_EQ(written.sent, -1) << name << ": the count is not changed";
            // The item code is named only when bytes were appended; the accepted list without
            // offsets leaves it 0.
            EXPECT_EQ(written.itemCode, c.payload && !c.payload->empty() ? 0x7122u : 0u) << name;
        }
    }
}

TEST(ProjectorQOV3ChannelLoad, LaterGenerationsPackTheValuesThatDifferFromTheEnginesOwn)
{
    // These values are packed in the order given and run across frames: FspOffset 300 splits as 01
    // in P10 of frame 0 and 2C in P2 of frame 1.
    const CHANNEL_PARAM_LIST offsetsAndLine = {{"LspOffset", "-5"}, {"FspOffset", "300"}, {"LwdOffset", "1"},
        {"FwdOffset", "2"}, {"TPOffsetPerline", "3"}, {"SamplingClkPhase", "17"}};
    CHANNEL_PARAM_LIST withPump = offsetsAndLine;
    // PumpCurrent adds a thirteenth byte; P3 rises to 3, a third frame holding only its index
    // follows, and P6 turns from 0x48 to 0x58.
    withPump.emplace_back("PumpCurrent", "4");
    ExpectLoads({
        {"a video input at its engine's values sends its signal only", 3, 0, 0, {{"V3.SigIndex", "5"}},
            "AA 88 08 00 10 00 00 01 00 00 08 00 05 00 00 58"},
        {"a component stream of 12 bytes", 3, 0, 2, offsetsAndLine,
            LoadFrames({{0, 0, 2, 0, 2, 0x48, 0x1F, 0x80, 0x05, 0x01}, {1, 0x2C, 0, 1, 0, 2, 0, 3, 17, 0}})},
        {"a component stream of 13 bytes", 3, 0, 2, withPump,
            LoadFrames({{0, 0, 3, 0, 2, 0x58, 0x1F, 0x80, 0x05, 0x01}, {1, 0x2C, 0, 1, 0, 2, 0, 3, 17, 4}, {2, 0}})},
        {"a colour level and a colour space", 5, 0, 2, {{"YGain", "825"}, {"V3.ColorSpace", "QOV3.COLORSPACE.RGB"}},
            LoadFrames({{0, 0, 2, 0, 2, 0x62, 0, 0x03, 0x39, 0}, {1, 0}})},
        {"analog RGB", 1, 3, 1, {{"BOffset", "0"}, {"V3.LDESpAbs", "258"}, {"V3.SigIndex", "1"}},
            LoadFrames({{0, 0, 2, 3, 1, 0xE0, 0x80, 0, 0, 1}, {1, 1, 2, 0, 0}})},
        {"a manual gain of 0 still sends the gain pair", 3, 0, 1, {{"Gain", "ManualGain"}, {"Luminance", "128"}},
            LoadFrames({{0, 0, 2, 0, 1, 0x0C, 0x10, 0x80, 0x80, 0}, {1, 0}})},
        {"digital RGB with its 3D mode", 3, 3, 2, {{"V3.3DMode", "3DMODE_FRAMEPACKING"}, {"V3.FTPAbsVal", "1125"}},
            LoadFrames({{0, 0, 3, 3, 2, 0x07, 0xF0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0x04, 0x65}, {2, 2}})},
        {"HDMI with its 3D mode", 4, 0, 5,
            {{"V3.ColorSpace", "QOV3.COLORSPACE.YUV"}, {"V3.3DMode", "3DMODE_FRAMEPACKING"}},
            LoadFrames({{0, 0, 1, 0, 5, 0x01, 0x30, 0, 0, 2}})},
        {"SDI takes the stream at generation 0 too", 0, 0, 7,
            {{"V3.SigIndex", "2"}, {"V3.3DMode", "3DMODE_TOPANDBOTTOM"}},
            LoadFrames({{0, 0, 1, 0, 7, 0x01, 0x20, 2, 4, 0}})},
    });
}

TEST(ProjectorQOV3ChannelLoad, Generation0SendsFixedFramesPerInput)
{
    // At generation 0 each value has a fixed place. In the video case LwdOffset 258 splits as 01
    // in P10 of frame 0 and 02 in P2 of frame 1, and ManualGainValue 564 (0x234) goes out as 82 34
    // with bit 7 of its high byte set. HDMI writes 3 in P5 and digital RGB writes 0, whatever the
    // recorded type, and V3.LPixels is not sent.
    ExpectLoads({
        {"video", 0, 0, 1,
            {{"LspOffset", "-1"}, {"LwdOffset", "258"}, {"FwdOffset", "3"}, {"Luminance", "1"}, {"Contrast", "2"},
                {"Acutance", "3"}, {"Saturation", "4"}, {"Chrominance", "5"}, {"Format", "PAL"}, {"Gain", "ManualGain"},
                {"ManualGainValue", "564"}},
            LoadFrames({{0, 0, 3, 0, 1, 0x80, 1, 0, 0, 1}, {1, 2, 0, 3, 1, 2, 3, 4, 5, 2}, {2, 0x82, 0x34}})},
        {"HDMI", 0, 0, 3, {{"LspOffset", "-5"}, {"FwdOffset", "300"}},
            LoadFrames({{0, 0, 2, 0, 3, 0x80, 5, 0, 0, 0}, {1, 0, 1, 0x2C}})},
        {"HDMI whatever its type", 0, 0, 5, {{"LspOffset", "-5"}}, LoadFrames({{0, 0, 2, 0, 3, 0x80, 5}, {1}})},
        {"digital RGB", 0, 3, 2, {{"LspOffset", "-5"}, {"V3.LPixels", "1920"}},
            LoadFrames({{0, 0, 2, 3, 0, 0x80, 5}, {1}})},
        {"digital RGB whatever its type", 0, 3, 0, {}, LoadFrames({{0, 0, 2, 3, 0}, {1}})},
    });
}

TEST(ProjectorQOV3ChannelLoad, Generation0ColourLevelFramesRepeatSomeBytesOfTheFrameBefore)
{
    const CHANNEL_PARAM_LIST params = {{"LspOffset", "1"}, {"FspOffset", "2"}, {"LwdOffset", "3"},
        {"FwdOffset", "-4"}, {"TPOffsetPerline", "5"}, {"ROffset", "258"}, {"GOffset", "772"}, {"BOffset", "1286"},
        {"RGain", "1800"}, {"GGain", "2314"}, {"BGain", "2828"}, {"SamplingClkPhase", "13"}, {"PumpCurrent", "14"}};
    // Each 16-bit level goes big-endian: ROffset 258 as 01 02 in P6 and P7 of frame 2, RGain 1800
    // as 07 08 in P3 and P4 of frame 3.
    const WRITTEN written = Load(0, 3, 1, params);
    ASSERT_TRUE(written.bytes);
    EXPECT_EQ(*written.bytes, LoadFrames({{0, 0, 5, 3, 1, 0, 1, 0, 2, 0}, {1, 3, 0x80, 4, 0, 5},
                                  {2, 3, 0x80, 4, 0, 1, 2, 3, 4, 5}, {3, 6, 7, 8, 9, 10, 11, 12, 4, 5},
                                  {4, 6, 7, 13, 14}}));
    EXPECT_EQ(written.sent, 5);
    const std::string& frames = *written.bytes;
    // Indices count from P1 at 0, so p = 1 to 4 checks P2 to P5.
    for (size_t p = 1; p <= 4; ++p)
        EXPECT_EQ(ParamsOf(frames, 2)[p], ParamsOf(frames, 1)[p]) << "frame 2 repeats P" << p + 1;
    for (size_t p = 8; p <= 9; ++p)
        EXPECT_EQ(ParamsOf(frames, 3)[p], ParamsOf(frames, 2)[p]) << "frame 3 repeats P" << p + 1;
    for (size_t p = 1; p <= 2; ++p)
        EXPECT_EQ(ParamsOf(frames, 4)[p], ParamsOf(frames, 3)[p]) << "frame 4 repeats P" << p + 1;

    // The component input loads the same frames under its own names.
    const CHANNEL_PARAM_LIST component = {{"CrOffset", "258"}, {"CbGain", "2828"}};
    // Only two levels are given, yet frames 2 to 4 carry other nonzero bytes such as 03 FF, so
    // unlisted levels are not sent as zero here.
    EXPECT_EQ(Load(0, 0, 2, component).bytes,
        LoadFrames({{0, 0, 5, 0, 2}, {1}, {2, 0, 0, 0, 0, 1, 2, 0x03, 0xFF, 0x03},
            {3, 0xFF, 3, 0x38, 3, 0x38, 11, 12, 0xFF, 3}, {4, 0xFF, 3, 16, 0}}));
}

TEST(ProjectorQOV3ChannelLoad, AnInputWithoutARecordOrAListItsParserRefusesLoadsNothing)
{
    struct Case {
        const char* name;
        uint8_t subIndex;
        uint32_t inputType;
        CHANNEL_PARAM_LIST params;
    };
    const Case cases[] = {
        {"sub-index 0, type 9", 0, 9, {{"LspOffset", "1"}}},
        {"sub-index 1", 1, 0, {{"LspOffset", "1"}}},
        {"sub-index 11", 11, 2, {{"LspOffset", "1"}}},
        {"a gain without a name", 0, 0, {{"Gain", "Bogus"}}},
        {"no signal", 0, 3, {{"V3.SigIndex", "255"}}},
    };
    for (const Case& c : cases) {
        const WRITTEN written = Load(3, c.subIndex, c.inputType, c.params);
        // Comparing the optional with "" needs a value, so each case must answer true while
        // appending nothing, and the count keeps its seed.
        EXPECT_EQ(written.bytes, "") << c.name;
        EXPECT_EQ(written.sent, -1) << c.name;
    }
}

} // namespace
