#pragma once

#include "cubedrv/frames/CubeDriverTypes.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Byte b (0 to 15) of answer frame k.
struct FRAME_BYTE {
    size_t frame;
    size_t byte;
    uint8_t value;
};
using FrameBytes = std::vector<FRAME_BYTE>;

inline FrameBytes operator+(FrameBytes first, const FrameBytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// An engine's answer frames to a channel query: 55 88 08, result 0, byte 6 the frame count, then the given
// bytes (which may replace a result or the count).
inline CubeBytes ChannelAnswer(size_t frames, const FrameBytes& bytes = {})
{
    CubeBytes block(frames * 16, 0);
    for (size_t k = 0; k < frames; ++k) {
        block[k * 16] = 0x55;
        block[k * 16 + 1] = 0x88;
        block[k * 16 + 2] = 0x08;
    }
    if (frames > 0)
        block[6] = static_cast<uint8_t>(frames);
    for (const FRAME_BYTE& at : bytes)
        block.at(at.frame * 16 + at.byte) = at.value;
    return block;
}

// A parameter list as "name=value name=value ...".
inline std::string ListText(const CHANNEL_PARAM_LIST& list)
{
    std::string text;
    for (const auto& [name, value] : list)
        text += (text.empty() ? "" : " ") + name + "=" + value;
    return text;
}
