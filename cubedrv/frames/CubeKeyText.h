#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The key of a cube within its wall: row and column, each with at least two digits, joined by "-"
// ("05-12", "100-05").
std::string FormatCubeKey(uint32_t row, uint32_t column);
// Reads a key back; false when the text holds no "-". The numbers are read like atoi.
bool ParseCubeKey(std::string_view key, int32_t& row, int32_t& column);
