/*
 * Runs one driver operation on empty buffers and records what it appended, its item code and frame
 * count. ExpectBuilt then checks all four fields and tags each failure with the case name.
 */
#pragma once

#include "cubedrv/CubeBytesText.h"
#include "cubedrv/frames/CubeDriverTypes.h"

#include <gtest/gtest.h>

#include <string>

// What one operation appended, with its item code and sent count.
struct BUILT {
    bool handled = false;
    std::string bytes;
    uint32_t itemCode = 0;
    int sent = -1;
};

template <class OPERATION>
inline BUILT Build(OPERATION operation)
{
    CubeBytes req;
    // 0xFF marks the count as untouched, so an operation that never sets it reads as -1 rather
    // than as 255 frames.
    uint8_t sent = 0xFF;
    uint32_t itemCode = 0;
    BUILT built;
    built.handled = operation(sent, req, itemCode);
    built.bytes = HexBytes(req);
    built.itemCode = itemCode;
    built.sent = sent == 0xFF ? -1 : sent;
    return built;
}

inline void ExpectBuilt(const BUILT& built, uint32_t itemCode, int sent, const std::string& bytes,
    const std::string& name)
{
    EXPECT_TRUE(built.handled) << name;
    EXPECT_EQ(built.itemCode, itemCode) << name;
    EXPECT_EQ(built.sent, sent) << name;
    EXPECT_EQ(built.bytes, bytes) << name;
}
