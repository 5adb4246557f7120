/*
 * Implements the walls' cube-SDK interface over the process's adapter singleton. Some calls go to
 * the adapter's wrapper methods. Others call slots in its function table directly, through
 * Table(). Local helpers turn cube-position lists into position words and input lists into window
 * pieces. Reported copies a status into the command result, so the caller reads the same status
 * from the return value and from the result.
 */
#include "app/bindings/CubeSdkNeighbour.h"

#include "cubesdk/adapter/CubeSDKDll.h"

#include <vector>

namespace {

const CUBE_SDK_TABLE& Table()
{
    // Fetched again on every call, so each call uses the adapter's current table.
    return CCubeSDKDll::GetInstance().Table();
}

CUBE_POSITION_WORDS WordsOf(const std::list<CUBE_POSITION>& cubes)
{
    CUBE_POSITION_WORDS words;
    for (const CUBE_POSITION& cube : cubes)
        words.push_back(CubePositionWord(cube));
    return words;
}

std::vector<CUBE_WND_PIECE> PiecesOf(const CUBE_INPUT_LIST& inputs)
{
    std::vector<CUBE_WND_PIECE> pieces;
    for (const CUBE_INPUT& input : inputs)
        pieces.push_back({input.cube.column, input.cube.row, input.inputCode, input.hasParams ? 1 : 0});
    return pieces;
}

RESULT_STATUS Reported(RESULT_STATUS status, DEVICE_CMD_RESULT& result)
{
    // The result's status is overwritten with whatever the call returned, on success or failure
    // alike.
    result.status = status;
    return status;
}

} // namespace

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
    return Table().DestroyCubeWall(key);
}

void CCubeSdkNeighbour::UninitCubeSDK(int)
{
    // The int argument is ignored. The slot is called only when the table holds it, so a missing
    // slot makes this a no-op.
    if (Table().UninitCubeSDK)
        Table().UninitCubeSDK();
}

RESULT_STATUS CCubeSdkNeighbour::LoadChannelParam(const std::string& key, const CUBE_POSITION& cube, int channel,
                                                  const PARAM_LIST& params, DEVICE_CMD_RESULT& result)
{
    CHANNEL_PARAM_LIST pairs;
    for (const XML_OID_VALUE& param : params)
        pairs.emplace_back(param.oid, param.value);
    return Reported(Table().LoadChannelParam(key, cube, channel, pairs, result), result);
}

RESULT_STATUS CCubeSdkNeighbour::SwitchInner(const std::string& key, const CUBE_POSITION& cube, int handle,
                                             int innerKey, int channel, DEVICE_CMD_RESULT& result)
{
    return Reported(Table().SwitchInner(key, cube, handle, innerKey, channel, result), result);
}

RESULT_STATUS CCubeSdkNeighbour::SwitchLoop(const std::string& key, const CUBE_POSITION& cube, int inputKey,
                                            int innerKey, DEVICE_CMD_RESULT& result)
{
    return Reported(Table().SwitchLoop(key, cube, inputKey, innerKey, result), result);
}

RESULT_STATUS CCubeSdkNeighbour::ReleaseInner(const std::string& key, const CUBE_POSITION& cube, int innerKey,
                                              int unread, DEVICE_CMD_RESULT& result)
{
    return Reported(Table().ReleaseInner(key, cube, innerKey, unread, result), result);
}

RESULT_STATUS CCubeSdkNeighbour::ReleaseLoop(const std::string& key, const CUBE_POSITION& cube, int inputKey,
                                             int unread, DEVICE_CMD_RESULT& result)
{
    return Reported(Table().ReleaseLoop(key, cube, inputKey, unread, result), result);
}

RESULT_STATUS CCubeSdkNeighbour::GetSignalResolution(const std::string& cubeId, int inputSide, uint8_t typeCode,
                                                     SIGNAL_RESOLUTION_INFO& info)
{
    return Table().GetSignalResolution(cubeId, inputSide, typeCode, info);
}

