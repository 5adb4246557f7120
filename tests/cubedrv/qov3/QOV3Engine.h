#pragma once

#include "cubedrv/frames/CubeKeyText.h"
#include "cubedrv/frames/VersionText.h"
#include "cubedrv/qov3/ProjectorQOV3.h"

#include <array>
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

// A newer engine whose processing board and version give the protocol generation (0 to 5).
inline std::unique_ptr<CProjectorQOV3> QOV3EngineOfGeneration(int32_t generation)
{
    struct BOARD {
        const char* type;
        VersionBytes version;
    };
    static const std::array<BOARD, 6> boards{{{"HN86YO17", {1, 0, 0}}, {"HN86YO17", {2, 10, 0}},
        {"HN86YO19", {2, 10, 0}}, {"HN86LUZ2", {}}, {"HN86YO19II", {}}, {"HN86FMP19", {}}}};
    auto driver = QOV3Engine(3, 7);
    driver->procBoardType = boards.at(static_cast<size_t>(generation)).type;
    driver->procVersion = boards.at(static_cast<size_t>(generation)).version;
    return driver;
}
