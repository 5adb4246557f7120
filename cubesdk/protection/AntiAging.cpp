/*
 * Builds the operation lists that switch the LCD cubes' anti-ageing on and off or load a parameter
 * group. It also picks the ids of the wall's LCD cubes.
 */
#include "cubesdk/protection/AntiAging.h"

#include "cubedrv/frames/CubeModelFamily.h"
#include "cubesdk/walls/CubeWall.h"

#include <mutex>

namespace {

CUBE_OPERATION_ITEM WorkMode(const AUTO_SCREEN_PROTECT& record)
{
    // runMode 1 selects the OSD work mode; every other value, 0 included, selects SIGNAL.
    return {"LCD_ANTIAGING_WORKMODE",
        record.runMode == 1 ? "LCD_ANTIAGING_WORKMODE_OSD" : "LCD_ANTIAGING_WORKMODE_SIGNAL"};
}

} // namespace

// Integer division truncates: a runTime of 90 s sends 1, and anything under 60 s sends 0.
std::vector<CUBE_OPERATION_ITEM> AntiAgingOpenList(const AUTO_SCREEN_PROTECT& record)
{
    // The cubes take the interval in whole minutes.
    return {{"LCD_ANTIAGING", "LCD_ANTIAGING_OPEN"}, WorkMode(record),
        {"LCD_ANTIAGING_INTERVAL", std::to_string(record.runTime / 60)}};
}

std::vector<CUBE_OPERATION_ITEM> AntiAgingCloseList(const AUTO_SCREEN_PROTECT& record)
{
    return {{"LCD_ANTIAGING", "LCD_ANTIAGING_CLOSE"}, WorkMode(record), {"LCD_ANTIAGING_INTERVAL", "0"}};
}

std::vector<CUBE_OPERATION_ITEM> ShowModeList(const std::string& showModeId)
{
    return {{"LCD_PARAM_GROUP_LOAD", showModeId}};
}

std::vector<std::string> LcdCubeIds(CCubeWall& wall)
{
    std::lock_guard lock(wall.OperationLock());
    std::vector<std::string> ids;
    for (const CUBE_WALL_DRIVER& entry : wall.Drivers()) {
        if (IsCubeQYRLCD(entry.driver->model) || IsCube08LCD(entry.driver->model))
            ids.push_back(entry.driver->name);
    }
    return ids;
}
