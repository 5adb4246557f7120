#pragma once

#include "cubedrv/qov3/QOV3Item.h"

#include <cstdint>
#include <optional>

// The item that reads the value of a cube operation from a newer engine. The cube SDK also takes the
// item code from here to decode the answer.
struct QOV3_QUERY {
    uint16_t itemCode = 0;
    QOV3_ITEM_VALUE payload;
    // Asked of one cube even when the caller asks all cubes.
    bool singleCubeOnly = false;
};

// None for an operation that cannot be read.
std::optional<QOV3_QUERY> FindQOV3Query(uint32_t operation);
