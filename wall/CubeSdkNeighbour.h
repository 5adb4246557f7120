#pragma once

#include "wall/WallNeighbours.h"

// The walls' neighbour over the process's cube SDK adapter.
class CCubeSdkNeighbour : public IWallCubeSDK {
public:
    RESULT_STATUS Init() override;
    RESULT_STATUS CreateWall(const std::string& key, int rows, int columns, const GRID_INDEX& master,
                             const CUBE_RESOURCE_LIST& cubes) override;
    RESULT_STATUS DestroyCubeWall(const std::string& key) override;
    void UninitCubeSDK(int argument) override;
};
