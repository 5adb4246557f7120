/*
 * Builds the SDK's initial entry table from two generic lambdas. Succeed accepts any arguments and
 * returns 0x30001:0. FindNoWall returns the no-wall status and also writes it into each result
 * record among its arguments, choosing per argument between the two ReportWallNotFound overloads.
 */
#include "cubesdk/CubeSdkEntries.h"

namespace {

constexpr RESULT_STATUS SDK_SUCCESS(MODULE_CUBESDK, 0);
constexpr RESULT_STATUS WALL_NOT_FOUND(MODULE_CUBESDK, 0x1009);

void ReportWallNotFound(DEVICE_CMD_RESULT& result)
{
    result.status = WALL_NOT_FOUND;
}

// For a non-const DEVICE_CMD_RESULT lvalue, overload resolution prefers the non-template; this
// template takes every other argument, const records included, and leaves it untouched.
template <class T>
void ReportWallNotFound(const T&)
{
}

constexpr auto Succeed = [](auto&&...) { return SDK_SUCCESS; };
constexpr auto FindNoWall = [](auto&&... args) {
    (ReportWallNotFound(args), ...);
    return WALL_NOT_FOUND;
};

} // namespace

CUBE_SDK_TABLE CubeSdkEntries()
{
    CUBE_SDK_TABLE table;
    // Start, stop and the event callback succeed; every other entry, wall creation included, finds
    // no wall.
    table.InitCubeSDK = Succeed;
    table.UninitCubeSDK = Succeed;
    table.BeginCubeBatch = FindNoWall;
    table.CommitCubeBatch = FindNoWall;
    table.MarrowQuery = FindNoWall;
    table.MarrowQueryBySystem = FindNoWall;
    table.GetCubeModelList = FindNoWall;
    table.CreateCubeWall = FindNoWall;
    table.DestroyCubeWall = FindNoWall;
    table.GetCubeChannels = FindNoWall;
    table.SetWndPosition = FindNoWall;
    table.MoveLspWnd = FindNoWall;
    table.CloseLspWnd = FindNoWall;
    table.CloseAllLspWnd = FindNoWall;
    table.GetChannelParamList = FindNoWall;
    table.SetChannelParam = FindNoWall;
    table.GetChannelParam = FindNoWall;
    table.LoadChannelParam = FindNoWall;
    table.GetCubeOperationNames = FindNoWall;
    table.GetCubePropertyUI = FindNoWall;
    table.RunCubeOperationList = FindNoWall;
    table.RunCubeOperation = FindNoWall;
    table.SwitchInner = FindNoWall;
    table.SwitchLoop = FindNoWall;
    table.ReleaseInner = FindNoWall;
    table.ReleaseLoop = FindNoWall;
    table.SetEventCallback = Succeed;
    table.WinImageCommand = FindNoWall;
    table.SetQYRLoopConfiguration = FindNoWall;
    table.SetSignal = FindNoWall;
    table.GetSignalResolution = FindNoWall;
    table.GetSDKConfig = FindNoWall;
    table.SetSDKConfig = FindNoWall;
    return table;
}
