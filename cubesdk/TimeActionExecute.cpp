/*
 * Runs two timed actions under the wall map's lock. One starts screen protection on the wall its
 * text names. The other runs the show-mode list its text names on each wall.
 */
#include "cubesdk/AntiAging.h"
#include "cubesdk/CubeWallMap.h"
#include "cubesdk/ScreenProtectThread.h"
#include "cubesdk/TimeActions.h"

void ScreenProtect::Execute()
{
    std::lock_guard lock(CubeWallMapLock());
    if (const CUBE_WALL_PTR wall = FindCubeWall(text))
        StartScreenProtect(*wall);
}

void AutoShowMode::Execute()
{
    std::lock_guard lock(CubeWallMapLock());
    for (const auto& [wallKey, wall] : CubeWallMap()) {
        // Null walls and walls with no LCD cube ids are left alone.
        if (!wall || LcdCubeIds(*wall).empty())
            continue;
        DEVICE_CMD_RESULT_LIST results;
        wall->RunOperationList(std::string(), ShowModeList(text), results);
    }
}
