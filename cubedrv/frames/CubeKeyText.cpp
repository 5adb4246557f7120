/*
 * Formats and reads the row-column key of a cube; the parser splits at the first "-" only.
 */
#include "cubedrv/frames/CubeKeyText.h"

#include "model/helpers/DecimalInt.h"

#include <cstdio>

std::string FormatCubeKey(uint32_t row, uint32_t column)
{
    char text[32];
    // %02u pads to two digits and keeps wider numbers whole. Two ten-digit numbers and the dash
    // fit in 32 bytes.
    std::snprintf(text, sizeof text, "%02u-%02u", row, column);
    return text;
}

bool ParseCubeKey(std::string_view key, int32_t& row, int32_t& column)
{
    const size_t separator = key.find('-');
    if (separator == std::string_view::npos)
        return false;
    row = DecimalToInt32(key.substr(0, separator));
    column = DecimalToInt32(key.substr(separator + 1));
    return true;
}
