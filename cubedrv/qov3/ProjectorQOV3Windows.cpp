/*
 * Builds the window requests: open, close, close all, image commands and synchronize. A stream
 * window is one whose source is 0x84 or whose id has QOV3_STREAM_WINDOW_BIT. It is sent as a
 * little-endian item payload with sent = 0 and a stream item code. Every other window is sent as
 * 8-bit command frames over transparent serial, with sent counting the frames. OpenWindow sets the
 * stream bit on a stream window's id, so later close and image calls with that id take the stream
 * path.
 */
#include "cubedrv/qov3/ProjectorQOV3.h"

#include "cubedrv/frames/ByteOrder.h"
#include "cubedrv/qov3/QOV3ItemCodes.h"

namespace {

constexpr uint8_t COMMAND_WINDOW = 0x0D;
constexpr uint8_t COMMAND_CLOSE = 0x0A;
constexpr uint8_t COMMAND_IMAGE = 0x0F;
constexpr uint8_t COMMAND_SYNCHRONIZE = 0x1E;
constexpr uint32_t INPUT_WITHOUT_LOOK_UP = 0x8F;
constexpr uint32_t INPUT_STREAM = 0x84;

// The high byte of the window id; bits above 16 are dropped.
uint8_t IdHigh(uint32_t windowId)
{
    return static_cast<uint8_t>(windowId >> 8);
}

uint8_t IdLow(uint32_t windowId)
{
    return static_cast<uint8_t>(windowId);
}

// Two numbers of a frame, big-endian, in P3 to P10.
CubeFrameParams PlacementParams(uint8_t part, int32_t first, int32_t second)
{
    // For example, first = -1 is written FF FF FF FF. CubeFrameParams needs room for ten bytes, P1
    // to P10.
    CubeBytes numbers;
    AppendBigEndian(numbers, static_cast<uint32_t>(first), 4);
    AppendBigEndian(numbers, static_cast<uint32_t>(second), 4);
    CubeFrameParams params{part, 0};
    std::copy(numbers.begin(), numbers.end(), params.begin() + 2);
    return params;
}

// The two bytes of an image command on a stream window.
std::array<uint8_t, 2> StreamImageBytes(uint32_t imageCommand)
{
    // Commands 4096–4100 each have their own pair. Every other command gets {2, 0}.
    switch (imageCommand) {
    case 4096:
        return {0, 1};
    case 4097:
        return {0, 0};
    case 4098:
        return {1, 0};
    case 4099:
        return {1, 1};
    case 4100:
        return {2, 1};
    default:
        return {2, 0};
    }
}

} // namespace

bool CProjectorQOV3::OpenWindow(uint16_t, CUBE_DRIVER_WND_RECORD& window, uint8_t& sent, CubeBytes& req,
    uint32_t& extra)
{
    uint32_t loopKey = 0;
    uint32_t inputType = 0;
    // Source 0x8F skips the loop lookup, leaving loopKey and inputType at 0. Any other source must
    // be in loopMap and have an input channel recorded, or nothing is built.
    if (window.source != INPUT_WITHOUT_LOOK_UP) {
        const auto loop = loopMap.find(window.source);
        if (loop == loopMap.end() || !GetInputChannel(loop->second, inputType))
            return false;
        loopKey = loop->second;
    }
    const auto [x, y, width, height] = window.placement;
    if (window.source == INPUT_STREAM || (window.windowId & QOV3_STREAM_WINDOW_BIT) != 0) {
        extra = QOV3_ITEM_STREAM_WINDOW_OPEN;
        AppendLittleEndian(req, window.windowId & ~QOV3_STREAM_WINDOW_BIT, 4);
        // The window id is followed by three zero bytes, the input type and the stream mode.
        req.insert(req.end(), {0, 0, 0, static_cast<uint8_t>(inputType), StreamMode(window.displayMode)});
        // Right and bottom wrap like the engine's 32-bit numbers.
        for (const int64_t edge : {int64_t{x}, int64_t{y}, int64_t{x} + width, int64_t{y} + height})
            AppendLittleEndian(req, static_cast<uint64_t>(edge), 4);
        // The stream bit is set so that CloseWindow and WinImageCommand recognise this window as a
        // stream window.
        window.windowId |= QOV3_STREAM_WINDOW_BIT;
        sent = 0;
        return true;
    }
    // For example, a non-zero display mode on loop 1 with input type 0 sends signal 1. Otherwise
    // the input type's low byte is sent.
    const uint8_t signal = window.displayMode != 0 && loopKey == 1 && inputType == 0 ? 1
                                                                                     : static_cast<uint8_t>(inputType);
    // An attribute that is not given, or any odd attribute, sends 0xD0; an even one sends 0x90.
    const bool oddAttribute =
        window.signalAttribute == CUBE_SIGNAL_ATTRIBUTE_NOT_GIVEN || (window.signalAttribute & 1) != 0;
    // Loop 3 with signal 1 sends 0x32 in P8; every other case sends 1.
    AppendFrame(req, COMMAND_WINDOW,
        {0, 0, IdHigh(window.windowId), IdLow(window.windowId), static_cast<uint8_t>(loopKey), signal,
            static_cast<uint8_t>(oddAttribute ? 0xD0 : 0x90), static_cast<uint8_t>(window.flag ? 1 : 0),
            static_cast<uint8_t>(loopKey == 3 && signal == 1 ? 0x32 : 1), PictureFormatCode(window.displayMode)});
    // Part 1 carries x and y, and part 2 carries width and height, making three frames in all.
    AppendFrame(req, COMMAND_WINDOW, PlacementParams(1, x, y));
    AppendFrame(req, COMMAND_WINDOW, PlacementParams(2, width, height));
    sent = 3;
    extra = QOV3_ITEM_TRANSPARENT_SERIAL;
    return true;
}

