#pragma once

#include <cstdint>
#include <string>

// One cube handed to the SDK when a wall is created.
struct CUBE_UNIT_PARAM {
    std::string cubeId;
    uint8_t row = 0;
    uint8_t column = 0;
    std::string model;
    std::string serviceUrl; // "Tavik://127.0.0.1/COM=3&SETTING=9600,N,8,1" or "Marrow://host:port/SysId=7"
    std::string engine;
    std::string mcu;
    std::string fpga;
    std::string flash;
};
