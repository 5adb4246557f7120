/*
 * Forwards the walls' cube SDK calls to the process-wide SDK adapter singleton. Init and
 * CreateWall go through the adapter's own methods, while DestroyCubeWall and UninitCubeSDK call
 * its entry table directly.
 */
#include "wall/CubeSdkNeighbour.h"

#include "cubesdk/CubeSDKDll.h"

RESULT_STATUS CCubeSdkNeighbour::Init()
{
    return CCubeSDKDll::GetInstance().Init();
}

RESULT_STATUS CCubeSdkNeighbour::CreateWall(const std::string& key, int rows, int columns, const GRID_INDEX& master,
                                            const CUBE_RESOURCE_LIST& cubes)
{
    return CCubeSDKDll::GetInstance().CreateWall(key, rows, columns, master, cubes);
}

RESULT_STATUS CCubeSdkNeighbour::DestroyCubeWall(const std::string& key)
{
    return CCubeSDKDll::GetInstance().Table().DestroyCubeWall(key);
}

void CCubeSdkNeighbour::UninitCubeSDK(int)
{
    // The uninitialise slot may be empty, so it is tested before the call; the argument is
    // ignored.
    const CUBE_SDK_TABLE& table = CCubeSDKDll::GetInstance().Table();
    if (table.UninitCubeSDK)
        table.UninitCubeSDK();
}