bool CProjectorQOV3::CloseWindow(uint16_t, uint32_t windowId, uint8_t& sent, CubeBytes& req, uint32_t& extra)
{
    if ((windowId & QOV3_STREAM_WINDOW_BIT) != 0) {
        extra = QOV3_ITEM_STREAM_WINDOW_CLOSE;
        // Close and image commands derive the id with StreamWindowId, while OpenWindow strips the
        // bit directly.
        AppendLittleEndian(req, StreamWindowId(windowId), 4);
        sent = 0;
        return true;
    }
    AppendFrame(req, COMMAND_CLOSE, {0, 1, IdHigh(windowId), IdLow(windowId)});
    sent = 1;
    extra = QOV3_ITEM_TRANSPARENT_SERIAL;
    return true;
}

bool CProjectorQOV3::CloseAllWindows(uint16_t, uint8_t& sent, CubeBytes& req, uint32_t& extra)
{
    // P2 is 2 to close every window, against 1 for a single window in CloseWindow.
    AppendFrame(req, COMMAND_CLOSE, {0, 2});
    sent = 1;
    extra = QOV3_ITEM_TRANSPARENT_SERIAL;
    return true;
}

bool CProjectorQOV3::WinImageCommand(uint16_t, uint32_t windowId, uint32_t imageCommand, uint8_t& sent,
    CubeBytes& req, uint32_t& extra)
{
    if ((windowId & QOV3_STREAM_WINDOW_BIT) != 0) {
        extra = QOV3_ITEM_STREAM_WINDOW_IMAGE;
        AppendLittleEndian(req, StreamWindowId(windowId), 4);
        const std::array<uint8_t, 2> bytes = StreamImageBytes(imageCommand);
        req.insert(req.end(), bytes.begin(), bytes.end());
        sent = 0;
        return true;
    }
    // The frame carries only the low byte of imageCommand.
    AppendFrame(req, COMMAND_IMAGE, {0, static_cast<uint8_t>(imageCommand), IdHigh(windowId), IdLow(windowId)});
    sent = 1;
    extra = QOV3_ITEM_TRANSPARENT_SERIAL;
    return true;
}

bool CProjectorQOV3::BuildSynchronize(uint16_t, uint32_t, int32_t, uint8_t mode, uint8_t& sent, CubeBytes& req)
{
    // Mode 0 sends 1 and any other mode sends 0. Unlike the window builders, this leaves extra
    // untouched.
    AppendFrame(req, COMMAND_SYNCHRONIZE, {0, static_cast<uint8_t>(mode == 0 ? 1 : 0)});
    sent = 1;
    return true;
}
