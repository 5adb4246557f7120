#pragma once

#include <cstdint>
#include <string>

// One model of the SDK's cube model registry.
struct CUBE_MODEL_INFO {
    std::string model;
    std::string family;
    std::string link;
    std::string flag;
    uint16_t width = 0;
    uint16_t height = 0;
    uint32_t firstValue = 0;
    uint32_t secondValue = 0;
    uint32_t thirdValue = 0;
    std::string note;
};
