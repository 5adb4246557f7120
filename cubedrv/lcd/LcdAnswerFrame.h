#pragma once

#include "cubedrv/frames/CubeDriverTypes.h"
#include "platform/ResultStatus.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The data bytes of one 16-byte answer frame of an LCD panel, by their offset in the frame (6 to 14).
struct LCD_ANSWER_DATA {
    std::array<uint8_t, 9> bytes{};

    uint8_t operator[](size_t offset) const { return bytes[offset - 6]; }
    // Two bytes, low byte first.
    uint16_t Word(size_t offset) const;
    // Three bytes, low byte first.
    uint32_t Triple(size_t offset) const;
    std::array<uint8_t, 3> Three(size_t offset) const;
};

// Reads answer frame `index` of the reply: its status is 0x30006:(result byte) for a matched header,
// 0x30001:0x2004 for another header and 0x30001:0x2002 when the frame is not all there; the data is
// copied only when the result byte is 0.
RESULT_STATUS ReadLcdAnswerFrame(const CubeBytes& reply, size_t index, LCD_ANSWER_DATA& data);

// Reads every frame of a reply that must hold exactly N frames: false with the status of the first frame
// that fails, or 0x30001:0x2002 for a reply of another length, so the refusal is never taken for success.
template <size_t N>
bool ReadLcdAnswerFrames(const CubeBytes& reply, std::array<LCD_ANSWER_DATA, N>& frames, RESULT_STATUS& status)
{
    if (reply.size() != N * 16) {
        status = {MODULE_CUBESDK, 0x2002};
        return false;
    }
    for (size_t i = 0; i < N; ++i) {
        status = ReadLcdAnswerFrame(reply, i, frames[i]);
        if (status.Failed())
            return false;
    }
    return true;
}
