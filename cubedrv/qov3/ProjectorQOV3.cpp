/*
 * Builds the engine requests for loop switching, input signal and input source. Stream inputs 10
 * and 11 get native item payloads; other inputs get one engine frame of class 0x08 appended to
 * req. The item code is reported through extra and the frame count through sent.
 * UpdateProtocolGeneration derives the engine protocol generation from the processing-board type
 * and version.
 */
#include "cubedrv/qov3/ProjectorQOV3.h"

#include "cubedrv/frames/ByteOrder.h"
#include "cubedrv/frames/VersionText.h"
#include "cubedrv/qov3/QOV3ItemCodes.h"

#include <optional>

namespace {

constexpr uint8_t FRAME_CLASS = 0x08;
constexpr uint8_t COMMAND_LOOP = 0x0C;
constexpr uint8_t COMMAND_INPUT_SIGNAL = 0x12;
constexpr uint8_t COMMAND_INPUT_SOURCE = 0x16;
constexpr uint32_t ALL_WINDOWS = 0xFFFFFFFF;
constexpr uint32_t STREAM_LOOP_OUTPUT = 3;

bool IsStreamInput(uint32_t input)
{
    return input == 10 || input == 11;
}

// Engines of a processing board before 2.10 speak generation 0.
int32_t GenerationSince2_10(const VersionBytes& version, int32_t newer)
{
    // Compares the major byte, then the minor: version 2.9 is older and gives 0, while 2.10 and
    // 3.0 give the newer value.
    const bool older = version[0] < 2 || (version[0] == 2 && version[1] < 10);
    return older ? 0 : newer;
}

std::optional<int32_t> GenerationOfBoard(const std::string& boardType, const VersionBytes& version)
{
    if (boardType == "HN86YO17")
        return GenerationSince2_10(version, 1);
    if (boardType == "HN86YO19")
        return GenerationSince2_10(version, 2);
    if (boardType == "HN86LUZ2")
        return 3;
    if (boardType == "HN86YO19II")
        return 4;
    if (boardType == "HN86FMP19")
        return 5;
    return std::nullopt;
}

// The loop value of key k: some input types loop out under another number.
uint8_t LoopValue(uint32_t key, uint32_t inputType)
{
    // For example, key 0 on type 6 gives 6 and key 1 on any type gives 1; a key above 255 keeps
    // only its low byte.
    if (key == 0 && (inputType == 5 || inputType == 7))
        return 4;
    if (key == 0 && inputType == 6)
        return 6;
    if (key == 3 && (inputType == 2 || inputType == 3))
        return 5;
    return static_cast<uint8_t>(key);
}

// One bit per loop output 1 to 8.
uint8_t LoopOutputMask(uint32_t output)
{
    // Output 3 gives 0x04, while output 0 or 9 gives 0, an empty mask.
    return output >= 1 && output <= 8 ? static_cast<uint8_t>(1u << (output - 1)) : 0;
}

} // namespace

CProjectorQOV3::CProjectorQOV3(std::string cubeName, uint8_t cubeRow, uint8_t cubeColumn, std::string cubeModel,
    const CUBE_HARDWARE_TEXTS& hardware)
    : CProjector(std::move(cubeName), cubeRow, cubeColumn, std::move(cubeModel), hardware)
{
}

CProjectorQOV3::~CProjectorQOV3() = default;

void CProjectorQOV3::UpdateProtocolGeneration()
{
    protocolGeneration = GenerationOfBoard(procBoardType, procVersion).value_or(protocolGeneration);
}

CubeFrame CProjectorQOV3::Frame(uint8_t command, const CubeFrameParams& params)
{
    return BuildCubeFrame(FRAME_CLASS, 0, command, params);
}

void CProjectorQOV3::AppendFrame(CubeBytes& req, uint8_t command, const CubeFrameParams& params)
{
    AppendCubeFrame(req, Frame(command, params));
}

uint8_t CProjectorQOV3::PictureFormatCode(uint32_t displayMode)
{
    // Modes 6 to 9 reuse the codes of modes 2 to 5: mode 7 gives (7 - 4) * 0x10 = 0x30, the same
    // as mode 3.
    if (displayMode >= 1 && displayMode <= 5)
        return static_cast<uint8_t>(displayMode * 0x10);
    if (displayMode >= 6 && displayMode <= 9)
        return static_cast<uint8_t>((displayMode - 4) * 0x10);
    return 0;
}

