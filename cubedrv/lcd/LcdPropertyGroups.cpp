/*
 * Fills a process-wide list of five name groups once and serves it to readers. LcdPropertyGroups
 * runs the one-time build before handing out the list. FindLcdPropertyGroup scans the groups in
 * list order, so a name held by two groups resolves to the first. Gamma point names join the
 * point's input level with a colour letter.
 */
#include "cubedrv/lcd/LcdPropertyGroups.h"

#include "cubedrv/frames/CubeNameTables.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <span>

namespace {

// Indexed by point number; at() makes LcdGammaPointName throw std::out_of_range for a point of 9
// or more or a colour of 3 or more.
constexpr std::array<uint32_t, LCD_GAMMA_POINTS> GAMMA_LEVELS{0, 31, 63, 95, 127, 159, 191, 223, 255};
constexpr std::array<char, 3> COLOURS{'R', 'G', 'B'};

std::vector<LcdPropertyGroup>& Groups()
{
    static std::vector<LcdPropertyGroup> groups;
    return groups;
}

// The setting, its four mode names, then its red, green and blue values.
LcdPropertyGroup ColorTempGroup(const std::string& setting, std::span<const std::string_view> modeNames)
{
    LcdPropertyGroup group{setting};
    group.insert(group.end(), modeNames.begin(), modeNames.end());
    // Example: LCDPANEL_COLORTEMP is followed by its mode names, then by LCDPANEL_COLORTEMP_R, _G
    // and _B.
    for (const char colour : COLOURS)
        group.push_back(setting + "_" + colour);
    return group;
}

LcdPropertyGroup GammaGroup()
{
    LcdPropertyGroup group{"LCD_GAMMA_SELECT", "LCD_GAMMA_DEFAULT", "LCD_GAMMA_CUSTOM"};
    // Point-major order after the three select names: the R, G and B names of level 0, then those
    // of level 31, making 27 point names.
    for (uint32_t point = 0; point < LCD_GAMMA_POINTS; ++point) {
        for (uint32_t colour = 0; colour < COLOURS.size(); ++colour)
            group.push_back(LcdGammaPointName(point, colour));
    }
    return group;
}

} // namespace

std::string LcdGammaPointName(uint32_t point, uint32_t colour)
{
    return "LCD_GAMMA_POINT" + std::to_string(GAMMA_LEVELS.at(point)) + "_" + COLOURS.at(colour);
}

bool BuildLcdPropertyTables()
{
    static std::once_flag built;
    // call_once makes concurrent first callers wait until the list is assigned, so no reader sees
    // it half built.
    std::call_once(built, [] {
        Groups() = {
            ColorTempGroup("LCDPANEL_COLORTEMP", PANEL_COLOR_TEMP_NAMES),
            ColorTempGroup("LCDSIGNAL_COLORTEMP", SIGNAL_COLOR_TEMP_NAMES),
            {"LCD_WHITEBALANCE", "LCD_WHITEBALANCE_Manual", "LCD_WHITEBALANCE_auto", "LCD_WHITEBALANCE_GAIN_R",
                "LCD_WHITEBALANCE_GAIN_G", "LCD_WHITEBALANCE_GAIN_B", "LCD_WHITEBALANCE_OFFSET_R",
                "LCD_WHITEBALANCE_OFFSET_G", "LCD_WHITEBALANCE_OFFSET_B", "LCD_BLACKSCREEN_OFFSET",
                "LCD_BLACKSCREEN_OFFSET_R", "LCD_BLACKSCREEN_OFFSET_G", "LCD_BLACKSCREEN_OFFSET_B"},
            {"LCD_ANTIAGING", "LCD_ANTIAGING_CLOSE", "LCD_ANTIAGING_OPEN", "LCD_ANTIAGING_WORKMODE",
                "LCD_ANTIAGING_WORKMODE_SIGNAL", "LCD_ANTIAGING_WORKMODE_OSD", "LCD_ANTIAGING_INTERVAL"},
            GammaGroup(),
        };
    });
    return true;
}

const std::vector<LcdPropertyGroup>& LcdPropertyGroups()
{
    BuildLcdPropertyTables();
    return Groups();
}

const LcdPropertyGroup* FindLcdPropertyGroup(std::string_view name)
{
    for (const LcdPropertyGroup& group : LcdPropertyGroups()) {
        if (std::find(group.begin(), group.end(), name) != group.end())
            return &group;
    }
    return nullptr;
}
