/*
 * Fills the SDK's entry table. Most wall entries are lambdas that call OnCubeWall to find the wall
 * by key, hold its operation lock and forward to the matching CCubeWall method. Those with a
 * result record also get the command name, resource type and status written there. The Marrow
 * queries answer CUBESDK_NO_MARROW_LINK, and SetSignal only checks that the wall exists. Start,
 * configuration, property-page and wall creation entries forward to the functions declared in the
 * other entry headers.
 */
#include "cubesdk/entries/CubeSdkEntries.h"

#include "cubesdk/entries/CubePropertyPage.h"
#include "cubesdk/entries/CubeSdkConfigSections.h"
#include "cubesdk/entries/CubeSdkStart.h"
#include "cubesdk/entries/CubeSdkWallCall.h"
#include "cubesdk/entries/CubeWallEntries.h"
#include "cubesdk/tables/CubeOperationTable.h"
#include "cubesdk/walls/CubeIndex.h"

namespace {

using enum COMMAND_NAME;

// Appends a reference to each registered model, in registry order, after whatever models already
// holds; the list refers into the registry rather than holding copies.
RESULT_STATUS ListCubeModels(CUBE_MODEL_REFS& models)
{
    for (const auto& [name, model] : CubeModelRegistry())
        models.push_back(std::cref(model));
    return SdkStatus(0);
}

// No Marrow link object exists in this system, so it answers no query.
RESULT_STATUS NoMarrowLink()
{
    return SdkStatus(CUBESDK_NO_MARROW_LINK);
}

RESULT_STATUS GetSignalResolution(
    const std::string& cubeId, int32_t inputSide, uint8_t signalType, SIGNAL_RESOLUTION_INFO& info)
{
    // The cube's position and its first wall key both come from its index record.
    const std::optional<CUBE_INDEX_RECORD> cube = FindCubeIndexRecord(cubeId);
    if (!cube || cube->wallKeys.empty())
        return SdkStatus(CUBESDK_NO_SUCH_CUBE);
    // inputSide is narrowed to a byte, so 256 becomes 0 and 257 becomes 1.
    return OnCubeWall(*cube->wallKeys.begin(), [&](CCubeWall& wall) {
        return wall.GetSignalResolution(cube->position, static_cast<uint8_t>(inputSide), signalType, info);
    });
}

RESULT_STATUS SetWndPosition(const std::string& wallKey, CUBE_OPEN_WND_PARAM& param, DEVICE_CMD_RESULT& result)
{
    return OnCubeWall(wallKey, result, "SetWndPosition", First, [&](CCubeWall& wall) {
        CUBE_OPEN_WND_PARAM_SDK window = BuildOpenWndParamSdk(param);
        // shownCubes is filled from the positions of the pieces; the window's own rect comes back
        // from the wall.
        for (const auto& [position, piece] : param.pieces)
            window.shownCubes.insert(position);
        WND_RECT rect;
        const RESULT_STATUS status = wall.SetWndPosition(result, window, rect);
        // The handle and rect are copied back into param whatever status the wall returns.
        param.handle = window.handle;
        param.rect = rect;
        return status;
    });
}

RESULT_STATUS MoveLspWnd(const std::string& wallKey, CUBE_MOVE_WND_PARAM& param, DEVICE_CMD_RESULT& result)
{
    return OnCubeWall(wallKey, result, "MoveLspWnd", First, [&](CCubeWall& wall) {
        // rect starts zeroed, so param.rect reads zero unless MoveLspWnd writes it.
        WND_RECT rect{};
        const RESULT_STATUS status = wall.MoveLspWnd(param, rect, result);
        param.rect = rect;
        return status;
    });
}

// The channel read's detail (the cube id) becomes the result's.
RESULT_STATUS ReadChannelParam(const std::string& wallKey, CUBE_POSITION cube, int32_t channel, bool wholeList,
    std::string& document, CHANNEL_PARAM_LIST& values, DEVICE_CMD_RESULT& result)
{
    return OnCubeWall(wallKey, result, "GetChannelParam", First, [&](CCubeWall& wall) {
        // wholeList chooses whether the document or the value list is the output; the other is
        // passed but not meant to be read.
        return wall.GetChannelParam(cube, channel, wholeList, document, values, result.oid);
    });
}

void FillWallEntries(CUBE_SDK_TABLE& table)
{
    table.BeginCubeBatch = [](const std::string& wallKey, int32_t replace) {
        // Any nonzero replace counts as true.
        return OnCubeWall(wallKey, [&](CCubeWall& wall) { return wall.BeginBatch(replace != 0); });
    };
    table.CommitCubeBatch = [](const std::string& wallKey, uint8_t synchronise, CUBE_POSITION_SET& cubes) {
        // Any nonzero synchronise counts as true; cubes is passed through for the wall to use.
        return OnCubeWall(wallKey, [&](CCubeWall& wall) { return wall.CommitBatch(synchronise != 0, cubes); });
    };
    table.CreateCubeWall = [](const std::string& wallKey, int32_t rows, int32_t columns,
                               const std::vector<CUBE_UNIT_PARAM>& cubes, CUBE_POSITION master) {
        // Rows and columns are narrowed to bytes, so 300 becomes 44. This entry does not go
        // through OnCubeWall: CreateCubeWall takes the wall-map lock itself.
        return CreateCubeWall(wallKey, static_cast<uint8_t>(rows), static_cast<uint8_t>(columns), cubes, master);
    };
    table.DestroyCubeWall = [](const std::string& wallKey) { return DestroyCubeWall(wallKey); };
    table.GetCubeChannels = [](const std::string& wallKey, CUBE_POSITION cube, CUBE_CHANNEL_DESC& channels) {
        return OnCubeWall(wallKey, [&](CCubeWall& wall) { return wall.GetCubeChannels(cube, channels); });
    };
    table.SetWndPosition = SetWndPosition;
    table.MoveLspWnd = MoveLspWnd;
    table.CloseLspWnd = [](const std::string& wallKey, int32_t handle, const CUBE_POSITION_WORDS& cubes,
                            DEVICE_CMD_RESULT& result) {
        return OnCubeWall(wallKey, result, "CloseLspWnd", First,
            [&](CCubeWall& wall) { return wall.CloseLspWnd(handle, cubes, result); });
    };
    table.CloseAllLspWnd = [](const std::string& wallKey, DEVICE_CMD_RESULT& result) {
        // The single-window command name is recorded here as well.
        return OnCubeWall(
            wallKey, result, "CloseLspWnd", First, [&](CCubeWall& wall) { return wall.CloseAllLspWnd(result); });
    };
    table.WinImageCommand = [](const std::string& wallKey, int32_t handle, const CUBE_POSITION_WORDS& cubes,
                                const CUBE_WINIMAGE_COMMAND& command, DEVICE_CMD_RESULT& result) {
        // The command's own name is written as the action before the wall runs it.
        return OnCubeWall(wallKey, result, command.name, First,
            [&](CCubeWall& wall) { return wall.WinImageCommand(result, handle, cubes, command.name); });
    };
    table.SetSignal = [](const std::string& wallKey, CUBE_POSITION, uint8_t, uint8_t, CUBE_SETSIGNAL_PARAM,
                          DEVICE_CMD_RESULT& result) {
        // The cube, the two bytes and the parameters are ignored: the entry answers 0 when the
        // wall exists and CUBESDK_NO_WALL when it does not.
        return OnCubeWall(wallKey, result, "SetSignal", First, [](CCubeWall&) { return SdkStatus(0); });
    };
}

void FillChannelEntries(CUBE_SDK_TABLE& table)
{
    table.GetChannelParamList = [](const std::string& wallKey, CUBE_POSITION cube, int32_t channel,
                                    std::string& document, DEVICE_CMD_RESULT& result) {
        // The value list is required by ReadChannelParam but discarded here.
        CHANNEL_PARAM_LIST unused;
        return ReadChannelParam(wallKey, cube, channel, true, document, unused, result);
    };
    table.GetChannelParam = [](const std::string& wallKey, CUBE_POSITION cube, int32_t channel,
                                CHANNEL_PARAM_LIST& values, DEVICE_CMD_RESULT& result) {
        // The document string is required by ReadChannelParam but discarded here.
        std::string unused;
        return ReadChannelParam(wallKey, cube, channel, false, unused, values, result);
    };
    table.SetChannelParam = [](const std::string& wallKey, CUBE_POSITION cube, int32_t channel,
                                const CHANNEL_PARAM_LIST& params, DEVICE_CMD_RESULT& result) {
        // With AfterTheWork the action name is written after the wall returns, whether or not it
        // succeeded; the wall fills only result.oid.
        return OnCubeWall(wallKey, result, "SetChannelParam", AfterTheWork,
            [&](CCubeWall& wall) { return wall.SetChannelParam(cube, channel, params, result.oid); });
    };
    table.LoadChannelParam = [](const std::string& wallKey, CUBE_POSITION cube, int32_t channel,
                                 const CHANNEL_PARAM_LIST& params, DEVICE_CMD_RESULT& result) {
        return OnCubeWall(wallKey, result, "LoadChannelParam", First,
            [&](CCubeWall& wall) { return wall.LoadChannelParam(cube, channel, params, result); });
    };
    table.SwitchInner = [](const std::string& wallKey, CUBE_POSITION cube, int32_t handle, int32_t innerKey,
                            int32_t channel, DEVICE_CMD_RESULT& result) {
        return OnCubeWall(wallKey, result, "SwitchInner", First,
            [&](CCubeWall& wall) { return wall.SwitchInner(cube, handle, innerKey, channel, result); });
    };
    table.SwitchLoop = [](const std::string& wallKey, CUBE_POSITION cube, int32_t inputKey, int32_t innerKey,
                           DEVICE_CMD_RESULT& result) {
        // With ByTheWork and an empty name the wrapper never writes result.action, so the action
        // stays as the caller or SwitchLoop leaves it.
        return OnCubeWall(wallKey, result, "", ByTheWork,
            [&](CCubeWall& wall) { return wall.SwitchLoop(cube, inputKey, innerKey, result); });
    };
    table.ReleaseInner = [](const std::string& wallKey, CUBE_POSITION cube, int32_t innerKey, int32_t,
                             DEVICE_CMD_RESULT& result) {
        // The fourth value is not passed on.
        return OnCubeWall(wallKey, result, "ReleaseInner", AfterTheWork,
            [&](CCubeWall& wall) { return wall.ReleaseInner(cube, innerKey); });
    };
    table.ReleaseLoop = [](const std::string& wallKey, CUBE_POSITION cube, int32_t inputKey, int32_t,
                            DEVICE_CMD_RESULT& result) {
        return OnCubeWall(wallKey, result, "ReleaseLoop", AfterTheWork,
            [&](CCubeWall& wall) { return wall.ReleaseLoop(cube, inputKey); });
    };
    table.SetQYRLoopConfiguration = [](const std::string& wallKey, const CUBE_LOOP_CONFIGURATION& configuration,
                                        DEVICE_CMD_RESULT& result) {
        // Only the result's subroutine field is handed to the wall.
        return OnCubeWall(wallKey, result, "SetQYRLoopConfiguration", AfterTheWork,
            [&](CCubeWall& wall) { return wall.SetQYRLoopConfiguration(configuration, result.subroutine); });
    };
}

void FillOperationEntries(CUBE_SDK_TABLE& table)
{
    table.GetCubeOperationNames = [](const std::string& wallKey, int32_t, int32_t, std::vector<std::string>& names) {
        // The two numbers are ignored and the names come from the operation table, but the wall
        // must exist and its lock is held while they are read.
        return OnCubeWall(wallKey, [&](CCubeWall&) { return ListCubeOperationNames(names); });
    };
    table.GetCubePropertyUI = [](const std::string& cubeId, int32_t, std::string& document) {
        // Not wrapped in OnCubeWall, since GetCubePropertyUI finds the cube's wall and takes its
        // lock itself.
        return GetCubePropertyUI(cubeId, document);
    };
    table.RunCubeOperationList = [](const std::string& wallKey, const std::string& cubeId,
                                     std::vector<CUBE_VALUE_RECORD>& values, DEVICE_CMD_RESULT_LIST& results) {
        return OnCubeWall(wallKey, [&](CCubeWall& wall) { return wall.QueryOperationList(cubeId, results, values); });
    };
    table.RunCubeOperation = [](const std::string& wallKey, const std::string& cubeId,
                                 const std::vector<CUBE_OPERATION_ITEM>& operations, DEVICE_CMD_RESULT_LIST& results) {
        return OnCubeWall(wallKey, [&](CCubeWall& wall) { return wall.RunOperationList(cubeId, operations, results); });
    };
}

} // namespace

