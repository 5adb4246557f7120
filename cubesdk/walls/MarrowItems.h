#pragma once

#include "cubedrv/frames/CubeDriverTypes.h"
#include "cubesdk/walls/CubePosition.h"

#include <cstdint>

// A driver's frame as a Marrow item: u16 item code, u32 length + 2, u16 length, then the frame.
CubeBytes WrapMarrowItem(uint16_t itemCode, const CubeBytes& frame);

// The cube of a Marrow address: row x 100 + column.
inline CUBE_POSITION MarrowCubePosition(uint16_t address)
{
    return {static_cast<uint8_t>(address / 100), static_cast<uint8_t>(address % 100)};
}
