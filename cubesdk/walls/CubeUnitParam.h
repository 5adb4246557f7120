#pragma once

#include "model/records/CubeRecords.h"

#include <cstdint>
#include <string>

// One cube handed to the SDK when a wall is created.
struct CUBE_UNIT_PARAM {
    std::string cubeId;
    uint8_t row = 0;
    uint8_t column = 0;
    std::string model;
    // The cube's service URL.
    std::string url;
    std::string engine;
    std::string mcu;
    std::string fpga;
    std::string flash;

    friend bool operator==(const CUBE_UNIT_PARAM&, const CUBE_UNIT_PARAM&) = default;
};

// The cube's row and column are the low bytes of its index's y and x.
CUBE_UNIT_PARAM MakeCubeUnitParam(const CUBE_RESOURCE& cube);
