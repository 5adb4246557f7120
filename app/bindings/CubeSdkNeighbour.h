/*
 * Declares the cube-SDK neighbour that the walls use. Each override maps one request of the walls'
 * cube-SDK interface onto the process's adapter, either through its wrapper methods or through a
 * slot in its table.
 */
#pragma once

#include "wall/walls/WallNeighbours.h"

// The walls' neighbour over the process's cube SDK adapter. The window steps' slots are called directly; each
// writes its status into the result as well, also when the SDK's table does not hold the slot yet.
class CCubeSdkNeighbour : public IWallCubeSDK {
public:
    // Delegates to the adapter's own Init; the returned status is passed back unchanged.
    RESULT_STATUS Init() override;
    RESULT_STATUS CreateWall(const std::string& key, int rows, int columns, const GRID_INDEX& master,
                             const CUBE_RESOURCE_LIST& cubes) override;
    // Calls the table's slot for the wall named by key.
    RESULT_STATUS DestroyCubeWall(const std::string& key) override;
    // The argument is accepted but not used.
    void UninitCubeSDK(int argument) override;
    RESULT_STATUS LoadChannelParam(const std::string& key, const CUBE_POSITION& cube, int channel,
                                   const PARAM_LIST& params, DEVICE_CMD_RESULT& result) override;
    // Like the other four channel calls below, this one also stores its status in result.
    RESULT_STATUS SwitchInner(const std::string& key, const CUBE_POSITION& cube, int handle, int innerKey,
                              int channel, DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS SwitchLoop(const std::string& key, const CUBE_POSITION& cube, int inputKey, int innerKey,
                             DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS ReleaseInner(const std::string& key, const CUBE_POSITION& cube, int innerKey, int unread,
                               DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS ReleaseLoop(const std::string& key, const CUBE_POSITION& cube, int inputKey, int unread,
                              DEVICE_CMD_RESULT& result) override;
    // Returns only a status; the resolution comes back through info.
    RESULT_STATUS GetSignalResolution(const std::string& cubeId, int inputSide, uint8_t typeCode,
                                      SIGNAL_RESOLUTION_INFO& info) override;
    // Through the host adapter's window-image wrappers, with their off-line short-cut.
    RESULT_STATUS WinImageActive(const std::string& key, int handle, bool active, const std::list<CUBE_POSITION>& cubes,
                                 DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS WinImageSetTop(const std::string& key, int handle, const std::list<CUBE_POSITION>& cubes,
                                 DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS WinImageShow(const std::string& key, int handle, const std::list<CUBE_POSITION>& cubes,
                               DEVICE_CMD_RESULT& result) override;
    // Opens a batch for the wall. The replace value goes to the table slot as given.
    RESULT_STATUS BeginCubeBatch(const std::string& key, int replace) override;
    // Through the host adapter, with its off-line short-cut; the cubes the SDK reports are not used.
    RESULT_STATUS CommitBatch(const std::string& key) override;
    RESULT_STATUS CloseLspWnd(const std::string& key, int handle, const std::list<CUBE_POSITION>& cubes,
                              DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS CloseAllLspWnd(const std::string& key, DEVICE_CMD_RESULT& result) override;
    // Unlike CommitBatch, the caller chooses synchronise and receives the reported cube set.
    RESULT_STATUS CommitCubeBatch(const std::string& key, bool synchronise, CUBE_POSITION_SET& cubes) override;
    // Builds a grid point from the cube's column and row. The adapter gets an extra argument that
    // is always 0.
    RESULT_STATUS SetSignal(const std::string& key, const CUBE_POSITION& cube, uint8_t positionByte, uint8_t input,
                            bool takeOver, bool channelData, int handle, DEVICE_CMD_RESULT& result) override;
    // The pieces reach the adapter as window pieces holding position, input code and a parameter
    // flag.
    RESULT_STATUS SetWndPosition(const std::string& key, int& handle, WND_RECT& rect, const CUBE_INPUT_LIST& pieces,
                                 int mode, int resolutionClass, DEVICE_CMD_RESULT& result) override;
    // coveredBefore lists the cubes the window covered before the move. They are sent as position
    // words alongside the new pieces.
    RESULT_STATUS MoveLspWnd(const std::string& key, int handle, WND_RECT& rect,
                             const std::list<CUBE_POSITION>& coveredBefore, const CUBE_INPUT_LIST& pieces,
                             int resolutionClass, DEVICE_CMD_RESULT& result) override;
};
