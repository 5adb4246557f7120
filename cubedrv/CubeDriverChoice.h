#pragma once

#include "cubedrv/drivers/Projector.h"
#include "cubedrv/frames/CubeDriverTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

enum class CubeDriverFamily { None, QOV2, LCD08, QYRLCD, WUD, QOV3 };

// A cube of a wall as the wall builder sees it.
struct CUBE_DRIVER_PLACE {
    CubeLinkKind linkKind = CubeLinkKind::None;
    std::optional<int32_t> systemId; // SYSID of a Marrow URL
    std::string model;
    uint8_t wallRows = 0;
    uint8_t wallColumns = 0;
    uint8_t row = 0;
    uint8_t column = 0;
};

struct CUBE_DRIVER_CHOICE {
    CubeDriverFamily family = CubeDriverFamily::None;
    uint16_t address = 0;
    int32_t extra = 0;
};

// The driver family of a cube and its address and extra field. A Marrow cube needs a system id; a serial-
// bridge cube is chosen by its model and the SDK's model registry; any other link kind gets no driver.
CUBE_DRIVER_CHOICE ChooseCubeDriver(const CUBE_DRIVER_PLACE& place);

// The chosen driver with its address, extra field and link kind set (an 08LCD panel also knows the wall
// size); none when the cube gets no driver or its family has no driver here.
std::unique_ptr<CProjector> CreateCubeDriver(const CUBE_DRIVER_PLACE& place, const std::string& cubeName,
    const CUBE_HARDWARE_TEXTS& hardware);
