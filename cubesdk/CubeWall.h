#pragma once

#include "cubedrv/Projector.h"
#include "cubedrv/QOV3Item.h"
#include "cubesdk/ComBase.h"
#include "cubesdk/CubeBatch.h"
#include "cubesdk/CubeOpenWndParamSdk.h"
#include "cubesdk/CubePosition.h"
#include "cubesdk/CubeUnitParam.h"
#include "cubesdk/WallScreenProtect.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct CUBE_SERVICE_ADDRESS;

inline constexpr uint8_t NO_SERIAL_PORT = 255;

// One cube driver of a wall with the wall's link that carries its frames.
struct CUBE_WALL_DRIVER {
    std::unique_ptr<CProjector> driver;
    CComBase* link = nullptr;
};

// The SDK's object for one cube wall: one driver per usable cube, the serial link shared by the serial cubes
// and the Marrow link shared by the Marrow cubes, the wall's serial port and its synchronisation cube.
// Every operation that calls drivers or links holds the operation lock, so calls into one wall's drivers never
// overlap; the wall-map lock, where taken, comes first.
class CCubeWall {
public:
    CCubeWall() = default;
    ~CCubeWall();
    CCubeWall(const CCubeWall&) = delete;
    CCubeWall& operator=(const CCubeWall&) = delete;

    // One driver per cube whose URL names a link and, for a Marrow cube, a system id; false (nothing built)
    // when a link cannot be created.
    bool Build(const std::string& wallKey, uint8_t rows, uint8_t columns, const std::vector<CUBE_UNIT_PARAM>& cubes,
        CUBE_POSITION master);
    // Stops the screen protection, then, under the operation lock, takes the wall's cubes out of the cube
    // index, closes its serial port and frees drivers and links.
    void Destroy();
    const CUBE_UNIT_PARAM* FindCube(const std::string& cubeId) const;

    // Batches: each calling thread collects frames of this wall in its own batch and sends them with its
    // commit, stage by stage. The set of cubes to synchronise is the caller's: a commit adds the cubes whose
    // frames succeeded, and a synchronising commit synchronises them and empties it.

    // 0x30001:0x100E when the thread holds a batch and replace is not set; with replace its frames are dropped.
    RESULT_STATUS BeginBatch(bool replace);
    // Sends the thread's batch in the commit order; 0x30001:0x100D without a batch, else 0x30001:0 whatever the
    // frames' outcomes, which their result records carry.
    RESULT_STATUS CommitBatch(bool synchronise, std::set<CUBE_POSITION>& cubes);
    // One list of the batch: the serial cubes' frames one by one, else the Marrow cubes' frames in one request.
    RESULT_STATUS RunBatchStage(CUBE_BATCH& batch, std::set<CUBE_POSITION>& cubes, CUBE_BATCH_KIND kind);
    // Sends "Synchronize" to the target cubes (cube address -> link); results are appended.
    RESULT_STATUS Synchronize(std::list<DEVICE_CMD_RESULT>& results, const std::map<uint16_t, CComBase*>& targets);
    // The step every queueing operation shares: with a batch of the calling thread and a frame, the batch takes
    // the frame (true) and nothing is sent; otherwise the caller sends it at once (false).
    bool QueueBatchItem(
        CUBE_BATCH_KIND kind, const CUBE_WALL_DRIVER& cube, CubeBytes&& frame, DEVICE_CMD_RESULT& result, int16_t itemCode);
    // Drops every thread's batch unsent.
    void ClearBatches();

    // Windows on the wall's cubes; only the 08LCD panels build windows. Results per cube go into the result
    // record's items.

    // One position frame per link; rect becomes the window snapped to whole cubes.
    RESULT_STATUS SetWndPosition(DEVICE_CMD_RESULT& result, const CUBE_OPEN_WND_PARAM_SDK& param, WND_RECT& rect);
    // A cube the window leaves gets the piece (143, 0) and no close frame.
    RESULT_STATUS MoveLspWnd(const CUBE_MOVE_WND_PARAM& param, WND_RECT& rect, DEVICE_CMD_RESULT& result);
    // cubes: values with a CUBE_POSITION in their first two bytes.
    RESULT_STATUS CloseLspWnd(int32_t windowHandle, const std::vector<int32_t>& cubes, DEVICE_CMD_RESULT& result);
    // Also forgets every cube's loop and input-channel maps.
    RESULT_STATUS CloseAllLspWnd(DEVICE_CMD_RESULT& result);
    // A named window-image command for the Marrow cubes at the positions.
    RESULT_STATUS WinImageCommand(DEVICE_CMD_RESULT& result, int32_t windowHandle, const std::vector<int32_t>& cubes,
        const std::string& command);
    // "rr-cc" inside the wall sets the synchronisation cube; any other text clears it. Always 0x30001:0.
    RESULT_STATUS SetSyncCube(const std::string& cubeName);
    // "rr-cc", or "255-255" without a synchronisation cube.
    std::string GetSyncCubeName() const;

