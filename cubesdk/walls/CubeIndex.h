#pragma once

#include "cubesdk/walls/CubePosition.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

// The SDK's index of cubes (process-wide): one record per cube id, shared by every wall that holds the cube.
struct CUBE_INDEX_RECORD {
    std::string cubeId;
    int32_t systemId = -1;
    CUBE_POSITION position;
    std::set<std::string> wallKeys;
};

// Adds the wall to the cube's record; a new record takes the system id and position given here.
void AddCubeToIndex(const std::string& cubeId, int32_t systemId, CUBE_POSITION position, const std::string& wallKey);
// Takes the wall out of the cube's record; the record goes with the last wall.
void RemoveWallFromCubeIndex(const std::string& cubeId, const std::string& wallKey);
std::optional<CUBE_INDEX_RECORD> FindCubeIndexRecord(const std::string& cubeId);
void ClearCubeIndex();