RESULT_STATUS CCubeSdkNeighbour::WinImageActive(const std::string& key, int handle, bool active,
                                                const std::list<CUBE_POSITION>& cubes, DEVICE_CMD_RESULT& result)
{
    // The adapter takes the cube words before the active flag, so the order differs from this
    // interface.
    return CCubeSDKDll::GetInstance().WinImageActive(key, handle, WordsOf(cubes), active, result);
}

RESULT_STATUS CCubeSdkNeighbour::WinImageSetTop(const std::string& key, int handle,
                                                const std::list<CUBE_POSITION>& cubes, DEVICE_CMD_RESULT& result)
{
    return CCubeSDKDll::GetInstance().WinImageSetTop(key, handle, WordsOf(cubes), result);
}

RESULT_STATUS CCubeSdkNeighbour::WinImageShow(const std::string& key, int handle,
                                              const std::list<CUBE_POSITION>& cubes, DEVICE_CMD_RESULT& result)
{
    return CCubeSDKDll::GetInstance().WinImageShow(key, handle, WordsOf(cubes), result);
}

RESULT_STATUS CCubeSdkNeighbour::BeginCubeBatch(const std::string& key, int replace)
{
    return Table().BeginCubeBatch(key, replace);
}

RESULT_STATUS CCubeSdkNeighbour::CommitBatch(const std::string& key)
{
    CUBE_POSITION_SET cubes;
    // Synchronise is fixed at true here, and the cube set is a local that is discarded after the
    // call.
    return CCubeSDKDll::GetInstance().CommitBatch(key, true, cubes);
}

RESULT_STATUS CCubeSdkNeighbour::CloseLspWnd(const std::string& key, int handle,
                                             const std::list<CUBE_POSITION>& cubes, DEVICE_CMD_RESULT& result)
{
    return Reported(CCubeSDKDll::GetInstance().CloseLspWnd(key, handle, WordsOf(cubes), result), result);
}

RESULT_STATUS CCubeSdkNeighbour::CloseAllLspWnd(const std::string& key, DEVICE_CMD_RESULT& result)
{
    return Reported(CCubeSDKDll::GetInstance().CloseAllLspWnd(key, result), result);
}

RESULT_STATUS CCubeSdkNeighbour::CommitCubeBatch(const std::string& key, bool synchronise, CUBE_POSITION_SET& cubes)
{
    // The caller picks synchronise and gets back whatever cubes the adapter writes into the set.
    return CCubeSDKDll::GetInstance().CommitBatch(key, synchronise, cubes);
}

RESULT_STATUS CCubeSdkNeighbour::SetSignal(const std::string& key, const CUBE_POSITION& cube, uint8_t positionByte,
                                           uint8_t input, bool takeOver, bool channelData, int handle,
                                           DEVICE_CMD_RESULT& result)
{
    // The cube's column and row are rebuilt as a grid point. The argument after handle is always
    // 0.
    const GRID_INDEX point{cube.column, cube.row};
    return CCubeSDKDll::GetInstance().SetSignal(key, point, positionByte, input, takeOver, channelData, handle, 0,
                                                result);
}

RESULT_STATUS CCubeSdkNeighbour::SetWndPosition(const std::string& key, int& handle, WND_RECT& rect,
                                                const CUBE_INPUT_LIST& pieces, int mode, int resolutionClass,
                                                DEVICE_CMD_RESULT& result)
{
    return CCubeSDKDll::GetInstance().SetWndPosition(key, handle, rect, PiecesOf(pieces), mode, resolutionClass,
                                                     result);
}

RESULT_STATUS CCubeSdkNeighbour::MoveLspWnd(const std::string& key, int handle, WND_RECT& rect,
                                            const std::list<CUBE_POSITION>& coveredBefore,
                                            const CUBE_INPUT_LIST& pieces, int resolutionClass,
                                            DEVICE_CMD_RESULT& result)
{
    // The cubes covered before the move go as position words and the new coverage as window
    // pieces. The resolution class is passed through.
    return CCubeSDKDll::GetInstance().MoveLspWnd(key, handle, rect, WordsOf(coveredBefore), PiecesOf(pieces),
                                                 resolutionClass, result);
}
