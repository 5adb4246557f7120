#pragma once

#include "cubedrv/frames/CubeFrame.h"
#include "cubedrv/frames/SignMagnitude.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Answer frames of a newer engine inside a transparent-serial reply block.
inline constexpr size_t QOV3_FRAME_RESULT_BYTE = 4;

// Byte b (0 to 15) of the k-th frame of a block whose size has been checked.
class QOV3_REPLY_FRAMES {
public:
    explicit QOV3_REPLY_FRAMES(std::span<const uint8_t> block) : block_(block) {}

    uint8_t operator()(size_t frame, size_t byte) const { return block_[frame * CUBE_FRAME_SIZE + byte]; }
    int16_t SM(size_t frame, size_t byte) const
    {
        return FromSignMagnitude((*this)(frame, byte), (*this)(frame, byte + 1));
    }
    // Two bytes, high first; a value may run from byte 14 of one frame into byte 6 of the next.
    uint16_t BE(size_t frame, size_t byte, size_t lowFrame, size_t lowByte) const
    {
        return static_cast<uint16_t>((*this)(frame, byte) * 256 + (*this)(lowFrame, lowByte));
    }
    uint16_t BE(size_t frame, size_t byte) const { return BE(frame, byte, frame, byte + 1); }

private:
    std::span<const uint8_t> block_;
};
