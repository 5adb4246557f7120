#pragma once

#include <compare>
#include <cstdint>

// A cube's place in a wall: row, then column; positions order by row, then by column.
struct CUBE_POSITION {
    uint8_t row = 0;
    uint8_t column = 0;

    friend constexpr auto operator<=>(const CUBE_POSITION&, const CUBE_POSITION&) = default;
};
