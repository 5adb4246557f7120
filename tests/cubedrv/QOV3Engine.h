#pragma once

#include "cubedrv/CubeKeyText.h"
#include "cubedrv/ProjectorQOV3.h"

#include <memory>

// A newer engine at a row and column of a wall whose system id is 7, addressed as the wall builder does.
inline std::unique_ptr<CProjectorQOV3> QOV3Engine(uint8_t row, uint8_t column)
{
    auto driver =
        std::make_unique<CProjectorQOV3>(FormatCubeKey(row, column), row, column, "QOV-X", CUBE_HARDWARE_TEXTS{});
    driver->address = static_cast<uint16_t>(row * 100 + column);
    driver->extra = 7;
    return driver;
}
