#pragma once

#include "model/records/WallGeometry.h"

#include <compare>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

// A cube's place in its wall: row, then column; positions order by row, then by column.
struct CUBE_POSITION {
    uint8_t row = 0;
    uint8_t column = 0;

    friend auto operator<=>(const CUBE_POSITION&, const CUBE_POSITION&) = default;
};

// The row and the column that name no cube (the key "255-255").
inline constexpr uint8_t NO_CUBE = 255;

using CUBE_POSITION_SET = std::set<CUBE_POSITION>;
// Loop configuration byte per cube.
using CUBE_LOOP_CONFIGURATION = std::map<CUBE_POSITION, uint8_t>;
// Cubes as the wall engine lists them: each value carries a CUBE_POSITION in its first two bytes.
using CUBE_POSITION_WORDS = std::vector<int32_t>;

// The CUBE_POSITION in the first two bytes of such a value: row, then column.
constexpr CUBE_POSITION CubePositionOfWord(int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    return CUBE_POSITION{static_cast<uint8_t>(bits & 0xFF), static_cast<uint8_t>((bits >> 8) & 0xFF)};
}

// The word that carries the position: row in the first byte, column in the second.
constexpr int32_t CubePositionWord(const CUBE_POSITION& cube)
{
    return static_cast<int32_t>(cube.row | cube.column << 8);
}

// A caller's point (x the column, y the row); the SDK addresses at most 256 rows and columns, so only the
// low byte of each is kept.
constexpr CUBE_POSITION PackCubePosition(const GRID_INDEX& point)
{
    return CUBE_POSITION{static_cast<uint8_t>(point.y), static_cast<uint8_t>(point.x)};
}
