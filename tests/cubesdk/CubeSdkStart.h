#pragma once

#include "cubedrv/frames/CubeDriverHost.h"
#include "cubesdk/entries/CubeWallEntries.h"
#include "cubesdk/links/CubeLinkState.h"
#include "cubesdk/tables/AutoScreenProtectTable.h"
#include "cubesdk/tables/CubeModelRegistry.h"
#include "cubesdk/tables/CubeOperationTable.h"
#include "cubesdk/tables/CubeSdkDriverHost.h"
#include "cubesdk/tables/SdkOptionTable.h"
#include "cubesdk/walls/CubeIndex.h"
#include "cubesdk/walls/CubeUnitParam.h"
#include "cubesdk/walls/CubeWallMap.h"

#include <cstdio>
#include <string>
#include <vector>

// The SDK as its start leaves it (built-in model registry read by the drivers, a Tavik client), with no wall.
inline void StartCubeSdkWithoutWalls()
{
    BuildOperationTable();
    CopyOperationTable();
    BuildCubeModelRegistry();
    InstallCubeSdkDriverHost();
    SetInnerClient(qov2::CreateInnerClient("127.0.0.1", 5962));
    CubeSdkCancelEvent().Set();
}

// Every wall, link and index record goes, and the SDK's options and driver host with them.
inline void StopCubeSdkWalls()
{
    CloseCubeLinks();
    ClearCubeIndex();
    AutoScreenProtectTable().clear();
    ForgetFirstCubeWallCreated();
    ReplaceSdkOptions({});
    SetCubeDriverHost(nullptr);
}

// The cube at (row, column) named "rr-cc".
inline CUBE_UNIT_PARAM GridCube(uint8_t row, uint8_t column, const std::string& model, const std::string& url)
{
    char name[16];
    std::snprintf(name, sizeof name, "%02u-%02u", unsigned{row}, unsigned{column});
    return {name, row, column, model, url, "", "", "", ""};
}

// Every cube of a rows x columns wall, row by row.
inline std::vector<CUBE_UNIT_PARAM> CubeGrid(uint8_t rows, uint8_t columns, const std::string& model,
    const std::string& url)
{
    std::vector<CUBE_UNIT_PARAM> cubes;
    for (uint8_t row = 0; row < rows; ++row) {
        for (uint8_t column = 0; column < columns; ++column)
            cubes.push_back(GridCube(row, column, model, url));
    }
    return cubes;
}
