#pragma once

#include "cubesdk/CubePosition.h"
#include "model/WallGeometry.h"

#include <cstdint>
#include <map>
#include <vector>

// What a window shows on one cube it covers: the input key the cube's loop map knows, and the input flag.
struct CUBE_WND_PIECE {
    int32_t inputKey = 0;
    uint8_t inputFlag = 0;
};

using CUBE_WND_PIECES = std::map<CUBE_POSITION, CUBE_WND_PIECE>;

inline constexpr int32_t CUBE_WND_STYLE_NOT_SET = static_cast<int32_t>(0x80000000);

// The common part of a window command of the host: the window's device handle, its rectangle, one piece per
// cube it covers, and the window's resolution class, which the drivers get unchanged.
struct CUBE_BASE_WND_PARAM {
    virtual ~CUBE_BASE_WND_PARAM() = default;

    int32_t windowHandle = -1;
    WND_RECT rect;
    CUBE_WND_PIECES pieces;
    int32_t passThrough = 0;
};

struct CUBE_OPEN_WND_PARAM : CUBE_BASE_WND_PARAM {
    int32_t style = CUBE_WND_STYLE_NOT_SET;
};

// A window that moves: the cubes it covered before, each with its CUBE_POSITION in the value's first two bytes.
struct CUBE_MOVE_WND_PARAM : CUBE_BASE_WND_PARAM {
    std::vector<int32_t> coveredBefore;
};

// The CUBE_POSITION in the first two bytes of a value: row, then column.
inline CUBE_POSITION CubePositionOf(int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    return {static_cast<uint8_t>(bits & 0xFF), static_cast<uint8_t>((bits >> 8) & 0xFF)};
}
