#pragma once

#include "cubesdk/entries/CubeSdkTable.h"
#include "model/records/CubeRecords.h"
#include "model/records/HardwareInfo.h"
#include "model/records/WallGeometry.h"
#include "platform/Singleton.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

// The host's way into the cube SDK. It owns the SDK's entry table, empty until Init, which direct callers
// reach through Table(), and wraps the entries the wall engine uses, turning its window records into the
// SDK's command records. With "@Develop-Offline-Debug" on, every wrapper except GetCubeModels,
// GetCubeChannels and CreateWall calls nothing and reports the server's success (0x10001:0), also in the
// result record it is given.
//
// No lock: the SDK keys its batches by the calling thread, so CommitBatch must run on the thread that
// called BeginCubeBatch for that wall.
class CCubeSDKDll : public CSingleton<CCubeSDKDll> {
public:
    // Fills the table with the SDK's own entries (or with the given ones) and starts the SDK with the
    // values of TAVIK and MARROW; answers the start's status.
    RESULT_STATUS Init();
    RESULT_STATUS Init(const CUBE_SDK_TABLE& entries);
    const CUBE_SDK_TABLE& Table() const { return table_; }

    // Commits this thread's batch of the wall. With synchronise set the caller's cubes are handed over and
    // the set is emptied; without it the cubes the SDK reports are added to the set for a later
    // synchronising commit.
    RESULT_STATUS CommitBatch(const std::string& wallKey, bool synchronise, CUBE_POSITION_SET& cubes);
    // On success the list holds one item per registered model, in registry order.
    RESULT_STATUS GetCubeModels(std::vector<CUBE_MODEL_ITEM>& items);
    // The status always lands in info; the channels, texts and position only on success. A cube that the SDK
    // gives no signal channels takes its output channels as its signal channels too, so that its window channels
    // are fed through its loop.
    RESULT_STATUS GetCubeChannels(const std::string& wallKey, const GRID_INDEX& cube, CUBE_HARDWAREINFO& info);
    // master is the wall's synchronisation cube (255, 255: none).
    RESULT_STATUS CreateWall(const std::string& wallKey, int rows, int columns, const GRID_INDEX& master,
        const std::list<std::shared_ptr<CUBE_RESOURCE>>& cubes);

    // Opens a window; handle and rect come back as the SDK leaves them.
    RESULT_STATUS SetWndPosition(const std::string& wallKey, int& handle, WND_RECT& rect,
        const std::vector<CUBE_WND_PIECE>& pieces, int style, int passThrough, DEVICE_CMD_RESULT& result);
    // Moves a window; rect comes back as the SDK leaves it.
    RESULT_STATUS MoveLspWnd(const std::string& wallKey, int handle, WND_RECT& rect,
        const CUBE_POSITION_WORDS& coveredBefore, const std::vector<CUBE_WND_PIECE>& pieces, int passThrough,
        DEVICE_CMD_RESULT& result);
    RESULT_STATUS CloseLspWnd(
        const std::string& wallKey, int handle, const CUBE_POSITION_WORDS& cubes, DEVICE_CMD_RESULT& result);
    RESULT_STATUS CloseAllLspWnd(const std::string& wallKey, DEVICE_CMD_RESULT& result);
    RESULT_STATUS WinImageCommand(const std::string& wallKey, int handle, const CUBE_POSITION_WORDS& cubes,
        const CUBE_WINIMAGE_COMMAND& command, DEVICE_CMD_RESULT& result);

    // These four answer 0x30001:0 whatever the SDK says; its answer stays in the result record.
    RESULT_STATUS WinImageSetTop(
        const std::string& wallKey, int handle, const CUBE_POSITION_WORDS& cubes, DEVICE_CMD_RESULT& result);
    RESULT_STATUS WinImageShow(
        const std::string& wallKey, int handle, const CUBE_POSITION_WORDS& cubes, DEVICE_CMD_RESULT& result);
    // "WinImageActive" when active, else "WinImageStop".
    RESULT_STATUS WinImageActive(const std::string& wallKey, int handle, const CUBE_POSITION_WORDS& cubes,
        bool active, DEVICE_CMD_RESULT& result);
    RESULT_STATUS SetSignal(const std::string& wallKey, const GRID_INDEX& cube, uint8_t positionByte, uint8_t input,
        bool takeOver, bool channelData, int handle, int passThrough, DEVICE_CMD_RESULT& result);

    // format gets the SDK's resolution format whatever the status (1 when the SDK could not tell).
    RESULT_STATUS GetSignalResolution(int& format, const std::string& cubeId, uint8_t signalType, bool flag);

private:
    // A window-image command whose status stays in the result record.
    RESULT_STATUS SendWinImageCommand(const std::string& wallKey, int handle, const CUBE_POSITION_WORDS& cubes,
        const CUBE_WINIMAGE_COMMAND& command, DEVICE_CMD_RESULT& result);

    CUBE_SDK_TABLE table_;
};
