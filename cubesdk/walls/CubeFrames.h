#pragma once

#include "cubedrv/frames/CubeDriverTypes.h"

#include <cstddef>
#include <vector>

// The first count whole 16-byte frames of the bytes a driver built; fewer when the bytes end sooner.
std::vector<CubeBytes> SplitCubeFrames(const CubeBytes& bytes, size_t count);
