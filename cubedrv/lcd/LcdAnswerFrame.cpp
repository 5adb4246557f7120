/*
 * Reads the index-th 16-byte answer frame of a multi-frame LCD reply into nine data bytes. The
 * LCD_ANSWER_DATA helpers then decode its fields, low byte first.
 */
#include "cubedrv/lcd/LcdAnswerFrame.h"

#include "cubedrv/frames/CubeFrame.h"

#include <algorithm>

uint16_t LCD_ANSWER_DATA::Word(size_t offset) const
{
    // Low byte first: bytes 0x34, 0x12 give 0x1234.
    return static_cast<uint16_t>((*this)[offset] | ((*this)[offset + 1] << 8));
}

uint32_t LCD_ANSWER_DATA::Triple(size_t offset) const
{
    // The third byte becomes bits 16 to 23: 0x34, 0x12, 0x05 give 0x051234.
    return Word(offset) | (static_cast<uint32_t>((*this)[offset + 2]) << 16);
}

std::array<uint8_t, 3> LCD_ANSWER_DATA::Three(size_t offset) const
{
    return {(*this)[offset], (*this)[offset + 1], (*this)[offset + 2]};
}

RESULT_STATUS ReadLcdAnswerFrame(const CubeBytes& reply, size_t index, LCD_ANSWER_DATA& data)
{
    // Both ends are clamped to the reply, so an index past the end yields an empty frame, which
    // ReadReplyBytes9 rejects with 0x2002.
    const size_t start = std::min(reply.size(), index * CUBE_FRAME_SIZE);
    const size_t end = std::min(reply.size(), start + CUBE_FRAME_SIZE);
    const CubeBytes frame(reply.begin() + static_cast<std::ptrdiff_t>(start),
        reply.begin() + static_cast<std::ptrdiff_t>(end));
    return ReadReplyBytes9(LCD_FRAME_CLASS, frame, data.bytes);
}
