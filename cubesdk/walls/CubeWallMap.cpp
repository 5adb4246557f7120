/*
 * Holds the process-wide wall map and its recursive lock as statics built on first use, and looks
 * walls up under that lock.
 */
#include "cubesdk/walls/CubeWallMap.h"

std::recursive_mutex& CubeWallMapLock()
{
    static std::recursive_mutex lock;
    return lock;
}

CUBE_WALL_MAP& CubeWallMap()
{
    static CUBE_WALL_MAP walls;
    return walls;
}

CUBE_WALL_PTR FindCubeWall(const std::string& wallKey)
{
    std::lock_guard lock(CubeWallMapLock());
    const auto found = CubeWallMap().find(wallKey);
    return found == CubeWallMap().end() ? nullptr : found->second;
}
