#pragma once

#include "cubesdk/tables/CubeModelItem.h"
#include "cubesdk/tables/CubeOperationRecords.h"
#include "model/records/HardwareInfo.h"
#include "model/records/WallGeometry.h"
#include "platform/ResultStatus.h"

#include <string>
#include <vector>

// What the window and its dialogs ask of the cube SDK. The program installs the SDK adapter's forwarding; tests a
// recording fake, so no test reaches a device.
class ICubeOperations {
public:
    virtual ~ICubeOperations() = default;

    // The named operations for one cube of the wall, or every cube when cubeId is empty; one result per cube.
    virtual RESULT_STATUS RunCubeOperation(const std::string& wallId, const std::string& cubeId,
        const std::vector<CUBE_OPERATION_ITEM>& operations, DEVICE_CMD_RESULT_LIST& results) = 0;
    // One cube's channels and versions; the status always lands in info.
    virtual RESULT_STATUS GetCubeChannels(const std::string& wallId, const GRID_INDEX& cube, CUBE_HARDWAREINFO& info) = 0;
    // The registered cube models, in registry order.
    virtual RESULT_STATUS GetCubeModels(std::vector<CUBE_MODEL_ITEM>& models) = 0;
};
