#pragma once

#include "cubedrv/frames/CubeDriverTypes.h"

#include <cstdio>
#include <string>

// Request bytes as "AA 88 08 ...", so a failing comparison shows the whole frame.
inline std::string HexBytes(const CubeBytes& bytes)
{
    std::string text;
    char hex[4];
    for (uint8_t byte : bytes) {
        std::snprintf(hex, sizeof hex, "%02X ", unsigned{byte});
        text += hex;
    }
    if (!text.empty())
        text.pop_back();
    return text;
}
