#pragma once

#include "gui/shell/seams/CubeOperations.h"

// The cube operations of the program, through the process's cube SDK adapter. Before the SDK has filled its
// entry table nothing is called and the entries answer 0x10001:0x1001.
class CSdkCubeOperations : public ICubeOperations {
public:
    RESULT_STATUS RunCubeOperation(const std::string& wallId, const std::string& cubeId,
        const std::vector<CUBE_OPERATION_ITEM>& operations, DEVICE_CMD_RESULT_LIST& results) override;
    RESULT_STATUS GetCubeChannels(const std::string& wallId, const GRID_INDEX& cube, CUBE_HARDWAREINFO& info) override;
    RESULT_STATUS GetCubeModels(std::vector<CUBE_MODEL_ITEM>& models) override;
};
