/*
 * Serves the stored screen-protection settings and cancels running protection, both under the
 * wall-map lock.
 */
#include "cubesdk/protection/ScreenProtectConfig.h"

#include "cubesdk/tables/AutoScreenProtectTable.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeWallMap.h"

RESULT_STATUS GetAutoScreenProtectConfig(std::string& text)
{
    {
        std::lock_guard lock(CubeWallMapLock());
        // Settings of walls no longer in the map are dropped before the table is written out, so
        // the text lists only existing walls.
        std::erase_if(AutoScreenProtectTable(), [](const auto& entry) { return !FindCubeWall(entry.first); });
    }
    text = AutoScreenProtectsText();
    return SdkStatus(0);
}

RESULT_STATUS CancelScreenProtect()
{
    std::lock_guard lock(CubeWallMapLock());
    for (const auto& [wallKey, wall] : CubeWallMap()) {
        // Null map entries are skipped.
        if (wall)
            StopScreenProtect(wall->ScreenProtect());
    }
    return SdkStatus(0);
}
