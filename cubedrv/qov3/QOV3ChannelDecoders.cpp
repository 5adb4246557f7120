/*
 * Turns a newer engine's reply block into the record that already holds the right kind.
 * DecodeQOV3ChannelReply visits the variant, and overload resolution picks the Decode for that
 * kind. Each Decode first checks the block against the kind's answer shape with Fits, and only
 * then reads fields at fixed frame and byte positions. The protocol generation changes both the
 * shape and the positions, so the decoders branch on generation 0 against later ones. Component
 * and analog RGB share DecodeColorLevels, HDMI and SDI share DecodeSignal, and every frame-based
 * kind reads its offsets through DecodeOffsets.
 */
#include "cubedrv/qov3/QOV3ChannelDecoders.h"

#include "cubedrv/frames/ByteOrder.h"
#include "cubedrv/qov3/QOV3ReplyFrames.h"

using Block = std::span<const uint8_t>;

namespace {

constexpr size_t FRAME_COUNT_BYTE = 6;
constexpr size_t STREAM_OFFSETS_SIZE = 8;

// The answer a record expects: its frames, how many of the first ones may report 0 or 1 (the others
// must report 0), and the least frame count that the first frame may state.
struct ANSWER_SHAPE {
    size_t frames;
    size_t answeredFrames;
    uint8_t leastCount;
};

// Example with {3, 2, 3}: the block must be exactly 3 * CUBE_FRAME_SIZE bytes. Frames 0 and 1 may
// report result 0 or 1, while frame 2 must report 0, and byte 6 of frame 0 must be at least 3. A
// reply whose first frame states 2 fails even though its length is right.
bool Fits(Block block, const ANSWER_SHAPE& shape)
{
    if (block.size() != shape.frames * CUBE_FRAME_SIZE)
        return false;
    const QOV3_REPLY_FRAMES R(block);
    for (size_t k = 0; k < shape.frames; ++k) {
        const uint8_t result = R(k, QOV3_FRAME_RESULT_BYTE);
        if (result > (k < shape.answeredFrames ? 1 : 0))
            return false;
    }
    return R(0, FRAME_COUNT_BYTE) >= shape.leastCount;
}

void DecodeOffsets(const QOV3_REPLY_FRAMES& R, QOV3_SIGNAL_OFFSETS& offsets)
{
    offsets.lspOffset = R.SM(0, 9);
    offsets.fspOffset = R.SM(0, 11);
    offsets.lwdOffset = R.SM(0, 13);
    offsets.fwdOffset = R.SM(1, 6);
}

bool Decode(Block block, int32_t generation, uint32_t, QOV3_VIDEO_CHANNEL_PARAM& r)
{
    if (!Fits(block, {3, 2, 3}))
        return false;
    const QOV3_REPLY_FRAMES R(block);
    DecodeOffsets(R, r.offsets);
    r.luminance = R(1, 8);
    r.contrast = R(1, 9);
    r.acutance = R(1, 10);
    r.saturation = R(1, 11);
    r.chrominance = R(1, 12);
    // Gain and manual gain share byte 14 of frame 1. The top bit is the gain flag and the low four
    // bits are the high part of the gain value. Example: bytes 0x8A and 0x10 give gain 1 and
    // manualGainValue 0x0A * 256 + 0x10 = 2576.
    r.gain = static_cast<uint8_t>(R(1, 14) >> 7);
    r.manualGainValue = static_cast<uint16_t>((R(1, 14) & 0x0F) * 256 + R(2, 6));
    // Generation 0 answers carry the format in byte 13 of frame 1 and stop there, so decoloration,
    // the signal index and the pixel counts keep their previous values. Later generations use that
    // byte for decoloration.
    if (generation == 0) {
        r.format = R(1, 13);
        return true;
    }
    r.decoloration = R(1, 13);
    r.format = R(2, 8);
    r.sigIndex = R(2, 7);
    r.lPixels = R.BE(2, 9);
    r.fPixels = R.BE(2, 11);
    return true;
}

// What component and analog-RGB answers share: the offsets, the line offset, the colour levels, the
// sampling values, and at generation 0 the pixel counts packed in twelve bits each.
template <class Record>
bool DecodeColorLevels(Block block, int32_t generation, Record& r)
{
    if (!Fits(block, generation == 0 ? ANSWER_SHAPE{5, 5, 5} : ANSWER_SHAPE{4, 4, 4}))
        return false;
    const QOV3_REPLY_FRAMES R(block);
    DecodeOffsets(R, r.offsets);
    r.tpOffsetPerline = R.SM(1, 8);
    if (generation == 0) {
        r.levels.offset = {R.BE(2, 9), R.BE(2, 11), R.BE(2, 13)};
        r.levels.gain = {R.BE(3, 6), R.BE(3, 8), R.BE(3, 10)};
        r.samplingClkPhase = R(4, 7);
        r.pumpCurrent = R(4, 8);
        r.lPixels = static_cast<uint16_t>(R(3, 12) * 256 + (R(3, 13) >> 4));
        // Example: byte 13 of frame 3 = 0x45 and byte 14 = 0x00 give fPixels 5 * 256 = 1280; the
        // high nibble of byte 13 goes to lPixels.
        r.fPixels = static_cast<uint16_t>((R(3, 13) & 0x0F) * 256 + R(3, 14));
        return true;
    }
    r.levels.offset = {R.BE(1, 10), R.BE(1, 12), R.BE(1, 14, 2, 6)};
    r.levels.gain = {R.BE(2, 7), R.BE(2, 9), R.BE(2, 11)};
    r.samplingClkPhase = R(2, 13);
    r.pumpCurrent = R(2, 14);
    return true;
}

// The shared decoder runs first, and a failed shape check returns before any field changes. Frame
// 3 is then read through a new QOV3_REPLY_FRAMES over the same block.
bool Decode(Block block, int32_t generation, uint32_t, QOV3_YCRCB_CHANNEL_PARAM& r)
{
    if (!DecodeColorLevels(block, generation, r))
        return false;
    if (generation != 0) {
        const QOV3_REPLY_FRAMES R(block);
        r.colorSpace = R(3, 6);
        r.sigIndex = R(3, 7);
        r.lPixels = R.BE(3, 8);
        r.fPixels = R.BE(3, 10);
    }
    return true;
}

bool Decode(Block block, int32_t generation, uint32_t, QOV3_ARGB_CHANNEL_PARAM& r)
{
    if (!DecodeColorLevels(block, generation, r))
        return false;
    if (generation != 0) {
        const QOV3_REPLY_FRAMES R(block);
        r.sigIndex = R(3, 6);
        r.lDESpAbs = R.BE(3, 7);
        r.fDESpAbs = R.BE(3, 9);
        r.lPixels = R.BE(3, 11);
        r.fPixels = R.BE(3, 13);
    }
    return true;
}

bool Decode(Block block, int32_t generation, uint32_t, QOV3_DRGB_CHANNEL_PARAM& r)
{
    // Digital RGB at generation 0 answers in two frames and yields only the offsets. Later
    // generations add a third frame with pixel and timing values.
    if (!Fits(block, generation == 0 ? ANSWER_SHAPE{2, 2, 2} : ANSWER_SHAPE{3, 2, 3}))
        return false;
    const QOV3_REPLY_FRAMES R(block);
    DecodeOffsets(R, r.offsets);
    if (generation != 0) {
        r.lPixels = R.BE(1, 8);
        r.fPixels = R.BE(1, 10);
        r.lDESpAbs = R.BE(1, 12);
        r.fDESpAbs = R.BE(1, 14, 2, 6);
        r.lTPAbsVal = R.BE(2, 7);
        r.fTPAbsVal = R.BE(2, 9);
    }
    return true;
}

// The signal facts of HDMI and SDI answers, in the second frame; the newest engines add the 3D mode of
// their 3D input.
template <class Record>
void DecodeSignal(const QOV3_REPLY_FRAMES& R, int32_t generation, uint32_t inputType, uint32_t threeDInput, Record& r)
{
    r.sigIndex = R(1, 9);
    r.lPixels = R.BE(1, 10);
    r.fPixels = R.BE(1, 12);
    // The 3D mode is read only at generation 5, and only when the input type matches the type the
    // caller names: 5 for HDMI and 7 for SDI. Otherwise threeDMode keeps its value.
    if (generation == 5 && inputType == threeDInput)
        r.threeDMode = R(1, 14);
}

bool Decode(Block block, int32_t generation, uint32_t inputType, QOV3_HDMI_CHANNEL_PARAM& r)
{
    if (!Fits(block, {2, 2, 2}))
        return false;
    const QOV3_REPLY_FRAMES R(block);
    DecodeOffsets(R, r.offsets);
    if (generation != 0) {
        r.colorSpace = R(1, 8);
        DecodeSignal(R, generation, inputType, 5, r);
    }
    return true;
}

bool Decode(Block block, int32_t generation, uint32_t inputType, QOV3_SDI_CHANNEL_PARAM& r)
{
    if (!Fits(block, {2, 2, 2}))
        return false;
    const QOV3_REPLY_FRAMES R(block);
    DecodeOffsets(R, r.offsets);
    DecodeSignal(R, generation, inputType, 7, r);
    return true;
}

bool Decode(Block block, int32_t, uint32_t, QOV3_OFFSET_CHANNEL_PARAM& r)
{
    // Stream offsets come as raw bytes, not frames. Any block of 8 or more bytes is accepted and
    // bytes past the first 8 are ignored. Each 2-byte value is taken as signed, so 0xFFFF becomes
    // -1.
    if (block.size() < STREAM_OFFSETS_SIZE)
        return false;
    r.offsets.lspOffset = static_cast<int16_t>(ReadLittleEndian(block, 0, 2));
    r.offsets.fspOffset = static_cast<int16_t>(ReadLittleEndian(block, 2, 2));
    r.offsets.lwdOffset = static_cast<int16_t>(ReadLittleEndian(block, 4, 2));
    r.offsets.fwdOffset = static_cast<int16_t>(ReadLittleEndian(block, 6, 2));
    return true;
}

bool Decode(Block, int32_t, uint32_t, std::monostate)
{
    return false;
}

} // namespace

bool DecodeQOV3ChannelReply(Block block, int32_t generation, uint32_t inputType, QOV3_CHANNEL_RECORD& record)
{
    return std::visit([&](auto& r) { return Decode(block, generation, inputType, r); }, record);
}
