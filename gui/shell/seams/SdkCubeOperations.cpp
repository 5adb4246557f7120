/*
 * Forwards cube operations to the process's CCubeSDKDll singleton. RunCubeOperation goes through
 * the adapter's entry table and checks that the entry is present; the other two call the adapter's
 * own methods.
 */
#include "gui/shell/seams/SdkCubeOperations.h"

#include "cubesdk/adapter/CubeSDKDll.h"

RESULT_STATUS CSdkCubeOperations::RunCubeOperation(const std::string& wallId, const std::string& cubeId,
    const std::vector<CUBE_OPERATION_ITEM>& operations, DEVICE_CMD_RESULT_LIST& results)
{
    const CUBE_SDK_TABLE& table = CCubeSDKDll::GetInstance().Table();
    // A null entry answers CUBE_SDK_ENTRY_MISSING without calling the SDK.
    if (!table.RunCubeOperation)
        return CUBE_SDK_ENTRY_MISSING;
    return table.RunCubeOperation(wallId, cubeId, operations, results);
}

RESULT_STATUS CSdkCubeOperations::GetCubeChannels(const std::string& wallId, const GRID_INDEX& cube,
    CUBE_HARDWAREINFO& info)
{
    return CCubeSDKDll::GetInstance().GetCubeChannels(wallId, cube, info);
}

RESULT_STATUS CSdkCubeOperations::GetCubeModels(std::vector<CUBE_MODEL_ITEM>& models)
{
    return CCubeSDKDll::GetInstance().GetCubeModels(models);
}
