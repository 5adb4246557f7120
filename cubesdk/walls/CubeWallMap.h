#pragma once

#include "cubesdk/walls/CubeWall.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

// The SDK's walls by key (process-wide). Walls are shared: whoever runs an operation keeps its wall alive.
using CUBE_WALL_PTR = std::shared_ptr<CCubeWall>;
using CUBE_WALL_MAP = std::map<std::string, CUBE_WALL_PTR>;

// Walls come and go under this lock; it is taken before a wall's operation lock, never inside it.
std::recursive_mutex& CubeWallMapLock();
// Used under the lock.
CUBE_WALL_MAP& CubeWallMap();
// The wall under the key, or null. An unknown key gets no entry.
CUBE_WALL_PTR FindCubeWall(const std::string& wallKey);
