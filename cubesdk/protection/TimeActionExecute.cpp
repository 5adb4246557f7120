/*
 * Executes the timed actions. A screen-protect action starts protection on the wall named by its
 * text. A show-mode action loads its parameter group on every wall that has LCD cubes.
 */
#include "cubesdk/protection/AntiAging.h"
#include "cubesdk/protection/ScreenProtectThread.h"
#include "cubesdk/tables/TimeActions.h"
#include "cubesdk/walls/CubeWallMap.h"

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
        if (!wall || LcdCubeIds(*wall).empty())
            continue;
        DEVICE_CMD_RESULT_LIST results;
        wall->RunOperationList(std::string(), ShowModeList(text), results);
    }
}