uint8_t CProjectorQOV3::StreamMode(uint32_t displayMode)
{
    if (displayMode == 10)
        return 1;
    return displayMode == 11 ? 2 : 0;
}

uint32_t CProjectorQOV3::StreamWindowId(uint32_t windowId)
{
    return windowId == ALL_WINDOWS ? windowId : windowId & ~QOV3_STREAM_WINDOW_BIT;
}

bool CProjectorQOV3::SwitchLoop(uint16_t, uint32_t index, uint32_t value, uint8_t& sent, CubeBytes& req,
    uint32_t& extra)
{
    uint32_t inputType = 0;
    // The key must be in the input-channel map, which also supplies the input type; otherwise the
    // call returns false with nothing appended.
    if (!GetInputChannel(value, inputType))
        return false;
    if (IsStreamInput(value)) {
        if (index != STREAM_LOOP_OUTPUT)
            return false;
        extra = QOV3_ITEM_STREAM_LOOP_OUT;
        // The stream payload is a zero byte followed by the input type, and sent is left as the
        // caller gave it.
        req.push_back(0);
        req.push_back(static_cast<uint8_t>(inputType));
        return true;
    }
    const uint8_t loopValue = LoopValue(value, inputType);
    // The loop value goes only into the slot for output 1 or 2. Key 0 of type 6 on output 2 gives
    // {0, 0x02, 0, 6}; on output 3 both slots stay 0 and the mask is 0x04.
    AppendFrame(req, COMMAND_LOOP,
        {0, LoopOutputMask(index), index == 1 ? loopValue : uint8_t{0}, index == 2 ? loopValue : uint8_t{0}});
    sent = 1;
    extra = QOV3_ITEM_TRANSPARENT_SERIAL;
    return true;
}

bool CProjectorQOV3::SetInputSignal(uint16_t, uint32_t inputType, uint32_t value, uint32_t, uint32_t windowId,
    uint32_t flags, uint32_t displayMode, uint8_t& sent, CubeBytes& req, uint32_t& extra)
{
    const bool toWindow = (flags & 0xFF) != 0;
    const bool secondFlag = ((flags >> 8) & 0xFF) != 0;
    if (IsStreamInput(inputType)) {
        extra = QOV3_ITEM_STREAM_WINDOW_SIGNAL;
        // Four bytes of window id, low byte first, with bit 31 cleared, or all windows when the
        // low flag byte is 0; then the signal value and the stream mode.
        AppendLittleEndian(req, toWindow ? windowId & ~QOV3_STREAM_WINDOW_BIT : ALL_WINDOWS, 4);
        req.push_back(static_cast<uint8_t>(value));
        req.push_back(StreamMode(displayMode));
        sent = 0;
        return true;
    }
    // Input type 1 with value 0 is sent as signal 1 whenever a display mode is given.
    const uint8_t signal = displayMode != 0 && inputType == 1 && value == 0 ? 1 : static_cast<uint8_t>(value);
    // The window id goes high byte first; only its low 16 bits travel, and both bytes are 0
    // without the window flag.
    const uint8_t window[2] = {toWindow ? static_cast<uint8_t>(windowId >> 8) : uint8_t{0},
        toWindow ? static_cast<uint8_t>(windowId) : uint8_t{0}};
    // Example: type 3, value 1, window 0x1234, flags 0x0101 and mode 7 give {0, 0x12, 0x34, 3, 1,
    // 0, 1, 0x32, 0, 0x30}.
    AppendFrame(req, COMMAND_INPUT_SIGNAL,
        {0, window[0], window[1], static_cast<uint8_t>(inputType), signal, static_cast<uint8_t>(toWindow ? 0 : 1),
            static_cast<uint8_t>(secondFlag ? 1 : 0), static_cast<uint8_t>(inputType == 3 && value == 1 ? 0x32 : 1),
            0, PictureFormatCode(displayMode)});
    sent = 1;
    extra = QOV3_ITEM_TRANSPARENT_SERIAL;
    return true;
}

bool CProjectorQOV3::SetInputSource(uint16_t, uint32_t inputType, uint32_t value, uint8_t& sent, CubeBytes& req,
    uint32_t& extra)
{
    // Returns true with nothing appended, leaving sent and extra untouched.
    if (IsStreamInput(inputType))
        return true;
    AppendFrame(req, COMMAND_INPUT_SOURCE, {0, 0, static_cast<uint8_t>(inputType), static_cast<uint8_t>(value)});
    sent = 1;
    extra = QOV3_ITEM_TRANSPARENT_SERIAL;
    return true;
}
