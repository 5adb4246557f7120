#pragma once

#include "cubedrv/frames/ByteOrder.h"
#include "cubedrv/frames/CubeDriverTypes.h"

#include <initializer_list>

// Replies as an engine and the cube-management service send them.

// u16 code, u32 length (status and values), u16 item status, values.
inline CubeBytes ReplyItem(uint16_t code, uint16_t itemStatus, const CubeBytes& values = {})
{
    CubeBytes item;
    AppendLittleEndian(item, code, 2);
    AppendLittleEndian(item, values.size() + 2, 4);
    AppendLittleEndian(item, itemStatus, 2);
    item.insert(item.end(), values.begin(), values.end());
    return item;
}

// A value block: u16 n, then the n bytes.
inline CubeBytes Block(const CubeBytes& bytes)
{
    CubeBytes block;
    AppendLittleEndian(block, bytes.size(), 2);
    block.insert(block.end(), bytes.begin(), bytes.end());
    return block;
}

// 16-byte answer frames, each with its result byte at offset 4.
inline CubeBytes AnswerFrames(std::initializer_list<uint8_t> results)
{
    CubeBytes frames;
    for (const uint8_t result : results) {
        CubeBytes frame(16, 0);
        frame[0] = 0x55;
        frame[1] = 0x88;
        frame[2] = 0x08;
        frame[4] = result;
        frames.insert(frames.end(), frame.begin(), frame.end());
    }
    return frames;
}

// One cube's body in a reply map: u32 service status, and for status 0 u32 length and the item.
inline CubeBytes CubeBody(uint32_t serviceStatus, const CubeBytes& item = {})
{
    CubeBytes body;
    AppendBigEndian(body, serviceStatus, 4);
    if (serviceStatus == 0) {
        AppendBigEndian(body, item.size(), 4);
        body.insert(body.end(), item.begin(), item.end());
    }
    return body;
}