    WALL_SCREEN_PROTECT& ScreenProtect() { return screenProtect_; }
    std::recursive_mutex& OperationLock() { return operationLock_; }
    // In the order of the caller's cubes.
    std::vector<CUBE_WALL_DRIVER>& Drivers() { return drivers_; }
    const std::vector<CUBE_UNIT_PARAM>& Cubes() const { return cubes_; }
    const std::string& WallKey() const { return wallKey_; }
    uint8_t PortNumber() const { return portNumber_; }
    const std::string& PortSettings() const { return portSettings_; }
    int32_t SystemId() const { return systemId_; }
    uint8_t Rows() const { return rows_; }
    uint8_t Columns() const { return columns_; }
    bool HasSyncCube() const { return noSyncCube_ == 0; }
    CUBE_POSITION SyncCube() const { return syncCube_; }

private:
    struct CUBE_LINK_GROUP {
        CComBase* link = nullptr;
        std::vector<CUBE_WALL_DRIVER*> cubes;
    };

    // The drivers that pass the filter, by link (the serial link's first), each group in driver order.
    std::vector<CUBE_LINK_GROUP> GroupByLink(const std::function<bool(const CProjector&)>& filter);
    // The drivers at the positions (values with a CUBE_POSITION in their first two bytes), by link.
    std::vector<CUBE_LINK_GROUP> GroupAt(const std::vector<int32_t>& cubes);
    // Sends a close frame and reports it for the cube as "CloseLspWnd".
    void SendCloseFrame(CComBase& link, const CProjector& cube, const CubeBytes& frame, DEVICE_CMD_RESULT& result);
    CUBE_WALL_DRIVER* DriverAt(CUBE_POSITION position);
    // The cube id at row = address / 100, column = address % 100; empty when the wall has no cube there.
    std::string CubeIdAtMarrowAddress(uint16_t address);
    bool RunSerialStagePass(std::list<CUBE_BATCH_ITEM>& items, std::set<CUBE_POSITION>& cubes, std::string_view stage);
    RESULT_STATUS RunMarrowStagePass(std::list<CUBE_BATCH_ITEM>& items, std::set<CUBE_POSITION>& cubes,
        std::string_view stage);
    RESULT_STATUS SynchronizeMarrowGroup(const CUBE_LINK_GROUP& group, std::list<DEVICE_CMD_RESULT>& results);
    // Sends the items in one system request and reads the reply per cube address; when either fails, each
    // reported cube gets that failure as its result.
    RESULT_STATUS ExchangeMarrowSystemRequest(CComBase& link, const QOV3ItemMap& collected, CProjector& reader,
        std::string_view command, const std::vector<const CProjector*>& reported,
        std::list<DEVICE_CMD_RESULT>& results, CubeStatusMap& entries);
    void AddDriver(const CUBE_UNIT_PARAM& cube);
    void UseSerialPort(const CUBE_SERVICE_ADDRESS& address);
    void CloseSerialPort();

    WALL_SCREEN_PROTECT screenProtect_;
    mutable std::recursive_mutex operationLock_;
    uint8_t portNumber_ = NO_SERIAL_PORT;
    std::string portSettings_;
    int32_t systemId_ = -1;
    std::vector<CUBE_UNIT_PARAM> cubes_;
    // Guards the map only: a thread's batch is filled and sent by that thread alone.
    std::mutex batchMutex_;
    std::map<std::thread::id, std::unique_ptr<CUBE_BATCH>> batches_;
    std::unique_ptr<CComBase> tavikLink_;
    std::unique_ptr<CComBase> marrowLink_;
    std::vector<CUBE_WALL_DRIVER> drivers_;
    std::string wallKey_;
    uint8_t rows_ = 0;
    uint8_t columns_ = 0;
    uint8_t noSyncCube_ = 1;
    CUBE_POSITION syncCube_;
};
