#pragma once

#include "cubedrv/frames/CubeDriverTypes.h"
#include "cubesdk/entries/CubeSdkEntry.h"
#include "cubesdk/tables/CubeModelItem.h"
#include "cubesdk/tables/CubeOperationRecords.h"
#include "cubesdk/tables/WinImageCommands.h"
#include "cubesdk/walls/CubeChannelDesc.h"
#include "cubesdk/walls/CubePosition.h"
#include "cubesdk/walls/CubeSdkEvents.h"
#include "cubesdk/walls/CubeUnitParam.h"
#include "cubesdk/walls/CubeWndParams.h"
#include "model/records/WndOpResult.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The service URLs the SDK starts with ("Tavik://...", "Marrow://...").
using CUBE_SERVICE_URLS = std::vector<std::string>;

// The cube SDK's entries, in slot order. Entries that address a wall take its key first; every entry that
// is given a result record writes its command name, code and class there.
struct CUBE_SDK_TABLE {
    CCubeSdkEntry<const CUBE_SERVICE_URLS&> InitCubeSDK;
    CCubeSdkEntry<> UninitCubeSDK;
    CCubeSdkEntry<const std::string&, int32_t> BeginCubeBatch;
    // Synchronise flag; the cubes to synchronise, which a commit without the flag fills.
    CCubeSdkEntry<const std::string&, uint8_t, CUBE_POSITION_SET&> CommitCubeBatch;
    CCubeSdkEntry<> MarrowQuery;
    CCubeSdkEntry<int32_t, std::string&> MarrowQueryBySystem;
    CCubeSdkEntry<CUBE_MODEL_REFS&> GetCubeModelList;
    // Rows, columns, cubes, synchronisation master.
    CCubeSdkEntry<const std::string&, int32_t, int32_t, const std::vector<CUBE_UNIT_PARAM>&, CUBE_POSITION>
        CreateCubeWall;
    CCubeSdkEntry<const std::string&> DestroyCubeWall;
    CCubeSdkEntry<const std::string&, CUBE_POSITION, CUBE_CHANNEL_DESC&> GetCubeChannels;
    CCubeSdkEntry<const std::string&, CUBE_OPEN_WND_PARAM&, DEVICE_CMD_RESULT&> SetWndPosition;
    CCubeSdkEntry<const std::string&, CUBE_MOVE_WND_PARAM&, DEVICE_CMD_RESULT&> MoveLspWnd;
    CCubeSdkEntry<const std::string&, int32_t, const CUBE_POSITION_WORDS&, DEVICE_CMD_RESULT&> CloseLspWnd;
    CCubeSdkEntry<const std::string&, DEVICE_CMD_RESULT&> CloseAllLspWnd;
    // Cube, channel number, the document of all the channel's parameters out.
    CCubeSdkEntry<const std::string&, CUBE_POSITION, int32_t, std::string&, DEVICE_CMD_RESULT&> GetChannelParamList;
    CCubeSdkEntry<const std::string&, CUBE_POSITION, int32_t, const CHANNEL_PARAM_LIST&, DEVICE_CMD_RESULT&>
        SetChannelParam;
    // Cube, channel number, the parameter's name and value out.
    CCubeSdkEntry<const std::string&, CUBE_POSITION, int32_t, CHANNEL_PARAM_LIST&, DEVICE_CMD_RESULT&>
        GetChannelParam;
    CCubeSdkEntry<const std::string&, CUBE_POSITION, int32_t, const CHANNEL_PARAM_LIST&, DEVICE_CMD_RESULT&>
        LoadChannelParam;
    // Two values the SDK does not read; the names out.
    CCubeSdkEntry<const std::string&, int32_t, int32_t, std::vector<std::string>&> GetCubeOperationNames;
    // Cube id, a value the SDK does not read, the property document out.
    CCubeSdkEntry<const std::string&, int32_t, std::string&> GetCubePropertyUI;
    // Cube id, the properties asked for (their values come back in them), results out.
    CCubeSdkEntry<const std::string&, const std::string&, std::vector<CUBE_VALUE_RECORD>&, DEVICE_CMD_RESULT_LIST&>
        RunCubeOperationList;
    // Cube id (empty: every cube of the wall), the operations, results out.
    CCubeSdkEntry<const std::string&, const std::string&, const std::vector<CUBE_OPERATION_ITEM>&,
        DEVICE_CMD_RESULT_LIST&>
        RunCubeOperation;
    // Cube, window handle, inner key, channel number.
    CCubeSdkEntry<const std::string&, CUBE_POSITION, int32_t, int32_t, int32_t, DEVICE_CMD_RESULT&> SwitchInner;
    // Cube, input key, inner key.
    CCubeSdkEntry<const std::string&, CUBE_POSITION, int32_t, int32_t, DEVICE_CMD_RESULT&> SwitchLoop;
    // Cube, inner key, a value the SDK does not read.
    CCubeSdkEntry<const std::string&, CUBE_POSITION, int32_t, int32_t, DEVICE_CMD_RESULT&> ReleaseInner;
    // Cube, input key, a value the SDK does not read.
    CCubeSdkEntry<const std::string&, CUBE_POSITION, int32_t, int32_t, DEVICE_CMD_RESULT&> ReleaseLoop;
    CCubeSdkEntry<CUBE_SDK_EVENT_FUNC, CUBE_SDK_EVENT_FUNC> SetEventCallback;
    CCubeSdkEntry<const std::string&, int32_t, const CUBE_POSITION_WORDS&, const CUBE_WINIMAGE_COMMAND&,
        DEVICE_CMD_RESULT&>
        WinImageCommand;
    CCubeSdkEntry<const std::string&, const CUBE_LOOP_CONFIGURATION&, DEVICE_CMD_RESULT&> SetQYRLoopConfiguration;
    // Cube, the low byte of the route hop's position word, the input channel.
    CCubeSdkEntry<const std::string&, CUBE_POSITION, uint8_t, uint8_t, CUBE_SETSIGNAL_PARAM, DEVICE_CMD_RESULT&>
        SetSignal;
    // Cube id, input-side flag, signal type code.
    CCubeSdkEntry<const std::string&, int32_t, uint8_t, SIGNAL_RESOLUTION_INFO&> GetSignalResolution;
    // Section name and its text.
    CCubeSdkEntry<const std::string&, std::string&> GetSDKConfig;
    CCubeSdkEntry<const std::string&, const std::string&> SetSDKConfig;
};
