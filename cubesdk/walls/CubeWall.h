#pragma once

#include "cubedrv/drivers/Projector.h"
#include "cubedrv/qov3/QOV3Item.h"
#include "cubesdk/links/ComBase.h"
#include "cubesdk/tables/CubeOperationRecords.h"
#include "cubesdk/tables/WallScreenProtect.h"
#include "cubesdk/walls/CubeBatch.h"
#include "cubesdk/walls/CubeChannelCodes.h"
#include "cubesdk/walls/CubeChannelDesc.h"
#include "cubesdk/walls/CubeOpenWndParamSdk.h"
#include "cubesdk/walls/CubePosition.h"
#include "cubesdk/walls/CubeUnitParam.h"
#include "cubesdk/walls/CubeWndParams.h"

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

    // Named cube operations and queries: the operation lookup gives the code; "QOV3_SynchronizeMode", which
    // it does not hold, sets or names the synchronisation cube. 0x30001:0x1012 for any other unknown name,
    // 0x30001:0x100C for a cube id without a driver.

    // Runs the operation on the cube, or with an empty id on the wall: only the 08LCD panels take one frame
    // for all cubes of their model. The outcome per cube goes into results; 0x30001:0 once attempted.
    RESULT_STATUS RunOperation(
        const std::string& cubeId, const CUBE_OPERATION_ITEM& operation, CUBE_RESULT_MAP& results);
    // One result per cube and operation; the summary of them (3 when nothing ran).
    RESULT_STATUS RunOperationList(
        const std::string& cubeId, const std::vector<CUBE_OPERATION_ITEM>& operations, DEVICE_CMD_RESULT_LIST& results);
    // Asks the cube (empty id: every cube) for the operation's value: each answering cube's main value goes into
    // the query under its name, its further named values into value records, one result per cube into results.
    // A single cube whose query cannot be built or sent answers that status; otherwise 0x30001:0.
    RESULT_STATUS QueryOperation(CUBE_OPERATION_QUERY& operation, const std::string& cubeId,
        DEVICE_CMD_RESULT_LIST& results, std::vector<CUBE_VALUE_RECORD>& values);
    // Queries the names of the caller's value records once each, in name order, and replaces their values with
    // what the cube reports; the summary of the results (3 when no record has a name).
    RESULT_STATUS QueryOperationList(
        const std::string& cubeId, DEVICE_CMD_RESULT_LIST& results, std::vector<CUBE_VALUE_RECORD>& values);

    // A cube's inputs and channel parameters, the cube found by its position. 0x30001:0x100C when the wall has no
    // cube there. Serial frames go out at once unless the calling thread holds a batch where one is said.

    // Switches the cube's inner key to the channel (queued in the batch's "SwitchInner" stage); Marrow cubes
    // need nothing. The result record gets the cube id.
    RESULT_STATUS SwitchInner(
        CUBE_POSITION position, int32_t windowHandle, int32_t innerKey, int32_t channel, DEVICE_CMD_RESULT& result);
    // An input key with bit 0x80 is only kept in the cube's loop map; another is one frame, 100 ms after the call,
    // to a serial cube (0x30001:1 when it is not sent).
    RESULT_STATUS SwitchLoop(CUBE_POSITION position, int32_t inputKey, int32_t innerKey, DEVICE_CMD_RESULT& result);
    // Forgets a loop key with bit 0x80, or an 08LCD panel's inner key; 0x30001:0 in every case.
    RESULT_STATUS ReleaseLoop(CUBE_POSITION position, int32_t inputKey);
    RESULT_STATUS ReleaseInner(CUBE_POSITION position, int32_t innerKey);
    // Reads the channel's parameters: the whole list as the driver's document, else as name and value pairs.
    // detail gets the cube id.
    RESULT_STATUS GetChannelParam(CUBE_POSITION position, int32_t channel, bool wholeList, std::string& document,
        CHANNEL_PARAM_LIST& values, std::string& detail);
    // Sends the list to the channel (queued in the batch's "LoadChannelParam" stage); each serial frame sent at once
    // appends its result to the record.
    RESULT_STATUS LoadChannelParam(
        CUBE_POSITION position, int32_t channel, const CHANNEL_PARAM_LIST& params, DEVICE_CMD_RESULT& result);
    // Writes a setting at once; cubes other than QYR LCD panels and Marrow cubes are sent the list as a load.
    RESULT_STATUS SetChannelParam(
        CUBE_POSITION position, int32_t channel, const CHANNEL_PARAM_LIST& params, std::string& detail);
    // Fills each named value from the cube's hardware info, else from a query of that name; the query's failure,
    // or 0x30001:2 when it gives the cube no value.
    RESULT_STATUS ReadCubeValues(CProjector& cube, std::map<std::string, std::string>& values);
    // The input channels of an 08LCD panel; other cubes leave the description as it is.
    RESULT_STATUS GetCubeChannels(CUBE_POSITION position, CUBE_CHANNEL_DESC& channels);
    // The resolution class of a signal type at a Marrow cube's input (inputSide set) or output; other cubes
    // give class 0, format 1.
    RESULT_STATUS GetSignalResolution(
        CUBE_POSITION position, uint8_t inputSide, int32_t signalType, SIGNAL_RESOLUTION_INFO& info);
    // Sends each QYR LCD panel its loop configuration; one result per panel or missing cube, and their summary.
    RESULT_STATUS SetQYRLoopConfiguration(
        const CUBE_LOOP_CONFIGURATION& configuration, DEVICE_CMD_RESULT_LIST& results);

    // Sees each operation list with its cube id before it runs (a test's view of the wall's operation runner).
    using OPERATION_LIST_OBSERVER =
        std::function<void(const std::string& cubeId, const std::vector<CUBE_OPERATION_ITEM>& operations)>;
    void ObserveOperationLists(OPERATION_LIST_OBSERVER observer);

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

    // An operation's code and the item code of its Marrow query.
    struct CUBE_QUERY_CODES {
        uint32_t code = 0;
        uint16_t itemCode = 0;
    };

    // What a channel read collects: the driver's channel, the replies and the named answers.
    struct CUBE_CHANNEL_READ {
        CUBE_CHANNEL_CODE channel;
        CubeBytes replies;
        CubeAnswerMap named;
    };

    // The drivers that pass the filter, by link (the serial link's first), each group in driver order.
    std::vector<CUBE_LINK_GROUP> GroupByLink(const std::function<bool(const CProjector&)>& filter);
    // Every driver by link, then by model; each group ordered by cube id, row and column.
    std::vector<CUBE_LINK_GROUP> GroupByModel();
    CUBE_WALL_DRIVER* DriverNamed(const std::string& cubeId);
    void RunOperationOnWall(uint32_t code, const std::string& value, CUBE_RESULT_MAP& results);
    // Builds the cube's query and exchanges it on the cube's link.
    RESULT_STATUS ExchangeQuery(const CUBE_WALL_DRIVER& cube, uint32_t code, CubeBytes& reply);
    void QueryWall(CUBE_QUERY_CODES codes, CUBE_OPERATION_QUERY& operation, DEVICE_CMD_RESULT_LIST& results,
        std::vector<CUBE_VALUE_RECORD>& values);
    void QueryMarrowGroup(const CUBE_LINK_GROUP& group, CUBE_QUERY_CODES codes, CUBE_OPERATION_QUERY& operation,
        DEVICE_CMD_RESULT_LIST& results);
    // The drivers at the positions (values with a CUBE_POSITION in their first two bytes), by link.
    std::vector<CUBE_LINK_GROUP> GroupAt(const std::vector<int32_t>& cubes);
    // Sends a close frame and reports it for the cube as "CloseLspWnd".
    void SendCloseFrame(CComBase& link, const CProjector& cube, const CubeBytes& frame, DEVICE_CMD_RESULT& result);
    CUBE_WALL_DRIVER* DriverAt(CUBE_POSITION position);
    // The driver at the position when it has a link to its cube.
    CUBE_WALL_DRIVER* LinkedDriverAt(CUBE_POSITION position);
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
    // One frame and its reply: the transport's failure, else the driver's check of the reply.
    RESULT_STATUS ExchangeChecked(const CUBE_WALL_DRIVER& cube, const CubeBytes& frame, CubeBytes& reply);
    // The payload as one item to the Marrow cube: the link's failure, 0x30001:0x1018 for a reply the driver cannot
    // split, else the reply's status; the reply's data block is appended to block.
    RESULT_STATUS ExchangeMarrowItem(const CUBE_WALL_DRIVER& cube, uint16_t itemCode, const CubeBytes& payload,
        uint8_t checkFrames, CubeBytes& block);
    // The versions that pick a Marrow cube's protocol generation, read before its channel work.
    RESULT_STATUS ReadVersionValues(CProjector& cube);
    RESULT_STATUS ReadQyrChannel(const CUBE_WALL_DRIVER& cube, CUBE_CHANNEL_READ& read);
    RESULT_STATUS ReadSerialChannel(const CUBE_WALL_DRIVER& cube, CUBE_CHANNEL_READ& read);
    RESULT_STATUS ReadMarrowChannel(const CUBE_WALL_DRIVER& cube, bool wholeList, CUBE_CHANNEL_READ& read);
    // mayQueue: with the calling thread's batch the frames wait for its commit.
    RESULT_STATUS LoadSerialChannel(CUBE_WALL_DRIVER& cube, int32_t channel, const CHANNEL_PARAM_LIST& params,
        DEVICE_CMD_RESULT& result, bool mayQueue);
    RESULT_STATUS LoadMarrowChannel(
        CUBE_WALL_DRIVER& cube, int32_t channel, const CHANNEL_PARAM_LIST& params, DEVICE_CMD_RESULT& result);
    void AddDriver(const CUBE_UNIT_PARAM& cube);
    void UseSerialPort(const CUBE_SERVICE_ADDRESS& address);
    void CloseSerialPort();

    WALL_SCREEN_PROTECT screenProtect_;
    OPERATION_LIST_OBSERVER operationListObserver_;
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
