#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The names of the LCD picture settings in five groups, one per panel command: panel colour temperature,
// signal colour temperature, white balance with black-screen offset, anti-ageing, gamma with its points.
// A query that fails for one name fails for its whole group, so the SDK drops the group's other names.
using LcdPropertyGroup = std::vector<std::string>;

// Fills the group list once, however many threads ask; the readers below call it. Answers true.
bool BuildLcdPropertyTables();
const std::vector<LcdPropertyGroup>& LcdPropertyGroups();
// The first group holding the name (exact, case-sensitive); null when none does.
const LcdPropertyGroup* FindLcdPropertyGroup(std::string_view name);

// The nine gamma points stand for the input levels 0, 31, 63, ... 255; colour 0 red, 1 green, 2 blue.
inline constexpr uint32_t LCD_GAMMA_POINTS = 9;
// "LCD_GAMMA_POINT31_G" for point 1, colour 1.
std::string LcdGammaPointName(uint32_t point, uint32_t colour);
