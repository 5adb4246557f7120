#pragma once

#include "model/records/CubeRecords.h"
#include "model/records/WallRecords.h"
#include "platform/ResultStatus.h"
#include "store/tables/ZOLTResourceTable.h"

#include <memory>
#include <string>
#include <vector>

using CUBE_RECORDS = std::vector<std::shared_ptr<CUBE_RESOURCE>>;

// Stores the cubes as the administrator: one that the store already holds is rewritten in place, any other is
// added to the cube root group. Answers the first failing status.
RESULT_STATUS StoreCubes(const CUBE_RECORDS& cubes);

// What a wall's cube grid became.
struct WALL_CUBE_GRID {
    // One cube per cell, in row-major order.
    CUBE_RECORDS cubes;
    // Stored cubes of the former grid that the new one no longer holds; the caller removes them once the wall is
    // stored.
    ZOLT_RESOURCE_LIST leftovers;
};

// The cube of the model at each cell of the wall's rows and columns on the serial port: "KOLM.COM3_01x02" named
// "02 x 03", reached at the address. Rebuilds the wall's cube list, keeps the stored cubes of the same
// identifiers, and stores those that changed. False when the wall's rows, columns or unit size are not all above 0,
// or when the store refuses a cube.
bool GenerateWallCubes(WALL_RESOURCE& wall, const std::string& portText, const std::string& address,
    const std::string& model, WALL_CUBE_GRID& grid);
