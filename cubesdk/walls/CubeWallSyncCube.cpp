/*
 * Stores and reports the wall's synchronisation cube, which is named by row-column text such as
 * "02-03".
 */
#include "cubedrv/frames/CubeKeyText.h"
#include "cubesdk/walls/CubePosition.h"
#include "cubesdk/walls/CubeWall.h"

#include <cstdio>

RESULT_STATUS CCubeWall::SetSyncCube(const std::string& cubeName)
{
    std::lock_guard operation(operationLock_);
    int row = NO_CUBE;
    int column = NO_CUBE;
    // A number that does not read stays 255, as does each of an empty text.
    std::sscanf(cubeName.c_str(), "%02d-%02d", &row, &column);
    // Both numbers must fall inside the wall; otherwise the sync cube is cleared and marked
    // absent, e.g. "07-01" on a wall of six rows.
    if (row >= 0 && column >= 0 && row < rows_ && column < columns_) {
        syncCube_ = {static_cast<uint8_t>(row), static_cast<uint8_t>(column)};
        noSyncCube_ = 0;
    } else {
        syncCube_ = {NO_CUBE, NO_CUBE};
        noSyncCube_ = 1;
    }
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}

std::string CCubeWall::GetSyncCubeName() const
{
    std::lock_guard operation(operationLock_);
    // Without a sync cube, the text built from NO_CUBE for both row and column is returned.
    return HasSyncCube() ? FormatCubeKey(syncCube_.row, syncCube_.column) : FormatCubeKey(NO_CUBE, NO_CUBE);
}
