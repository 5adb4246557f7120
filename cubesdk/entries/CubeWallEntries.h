#pragma once

#include "cubesdk/walls/CubePosition.h"
#include "cubesdk/walls/CubeUnitParam.h"
#include "platform/ResultStatus.h"

#include <cstdint>
#include <string>
#include <vector>

// Creating and removing the SDK's walls, and the links to the two cube services. Each holds the wall-map lock.

// Replaces the wall under the key (the old one is destroyed first, whatever the new build gives), gives it its
// screen-protection record, enters it and registers its Marrow cubes with the service. 0x30001:0, or
// 0x30001:0x1008 when the wall cannot be built (the key is then free).
RESULT_STATUS CreateCubeWall(const std::string& wallKey, uint8_t rows, uint8_t columns,
    const std::vector<CUBE_UNIT_PARAM>& cubes, CUBE_POSITION master);
// Destroys the wall under the key and closes the Marrow socket of its system; 0x30001:0 also for an unknown key.
RESULT_STATUS DestroyCubeWall(const std::string& wallKey);
// Creates the Tavik client from the Tavik service address when there is none, after closing every link and
// wall when asked.
void EnsureTavikClient(bool closeFirst);
// Destroys every wall, closes the Marrow sockets and drops the Tavik client.
void CloseCubeLinks();

// The first wall created reads the automatic show modes; a test starts as a new process would.
void ForgetFirstCubeWallCreated();
