#pragma once

#include "cubesdk/walls/CubePosition.h"
#include "store/rows/AuxiliaryData.h"

#include <cstdint>
#include <list>
#include <map>

// The cube of a packed cube input: row in bits 24 to 31, column in bits 16 to 23 (the input code is in bits 0
// to 7).
constexpr CUBE_POSITION CubePositionOfInput(uint32_t packedInput)
{
    return CUBE_POSITION{static_cast<uint8_t>(packedInput >> 24), static_cast<uint8_t>((packedInput >> 16) & 0xFF)};
}

// The channel parameters to load into one cube.
struct CHANNEL_PARAM_ENTRY {
    int inputCode = 0;
    int signalType = 0;
    PARAM_LIST params;
};
using CHANNEL_PARAM_MAP = std::map<CUBE_POSITION, CHANNEL_PARAM_ENTRY>;

// One cube that a window's roads reach.
struct CUBE_INPUT {
    CUBE_POSITION cube;
    int inputCode = 0;
    bool hasParams = false;
};
using CUBE_INPUT_LIST = std::list<CUBE_INPUT>;
