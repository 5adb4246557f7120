#pragma once

#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeWallMap.h"
#include "model/records/WndOpResult.h"
#include "model/vocabulary/ResourceTypes.h"

#include <mutex>
#include <string>
#include <string_view>

// When an entry writes its command name into its result record.
enum class COMMAND_NAME { First, AfterTheWork, ByTheWork };

// Runs the work on the wall under the key while keeping the wall alive and holding its operation lock, so that
// calls into one wall's drivers never overlap; 0x30001:0x1009 when there is no such wall.
template <class WORK>
RESULT_STATUS OnCubeWall(const std::string& wallKey, WORK&& work)
{
    const CUBE_WALL_PTR wall = FindCubeWall(wallKey);
    if (!wall)
        return SdkStatus(CUBESDK_NO_WALL);
    std::lock_guard lock(wall->OperationLock());
    return work(*wall);
}

// The same for an entry with a result record, which gets the command name, the cube's resource type and, at the
// end, the status.
template <class WORK>
RESULT_STATUS OnCubeWall(
    const std::string& wallKey, DEVICE_CMD_RESULT& result, std::string_view command, COMMAND_NAME when, WORK&& work)
{
    if (when == COMMAND_NAME::First)
        result.action = command;
    result.type = RT_UNIT;
    const RESULT_STATUS status = OnCubeWall(wallKey, work);
    if (when == COMMAND_NAME::AfterTheWork)
        result.action = command;
    result.status = status;
    return status;
}