// Every slot of the table is assigned here or in the three fill functions, so no entry of the
// returned table answers CUBE_SDK_ENTRY_MISSING.
CUBE_SDK_TABLE CubeSdkEntries()
{
    CUBE_SDK_TABLE table;
    table.InitCubeSDK = InitCubeSDK;
    table.UninitCubeSDK = UninitCubeSDK;
    // The lambdas adapt NoMarrowLink to each slot's signature; MarrowQueryBySystem leaves its text
    // untouched.
    table.MarrowQuery = [] { return NoMarrowLink(); };
    table.MarrowQueryBySystem = [](int32_t, std::string&) { return NoMarrowLink(); };
    table.GetCubeModelList = ListCubeModels;
    // Replacing the callbacks cannot fail here, so the entry answers 0.
    table.SetEventCallback = [](CUBE_SDK_EVENT_FUNC first, CUBE_SDK_EVENT_FUNC second) {
        SetCubeSdkEventCallbacks(std::move(first), std::move(second));
        return SdkStatus(0);
    };
    table.GetSignalResolution = GetSignalResolution;
    table.GetSDKConfig = GetSDKConfig;
    table.SetSDKConfig = SetSDKConfig;
    FillWallEntries(table);
    FillChannelEntries(table);
    FillOperationEntries(table);
    return table;
}
