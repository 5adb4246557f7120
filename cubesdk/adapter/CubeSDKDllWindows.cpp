/*
 * Wraps the SDK's window commands for the host. Each wrapper first takes the offline shortcut,
 * which marks result and answers OFFLINE_SUCCESS without calling the SDK. Open and move build a
 * window param from the pieces and copy back what the SDK left in it. Close and WinImageCommand
 * pass the SDK's status on. SendWinImageCommand and SetSignal discard it and answer SDK_SUCCESS,
 * leaving the SDK's answer only in result.
 */
#include "cubesdk/adapter/CubeSDKDll.h"

#include "cubesdk/adapter/OfflineShortCut.h"

namespace {

// Answered by the wrappers that keep the SDK's status only in the result record.
constexpr RESULT_STATUS SDK_SUCCESS(MODULE_CUBESDK, 0);

} // namespace

RESULT_STATUS CCubeSDKDll::SetWndPosition(const std::string& wallKey, int& handle, WND_RECT& rect,
    const std::vector<CUBE_WND_PIECE>& pieces, int style, int passThrough, DEVICE_CMD_RESULT& result)
{
    if (TakeOfflineShortCut(&result))
        return OFFLINE_SUCCESS;
    CUBE_OPEN_WND_PARAM param;
    param.style = style;
    FillCubeWndParam(param, handle, rect, pieces, passThrough);
    // The SDK may change handle and rect inside param; both are copied back so the caller sees the
    // opened window's values.
    const RESULT_STATUS status = table_.SetWndPosition(wallKey, param, result);
    handle = param.handle;
    rect = param.rect;
    return status;
}

RESULT_STATUS CCubeSDKDll::MoveLspWnd(const std::string& wallKey, int handle, WND_RECT& rect,
    const CUBE_POSITION_WORDS& coveredBefore, const std::vector<CUBE_WND_PIECE>& pieces, int passThrough,
    DEVICE_CMD_RESULT& result)
{
    if (TakeOfflineShortCut(&result))
        return OFFLINE_SUCCESS;
    CUBE_MOVE_WND_PARAM param;
    FillCubeWndParam(param, handle, rect, pieces, passThrough);
    param.coveredBefore = coveredBefore;
    // Only rect is copied back; handle is passed by value and stays the caller's.
    const RESULT_STATUS status = table_.MoveLspWnd(wallKey, param, result);
    rect = param.rect;
    return status;
}

RESULT_STATUS CCubeSDKDll::CloseLspWnd(
    const std::string& wallKey, int handle, const CUBE_POSITION_WORDS& cubes, DEVICE_CMD_RESULT& result)
{
    if (TakeOfflineShortCut(&result))
        return OFFLINE_SUCCESS;
    // The SDK's status passes through unchanged.
    return table_.CloseLspWnd(wallKey, handle, cubes, result);
}

RESULT_STATUS CCubeSDKDll::CloseAllLspWnd(const std::string& wallKey, DEVICE_CMD_RESULT& result)
{
    if (TakeOfflineShortCut(&result))
        return OFFLINE_SUCCESS;
    return table_.CloseAllLspWnd(wallKey, result);
}

RESULT_STATUS CCubeSDKDll::WinImageCommand(const std::string& wallKey, int handle, const CUBE_POSITION_WORDS& cubes,
    const CUBE_WINIMAGE_COMMAND& command, DEVICE_CMD_RESULT& result)
{
    if (TakeOfflineShortCut(&result))
        return OFFLINE_SUCCESS;
    return table_.WinImageCommand(wallKey, handle, cubes, command, result);
}

RESULT_STATUS CCubeSDKDll::SendWinImageCommand(const std::string& wallKey, int handle,
    const CUBE_POSITION_WORDS& cubes, const CUBE_WINIMAGE_COMMAND& command, DEVICE_CMD_RESULT& result)
{
    if (TakeOfflineShortCut(&result))
        return OFFLINE_SUCCESS;
    // The SDK's status is dropped here; it survives only in result.
    table_.WinImageCommand(wallKey, handle, cubes, command, result);
    return SDK_SUCCESS;
}

RESULT_STATUS CCubeSDKDll::WinImageSetTop(
    const std::string& wallKey, int handle, const CUBE_POSITION_WORDS& cubes, DEVICE_CMD_RESULT& result)
{
    return SendWinImageCommand(wallKey, handle, cubes, WINIMAGE_SET_TOP, result);
}

RESULT_STATUS CCubeSDKDll::WinImageShow(
    const std::string& wallKey, int handle, const CUBE_POSITION_WORDS& cubes, DEVICE_CMD_RESULT& result)
{
    return SendWinImageCommand(wallKey, handle, cubes, WINIMAGE_SHOW, result);
}

RESULT_STATUS CCubeSDKDll::WinImageActive(const std::string& wallKey, int handle, const CUBE_POSITION_WORDS& cubes,
    bool active, DEVICE_CMD_RESULT& result)
{
    // active chooses between two commands, not a flag of one command.
    return SendWinImageCommand(
        wallKey, handle, cubes, active ? WINIMAGE_ACTIVE : WINIMAGE_STOP, result);
}

RESULT_STATUS CCubeSDKDll::SetSignal(const std::string& wallKey, const GRID_INDEX& cube, uint8_t positionByte,
    uint8_t input, bool takeOver, bool channelData, int handle, int passThrough, DEVICE_CMD_RESULT& result)
{
    if (TakeOfflineShortCut(&result))
        return OFFLINE_SUCCESS;
    CUBE_SETSIGNAL_PARAM param;
    param.handle = handle;
    // The bools reach the SDK as 1 or 0.
    param.takeOver = takeOver ? 1 : 0;
    param.channelData = channelData ? 1 : 0;
    param.passThrough = passThrough;
    // As in SendWinImageCommand, the returned status is ignored and only result carries the SDK's
    // answer.
    table_.SetSignal(wallKey, PackCubePosition(cube), positionByte, input, param, result);
    return SDK_SUCCESS;
}
