#include "cubedrv/qov3/ProjectorQOV3.h"

#include "cubedrv/channels/ChannelParamLists.h"
#include "cubedrv/channels/ChannelValueEncoders.h"
#include "cubedrv/channels/ChannelValueNames.h"
#include "cubedrv/frames/ByteOrder.h"
#include "cubedrv/qov3/QOV3ChannelCommands.h"
#include "cubedrv/qov3/QOV3ItemCodes.h"
#include "cubedrv/qov3/QOV3LoadFrames.h"

#include <array>
#include <bit>
#include <optional>
#include <string_view>

namespace {

constexpr uint8_t COMMAND_CHANNEL_VALUE = 0x11;
constexpr uint8_t COMMAND_WHITE_BALANCE = 0x13;
constexpr uint8_t SET = 1;
constexpr uint8_t ALL_OFFSETS_GIVEN = 0x0F;
constexpr uint8_t ALL_OFFSETS_SELECTOR = 100;

// The image-optimisation levels, each with the mode that it adjusts.
struct IMAGE_LEVEL {
    std::string_view name;
    uint8_t mode;
};
constexpr IMAGE_LEVEL IMAGE_LEVELS[] = {
    {"ImageOptimize_DarkValue", 1}, {"ImageOptimize_Defrogging", 2}, {"ImageOptimize_Sharpen", 3}};

std::optional<uint8_t> ImageLevelMode(std::string_view name)
{
    for (const IMAGE_LEVEL& level : IMAGE_LEVELS) {
        if (level.name == name)
            return level.mode;
    }
    return std::nullopt;
}

// P5 and P6 of the image-optimisation frame: the mode that an "ImageEnhance" pair names (a name outside
// the modes refuses the list) and the level of the last level pair. A list of one level pair also selects
// that level's mode.
std::optional<std::array<uint8_t, 2>> ImageOptimizeSetting(const CHANNEL_PARAM_LIST& params)
{
    uint8_t mode = 0;
    uint8_t level = 0;
    for (const auto& [name, value] : params) {
        if (name == "ImageEnhance") {
            const std::optional<uint8_t> code = ChannelValueCode(IMAGE_ENHANCE_VALUES, value);
            if (!code && value != "ImageOptimize_closeAll")
                return std::nullopt;
            mode = code.value_or(0);
        } else if (const std::optional<uint8_t> levelMode = ImageLevelMode(name)) {
            level = ReadChannelValue<uint8_t>(value);
            if (params.size() == 1)
                mode = *levelMode;
        }
    }
    return std::array{mode, level};
}

// Item 0x7122: the input type, which offsets to take (100 for all four, else the first given), then
// "FspOffset", "FwdOffset", "LspOffset", "LwdOffset". Offsets that the list does not give are sent as 0;
// a list that gives none builds nothing.
bool AppendStreamOffsets(uint32_t inputType, const CHANNEL_PARAM_LIST& params, CubeBytes& req, uint32_t& extra)
{
    if (params.empty())
        return false;
    QOV3_OFFSET_CHANNEL_PARAM record;
    ParseQOV3OffsetParams(params, record);
    if (record.givenMask == 0)
        return true;
    req.push_back(static_cast<uint8_t>(inputType));
    req.push_back(record.givenMask == ALL_OFFSETS_GIVEN ? ALL_OFFSETS_SELECTOR
                                                         : static_cast<uint8_t>(std::countr_zero(record.givenMask)));
    const QOV3_SIGNAL_OFFSETS& o = record.offsets;
    for (const int16_t offset : {o.fspOffset, o.fwdOffset, o.lspOffset, o.lwdOffset})
        AppendLittleEndian(req, static_cast<uint16_t>(offset), 2);
    extra = QOV3_ITEM_STREAM_INPUT_OFFSETS;
    return true;
}

} // namespace

bool CProjectorQOV3::LoadChannelParam(uint16_t, uint32_t inputType, uint8_t subIndex,
    const CHANNEL_PARAM_LIST& params, uint8_t& frameCount, CubeBytes& req, uint32_t& extra)
{
    UpdateProtocolGeneration();
    if (subIndex == QOV3_STREAM_INPUTS)
        return AppendStreamOffsets(inputType, params, req, extra);
    QOV3_CHANNEL_RECORD record = QOV3ChannelRecordOf(subIndex, inputType);
    // An input without a record, or a list that its parser refuses, is a load without traffic.
    if (!ParseQOV3ChannelList(params, record))
        return true;
    const QOV3_LOAD_FRAMES frames = BuildQOV3LoadFrames(protocolGeneration, subIndex, inputType, record);
    for (const CubeFrameParams& frame : frames)
        AppendFrame(req, QOV3_COMMAND_CHANNEL, frame);
    if (!frames.empty()) {
        frameCount = static_cast<uint8_t>(frames.size());
        extra = QOV3_ITEM_TRANSPARENT_SERIAL;
    }
    return true;
}

bool CProjectorQOV3::SetChannelParam(uint16_t, uint32_t inputType, uint8_t subIndex, const CHANNEL_PARAM_LIST& params,
    uint8_t& sent, CubeBytes& req, uint32_t& extra)
{
    UpdateProtocolGeneration();
    if (params.empty())
        return false;
    if (subIndex == QOV3_STREAM_INPUTS)
        return AppendStreamOffsets(inputType, params, req, extra);
    const auto& [name, value] = params.front();
    const auto type = static_cast<uint8_t>(inputType);
    CubeFrame frame{};
    if (name == "AutoWhiteBalance") {
        frame = Frame(COMMAND_WHITE_BALANCE, {0, subIndex, type});
    } else if (name == "ImageEnhance" || ImageLevelMode(name)) {
        const std::optional<std::array<uint8_t, 2>> setting = ImageOptimizeSetting(params);
        if (!setting)
            return false;
        frame = Frame(QOV3_COMMAND_IMAGE_ENHANCE, {0, SET, subIndex, type, (*setting)[0], (*setting)[1]});
    } else if (name == "OddEvenSwitch") {
        const auto even = static_cast<uint8_t>(value == OddEvenName(0) ? 0 : 1);
        frame = Frame(QOV3_COMMAND_ODD_EVEN, {0, SET, subIndex, type, even});
    } else {
        frame = Frame(COMMAND_CHANNEL_VALUE, {0, 0, subIndex, type});
        if (!ApplyChannelValueEncoders(params, frame, protocolGeneration, subIndex, inputType))
            return false;
    }
    AppendCubeFrame(req, frame);
    sent = 1;
    extra = QOV3_ITEM_TRANSPARENT_SERIAL;
    return true;
}
