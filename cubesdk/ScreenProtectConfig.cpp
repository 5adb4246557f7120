/*
 * Reports the auto screen-protect settings and stops screen protection on every wall, reading the
 * wall map under its lock.
 */
#include "cubesdk/ScreenProtectConfig.h"

#include "cubesdk/AutoScreenProtectTable.h"
#include "cubesdk/CubeSdkStatus.h"
#include "cubesdk/CubeWallMap.h"

RESULT_STATUS GetAutoScreenProtectConfig(std::string& text)
{
    {
        std::lock_guard lock(CubeWallMapLock());
        // Entries for walls no longer in the map are dropped before the text is built.
        std::erase_if(AutoScreenProtectTable(), [](const auto& entry) { return !FindCubeWall(entry.first); });
    }
    text = AutoScreenProtectsText();
    return SdkStatus(0);
}

RESULT_STATUS CancelScreenProtect()
{
    std::lock_guard lock(CubeWallMapLock());
    for (const auto& [wallKey, wall] : CubeWallMap()) {
        // Null entries of the map are skipped.
        if (wall)
            StopScreenProtect(wall->ScreenProtect());
    }
    return SdkStatus(0);
}
