#include "cubedrv/qov3/QOV3LoadFrames.h"

#include "cubedrv/frames/SignMagnitude.h"

#include <array>

namespace {

// The four offsets, sign and magnitude, high bytes first: Lsp, Fsp, Lwd, Fwd.
std::array<uint8_t, 8> OffsetBytes(const QOV3_SIGNAL_OFFSETS& offsets)
{
    std::array<uint8_t, 8> bytes{};
    const int16_t values[] = {offsets.lspOffset, offsets.fspOffset, offsets.lwdOffset, offsets.fwdOffset};
    for (size_t i = 0; i < 4; ++i) {
        const uint16_t value = ToSignMagnitude(values[i]);
        bytes[2 * i] = static_cast<uint8_t>(value >> 8);
        bytes[2 * i + 1] = static_cast<uint8_t>(value);
    }
    return bytes;
}

uint8_t High(uint16_t value)
{
    return static_cast<uint8_t>(value >> 8);
}

uint8_t Low(uint16_t value)
{
    return static_cast<uint8_t>(value);
}

// The first frame of a fixed load: the frame count, two bytes that name the input, then the offsets up to
// the high byte of "LwdOffset".
CubeFrameParams FirstFixedFrame(uint8_t count, uint8_t first, uint8_t second, const std::array<uint8_t, 8>& o)
{
    return {0, 0, count, first, second, o[0], o[1], o[2], o[3], o[4]};
}

QOV3_LOAD_FRAMES FixedVideoFrames(uint32_t inputType, const QOV3_VIDEO_CHANNEL_PARAM& r)
{
    const auto o = OffsetBytes(r.offsets);
    const auto gainByte = static_cast<uint8_t>((r.gain & 1) << 7 | (r.manualGainValue >> 8 & 0x7F));
    return {FirstFixedFrame(3, 0, static_cast<uint8_t>(inputType), o),
        {1, o[5], o[6], o[7], r.luminance, r.contrast, r.acutance, r.saturation, r.chrominance, r.format},
        {2, gainByte, Low(r.manualGainValue)}};
}

// Some bytes of these five frames are sent twice, as the engines take them: P2 to P5 of frame 2 repeat
// frame 1, P9 and P10 of frame 3 repeat frame 2, and P2 and P3 of frame 4 repeat frame 3.
template <class Record>
QOV3_LOAD_FRAMES FixedColorLevelFrames(uint32_t subIndex, uint32_t inputType, const Record& r)
{
    const auto o = OffsetBytes(r.offsets);
    const uint16_t tp = ToSignMagnitude(r.tpOffsetPerline);
    const auto& offset = r.levels.offset;
    const auto& gain = r.levels.gain;
    return {FirstFixedFrame(5, static_cast<uint8_t>(subIndex), static_cast<uint8_t>(inputType), o),
        {1, o[5], o[6], o[7], High(tp), Low(tp)},
        {2, o[5], o[6], o[7], High(tp), High(offset[0]), Low(offset[0]), High(offset[1]), Low(offset[1]),
            High(offset[2])},
        {3, Low(offset[2]), High(gain[0]), Low(gain[0]), High(gain[1]), Low(gain[1]), High(gain[2]), Low(gain[2]),
            Low(offset[1]), High(offset[2])},
        {4, Low(offset[2]), High(gain[0]), r.samplingClkPhase, r.pumpCurrent}};
}

// Digital-RGB and HDMI inputs load their offsets only, named by fixed bytes whatever the input type.
QOV3_LOAD_FRAMES FixedOffsetFrames(uint8_t first, uint8_t second, const QOV3_SIGNAL_OFFSETS& offsets)
{
    const auto o = OffsetBytes(offsets);
    return {FirstFixedFrame(2, first, second, o), {1, o[5], o[6], o[7]}};
}

} // namespace

QOV3_LOAD_FRAMES BuildQOV3LoadFrames(int32_t generation, uint32_t subIndex, uint32_t inputType,
    const QOV3_CHANNEL_RECORD& record)
{
    const bool fixed = generation == 0;
    const auto stream = [&](const auto& r) { return QOV3LoadStreamOf(inputType, r).Frames(subIndex, inputType); };
    return std::visit(
        QOV3RecordVisitor{
            [](std::monostate) { return QOV3_LOAD_FRAMES{}; },
            [](const QOV3_OFFSET_CHANNEL_PARAM&) { return QOV3_LOAD_FRAMES{}; },
            [&](const QOV3_VIDEO_CHANNEL_PARAM& r) { return fixed ? FixedVideoFrames(inputType, r) : stream(r); },
            [&](const QOV3_YCRCB_CHANNEL_PARAM& r) {
                return fixed ? FixedColorLevelFrames(subIndex, inputType, r) : stream(r);
            },
            [&](const QOV3_ARGB_CHANNEL_PARAM& r) {
                return fixed ? FixedColorLevelFrames(subIndex, inputType, r) : stream(r);
            },
            [&](const QOV3_DRGB_CHANNEL_PARAM& r) { return fixed ? FixedOffsetFrames(3, 0, r.offsets) : stream(r); },
            [&](const QOV3_HDMI_CHANNEL_PARAM& r) { return fixed ? FixedOffsetFrames(0, 3, r.offsets) : stream(r); },
            [&](const QOV3_SDI_CHANNEL_PARAM& r) { return stream(r); },
        },
        record);
}
