#pragma once

#include "model/WallGeometry.h"
#include "store/AuxiliaryData.h"

#include <cstdint>
#include <list>
#include <map>
#include <tuple>

// The wall engine holds a cube's place as a point, x the column and y the row; the cube SDK keeps the low byte of
// each. Cubes order by row, then column.
struct CUBE_CELL_LESS {
    bool operator()(const GRID_INDEX& a, const GRID_INDEX& b) const { return std::tie(a.y, a.x) < std::tie(b.y, b.x); }
};

// A packed cube input: row in bits 24 to 31, column in bits 16 to 23, input code in bits 0 to 7.
inline GRID_INDEX CubeCellOfInput(uint32_t packedInput)
{
    return GRID_INDEX{static_cast<int>((packedInput >> 16) & 0xFF), static_cast<int>(packedInput >> 24)};
}

// The channel parameters to load into one cube.
struct CHANNEL_PARAM_ENTRY {
    int inputCode = 0;
    int signalType = 0;
    PARAM_LIST params;
};
using CHANNEL_PARAM_MAP = std::map<GRID_INDEX, CHANNEL_PARAM_ENTRY, CUBE_CELL_LESS>;

// One cube that a window's roads reach.
struct CUBE_INPUT {
    GRID_INDEX cube;
    int inputCode = 0;
    bool hasParams = false;
};
using CUBE_INPUT_LIST = std::list<CUBE_INPUT>;
