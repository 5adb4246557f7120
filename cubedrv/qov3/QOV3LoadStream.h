#pragma once

#include "cubedrv/channels/ChannelValueRecords.h"
#include "cubedrv/frames/CubeFrame.h"

#include <cstdint>
#include <vector>

// The parameter bytes P1 to P10 of load frames, in order.
using QOV3_LOAD_FRAMES = std::vector<CubeFrameParams>;

// The values of a channel load packed for engines of generation 1 and later. Each value written sets its
// presence bit: bits 0 to 7 are the first presence byte, 8 to 15 the second. A value at the level that
// the engine assumes anyway is left out, so its bit stays clear.
class QOV3_LOAD_STREAM {
public:
    void Byte(unsigned bit, uint8_t value, bool present = true);
    // Two bytes, high first.
    void Word(unsigned bit, uint16_t value, bool present = true);
    // Sign and magnitude.
    void Signed(unsigned bit, int16_t value, bool present = true);
    // Bits 0 to 3, each offset only when it is not 0.
    void Offsets(const QOV3_SIGNAL_OFFSETS& offsets);

    // N frames: the first carries N, the sub-index, the input type, the second and first presence bytes and
    // three stream bytes; each further frame its number and the next nine; the last is filled with zeros.
    QOV3_LOAD_FRAMES Frames(uint32_t subIndex, uint32_t inputType) const;

private:
    std::vector<uint8_t> bytes_;
    uint16_t presence_ = 0;
};

inline constexpr unsigned SECOND_PRESENCE_BYTE = 8;

// The stream of each record; the input type decides whether a 3D mode is sent.
QOV3_LOAD_STREAM QOV3LoadStreamOf(uint32_t inputType, const QOV3_VIDEO_CHANNEL_PARAM& r);
QOV3_LOAD_STREAM QOV3LoadStreamOf(uint32_t inputType, const QOV3_YCRCB_CHANNEL_PARAM& r);
QOV3_LOAD_STREAM QOV3LoadStreamOf(uint32_t inputType, const QOV3_ARGB_CHANNEL_PARAM& r);
QOV3_LOAD_STREAM QOV3LoadStreamOf(uint32_t inputType, const QOV3_DRGB_CHANNEL_PARAM& r);
QOV3_LOAD_STREAM QOV3LoadStreamOf(uint32_t inputType, const QOV3_HDMI_CHANNEL_PARAM& r);
QOV3_LOAD_STREAM QOV3LoadStreamOf(uint32_t inputType, const QOV3_SDI_CHANNEL_PARAM& r);
