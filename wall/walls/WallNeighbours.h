#pragma once

#include "core/messages/BroadcastMessage.h"
#include "devices/controllers/DeviceFailure.h"
#include "devices/processors/ProcessorEventHandlers.h"
#include "devices/processors/ProcessorEventWalls.h"
#include "cubesdk/walls/CubePosition.h"
#include "cubesdk/walls/CubeWndParams.h"
#include "model/records/CubeRecords.h"
#include "model/records/ResourceRecords.h"
#include "model/records/RoadRecords.h"
#include "model/records/WallGeometry.h"
#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"
#include "spath/SPathApi.h"
#include "spath/graph/SwitchPlan.h"
#include "store/rows/AuxiliaryData.h"
#include "store/manager/ResourceDelegate.h"
#include "wall/walls/CubeInputs.h"
#include "wall/walls/ProcessorParams.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>

// The parts of the resource manager and its provider, the signal-path finder, the cube SDK adapter and the
// processor driver manager that the walls call, by their own operation names. Production binds the real ones;
// tests bind fakes.

class IWallResourceMgr {
public:
    virtual ~IWallResourceMgr() = default;
    // The detailed record of that type and identifier; empty when there is none.
    virtual ZOLT_RESOURCE_PTR GetResource(int type, const std::string& oid) = 0;
    // The manager owns the observer from then on.
    virtual void RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) = 0;
    virtual void RegisterModifyDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) = 0;
    virtual void RegisterDeleteDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) = 0;
    // The first resource of the type, asking every provider in order, whose parameter values hold every text of
    // the set (compared exactly); empty when none.
    virtual ZOLT_RESOURCE_PTR FindFirstResource(int type, const std::set<std::string>& texts) = 0;
    // Whether the command line names an incompatible application.
    virtual bool IsListedApplication(const std::string& command) = 0;
};

using CUBE_RESOURCE_LIST = std::list<std::shared_ptr<CUBE_RESOURCE>>;

class IWallCubeSDK {
public:
    virtual ~IWallCubeSDK() = default;
    // Fills the SDK's entry table and initialises the SDK with the cube-service addresses.
    virtual RESULT_STATUS Init() = 0;
    // The wall's cube wall in the SDK; the synchronisation master is a column and a row byte (255, 255: none).
    virtual RESULT_STATUS CreateWall(const std::string& key, int rows, int columns, const GRID_INDEX& master,
                                     const CUBE_RESOURCE_LIST& cubes) = 0;
    // Entry-table slot 8, called directly: no off-line short-cut.
    virtual RESULT_STATUS DestroyCubeWall(const std::string& key) = 0;
    // Entry-table slot 1, when the table holds it.
    virtual void UninitCubeSDK(int argument) = 0;

    // Entry-table slots called directly by the window steps, without the off-line short-cut: each fills the result
    // (code and class) and answers the same status.
    // Slot 17: loads a parameter list into a cube channel.
    virtual RESULT_STATUS LoadChannelParam(const std::string& key, const CUBE_POSITION& cube, int channel,
                                           const PARAM_LIST& params, DEVICE_CMD_RESULT& result) = 0;
    // Slot 22: switches the cube's inner key to the channel for the device window.
    virtual RESULT_STATUS SwitchInner(const std::string& key, const CUBE_POSITION& cube, int handle, int innerKey,
                                      int channel, DEVICE_CMD_RESULT& result) = 0;
    // Slot 23: switches the cube's loop input key to the inner key.
    virtual RESULT_STATUS SwitchLoop(const std::string& key, const CUBE_POSITION& cube, int inputKey, int innerKey,
                                     DEVICE_CMD_RESULT& result) = 0;
    // Slots 24 and 25: release an inner or loop switch; the SDK does not read the second value.
    virtual RESULT_STATUS ReleaseInner(const std::string& key, const CUBE_POSITION& cube, int innerKey, int unread,
                                       DEVICE_CMD_RESULT& result) = 0;
    virtual RESULT_STATUS ReleaseLoop(const std::string& key, const CUBE_POSITION& cube, int inputKey, int unread,
                                      DEVICE_CMD_RESULT& result) = 0;
    // Slot 30: the resolution class and format of a cube's input; the record stays as the caller preset it when
    // the SDK does not know the cube.
    virtual RESULT_STATUS GetSignalResolution(const std::string& cubeId, int inputSide, uint8_t typeCode,
                                              SIGNAL_RESOLUTION_INFO& info) = 0;
    // The window-image commands of one window on its cubes: "WinImageActive" when active, else "WinImageStop";
    // set-top; show. Each fills the result.
    virtual RESULT_STATUS WinImageActive(const std::string& key, int handle, bool active,
                                         const std::list<CUBE_POSITION>& cubes, DEVICE_CMD_RESULT& result) = 0;
    virtual RESULT_STATUS WinImageSetTop(const std::string& key, int handle, const std::list<CUBE_POSITION>& cubes,
                                         DEVICE_CMD_RESULT& result) = 0;
    virtual RESULT_STATUS WinImageShow(const std::string& key, int handle, const std::list<CUBE_POSITION>& cubes,
                                       DEVICE_CMD_RESULT& result) = 0;

    // Slot 2: the calling thread's commands on the wall's cubes wait for the commit from here on.
    virtual RESULT_STATUS BeginCubeBatch(const std::string& key, int replace) = 0;
    // Sends what the calling thread's batch on the wall holds, synchronising every cube.
    virtual RESULT_STATUS CommitBatch(const std::string& key) = 0;
    // The window closes on the cubes, or every window of the wall does; both fill the result, and report success
    // without a call in offline-debug mode.
    virtual RESULT_STATUS CloseLspWnd(const std::string& key, int handle, const std::list<CUBE_POSITION>& cubes,
                                      DEVICE_CMD_RESULT& result) = 0;
    virtual RESULT_STATUS CloseAllLspWnd(const std::string& key, DEVICE_CMD_RESULT& result) = 0;

    // The steps of a staged window change, through the host adapter with its off-line short-cut.
    // Sends the calling thread's batch on the wall. With synchronise the cubes of the set are synchronised and the
    // set is emptied; without it the cubes the SDK reports join the set for a later synchronising commit.
    virtual RESULT_STATUS CommitCubeBatch(const std::string& key, bool synchronise, CUBE_POSITION_SET& cubes) = 0;
    // The cube's input shows the device window; always 0x30001:0, the SDK's answer stays in the result.
    virtual RESULT_STATUS SetSignal(const std::string& key, const CUBE_POSITION& cube, uint8_t positionByte,
                                    uint8_t input, bool takeOver, bool channelData, int handle,
                                    DEVICE_CMD_RESULT& result) = 0;
    // Opens the device window over the cubes with their inputs, in the mode given; the handle and the rectangle
    // come back as the SDK leaves them.
    virtual RESULT_STATUS SetWndPosition(const std::string& key, int& handle, WND_RECT& rect,
                                         const CUBE_INPUT_LIST& pieces, int mode, int resolutionClass,
                                         DEVICE_CMD_RESULT& result) = 0;
    // Moves the device window from the cubes it covered onto the cubes with their inputs; the rectangle comes back
    // as the SDK leaves it, which is a zero rectangle when the move fails.
    virtual RESULT_STATUS MoveLspWnd(const std::string& key, int handle, WND_RECT& rect,
                                     const std::list<CUBE_POSITION>& coveredBefore, const CUBE_INPUT_LIST& pieces,
                                     int resolutionClass, DEVICE_CMD_RESULT& result) = 0;
};


class IWallProcessorMgr {
public:
    virtual ~IWallProcessorMgr() = default;
    virtual void FillProcessorEventHandlers(PROCESSOR_EVENT_MAP& handlers) = 0;
    virtual void UnloadProcessorDrivers() = 0;
    // Sets what one processor channel shows: the outputs it feeds. Fills the result and answers the same status:
    // 0x10001:0x1001 for a processor without a driver, 0x10001:0 without a call in offline-debug mode.
    virtual RESULT_STATUS SwitchChannel(const std::string& processor, int channel, const std::set<int>& outputs,
                                        DEVICE_CMD_RESULT& result) = 0;
    // Releases what a switch put on the channel.
    virtual RESULT_STATUS ReleaseChannel(const std::string& processor, int channel, const std::set<int>& values,
                                         DEVICE_CMD_RESULT& result) = 0;

    // The window commands below fill the result and answer the same status, as the channel calls do. Rectangles
    // are left, top, width, height relative to the processor's output.
    virtual RESULT_STATUS OpenWindow(const std::string& processor, const WND_RECT& rect, uint32_t style, int handle,
                                     int windowType, const PROCESSOR_PARAMS& params,
                                     DEVICE_CMD_RESULT& result) = 0;
    virtual RESULT_STATUS MoveWindow(const std::string& processor, int handle, const WND_RECT& rect, uint32_t style,
                                     int windowType, const PROCESSOR_PARAMS& params,
                                     DEVICE_CMD_RESULT& result) = 0;
    virtual RESULT_STATUS CloseWindow(const std::string& processor, int handle, DEVICE_CMD_RESULT& result) = 0;
    virtual RESULT_STATUS SetWindowParams(const std::string& processor, const PROCESSOR_PARAMS& params,
                                          const PARAM_LIST& list, DEVICE_CMD_RESULT& result) = 0;
    // Sets the window's style on the processor; a processor with a driver appends its marker pair to the pairs.
    virtual RESULT_STATUS SendUserDefinedMsg(const std::string& processor, int handle, uint32_t& style,
                                             int windowType, const PROCESSOR_PARAMS& params,
                                             PARAM_LIST& pairs, DEVICE_CMD_RESULT& result) = 0;
    // Image stop (active false) or resume with the style; a driver that knows the command sets or clears the
    // style's active bit. sendAnyway sends the style to a driver that does not know it.
    virtual RESULT_STATUS WinImageStop(const std::string& processor, int handle, int windowType, int collectChannel,
                                       bool active, int signalType, uint32_t& style, bool sendAnyway,
                                       DEVICE_CMD_RESULT& result) = 0;
    virtual RESULT_STATUS WinImageSetTop(const std::string& processor, int handle, uint32_t& style, int windowType,
                                         int signalType, DEVICE_CMD_RESULT& result) = 0;
    // Whether the processor's driver shows all its windows with one command.
    virtual bool ShowAllWin(const std::string& processor) = 0;
    virtual RESULT_STATUS ShowAllWindows(const std::string& processor, DEVICE_CMD_RESULT& result) = 0;
    // Releases every channel of the map on its processor; always 0x10001:0.
    virtual RESULT_STATUS ReleaseSignalChannels(const SPATH_ACCEPTED_MAP& channels, DEVICE_CMD_RESULT& result) = 0;
    // Every driver holds its commands from the begin until the end of a batch; nothing without drivers.
    virtual RESULT_STATUS BeginBatch() = 0;
    virtual RESULT_STATUS EndBatch(bool flag) = 0;
    // Closes every window of the processor.
    virtual RESULT_STATUS CloseAllWindows(const std::string& processor, DEVICE_CMD_RESULT& result) = 0;
    // The signal parameters, passed on only when the map holds a "signal" entry; the audio parameters.
    virtual RESULT_STATUS SetSignalParams(const std::string& processor, const PROCESSOR_PARAMS& params,
                                          DEVICE_CMD_RESULT& result) = 0;
    virtual RESULT_STATUS SetAudioParams(const std::string& processor, const PROCESSOR_PARAMS& params,
                                         DEVICE_CMD_RESULT& result) = 0;
    // Registers the processor with the driver of that name and its parameter text, or forgets it; without a
    // driver the registration answers 0x10001:0x1001.
    virtual RESULT_STATUS AddProcessor(const std::string& driver, const std::string& processor,
                                       const std::string& params) = 0;
    virtual void RemoveProcessor(const std::string& processor) = 0;

    // The open commands of a staged window change. The driver's second open entry, for a picture added to a grid
    // window.
    virtual RESULT_STATUS OpenWindowEx(const std::string& processor, const WND_RECT& rect, uint32_t style, int handle,
                                       int windowType, const PROCESSOR_PARAMS& params, DEVICE_CMD_RESULT& result) = 0;
    // Ends a batch handing every driver the value (the delay the opens need) and the flag.
    virtual RESULT_STATUS CallDriversEnd(int32_t value, bool flag) = 0;
};

// The device-controller manager, which switches and releases the matrices of a window's roads. Both answer
// 0x10001:0 whatever the devices did; each device that did not take its part is appended to failures, with why.
class IWallControllers {
public:
    virtual ~IWallControllers() = default;
    // Every device of the map releases its channels for the window.
    virtual RESULT_STATUS Release(const SPATH_SWITCH_MAP& releases, const INNER_ZOLT_WINDOW& window,
                                  DEVICE_FAILURES& failures) = 0;
    // Every device of the map switches its channels for the window; the largest switch delay in milliseconds (0
    // for none) goes to delay.
    virtual RESULT_STATUS Switch(const SPATH_SWITCH_MAP& switches, const INNER_ZOLT_WINDOW& window, int32_t& delay,
                                 DEVICE_FAILURES& failures) = 0;
};

// The occupation of a window's routes. The caller holds the finder's lock (std::lock_guard works on it).
class IWallPathFinder {
public:
    virtual ~IWallPathFinder() = default;
    virtual void lock() = 0;
    virtual void unlock() = 0;
    // False until the finder has started; nothing is searched, occupied or released before.
    virtual bool IsInitialised() = 0;
    // Occupies (release false) or releases the roads' device channels; with a record the devices note in its maps
    // what they switched or freed.
    virtual RESULT_STATUS OccupyRoutes1(const std::list<SPATH_ROAD>& roads, SwitchPlan* record, bool release) = 0;
    // The same over the processor routing of a window.
    virtual RESULT_STATUS OccupyRoutes2(const SPATH_ROAD_VIEW_LIST& entries, SwitchPlan* record, bool release) = 0;
    // The same over roads the caller keeps where they are.
    virtual RESULT_STATUS OccupyRoutes3(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record, bool release) = 0;
    // The finder's own entries for such lists, which occupy or release them as OccupyRoutes3 does.
    virtual RESULT_STATUS SPathOccupyRoutes(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record) = 0;
    virtual RESULT_STATUS SPathReleaseRoutes(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record) = 0;
    // The roads from the sources to the display devices (scope), or to the given inputs of them (targets): one
    // source is searched alone, with the audio handling asked for, several together; none answers
    // 0x80001:0x1004. A failure leaves no road. The caller has seen the finder initialised.
    virtual RESULT_STATUS FindRoutes(const std::list<SPATH_SOURCE>& sources, const SPATH_SCOPE_SET& scope,
                                     bool audio, std::list<SPATH_ROAD>& routes) = 0;
    virtual RESULT_STATUS FindRoutesAlt(const std::list<SPATH_SOURCE>& sources, const SPATH_TARGET_MAP& targets,
                                        bool audio, std::list<SPATH_ROAD>& routes) = 0;
    // The searches of a window's own sources, the enable mark choosing the marked search; no audio handling.
    virtual RESULT_STATUS FindMarkedRoutes(const std::list<SPATH_SOURCE>& sources, const SPATH_SCOPE_SET& scope,
                                           uint8_t enableMark, std::list<SPATH_ROAD>& routes) = 0;
    virtual RESULT_STATUS FindMarkedRoutesAlt(const std::list<SPATH_SOURCE>& sources,
                                              const SPATH_TARGET_MAP& targets, uint8_t enableMark,
                                              std::list<SPATH_ROAD>& routes) = 0;
    // Whether the device's input rule lets a signal of that model in; 0 when it does.
    virtual RESULT_STATUS CheckDeviceRule(const std::string& device, const std::string& signalModel) = 0;
    // Appends the roads that end at that input of the device; every output passed on the way is taken over once
    // more, for whoever keeps the roads to release.
    virtual void TraceOutputSource(const std::string& device, int input, std::list<SPATH_ROAD>& roads) = 0;
};

// The provider's parameter-file lookup.
class IWallParamLookup {
public:
    virtual ~IWallParamLookup() = default;
    // Appends the parameters stored for the key; the owner's oid names the signal whose file applies when the
    // file text is empty. The callers only look at whether the list grew.
    virtual RESULT_STATUS LookupParamXml(const SPATH_ENDPOINT& owner, const PARAM_FILE_KEY& key,
                                         const std::string& paramFile, PARAM_LIST& params) = 0;
};

// The message broadcaster, to which a window operation hands its messages in one list.
class IWallBroadcaster {
public:
    virtual ~IWallBroadcaster() = default;
    // Takes over the messages, leaving the list's entries empty; while the broadcaster does not run, the list keeps
    // them and deletes them when it goes.
    virtual void PostMessages(VMSG_LIST& messages) = 0;
};

class CMultiWall;

struct WALL_NEIGHBOURS {
    std::shared_ptr<IWallResourceMgr> resources;
    std::shared_ptr<IWallCubeSDK> cubeSdk;
    std::shared_ptr<IWallProcessorMgr> processors;
    std::shared_ptr<IWallPathFinder> finder;
    std::shared_ptr<IWallParamLookup> paramLookup;
    std::shared_ptr<IWallBroadcaster> broadcaster;
    std::shared_ptr<IWallControllers> controllers;
    // Makes the manager's walls as the processor events reach them, when the manager starts; the program binds
    // the walls' own (events/). Empty, the processor events reach no wall.
    std::function<std::shared_ptr<IProcessorEventWalls>(CMultiWall&)> eventWalls;
};

// The neighbours of the process-wide walls. Until the real ones are bound, resources are not found and
// observers not kept, the finder is not initialised, no parameter is stored, the cube SDK answers success without
// doing anything, no processor driver exists, no message is taken, no controller is reached and no processor event
// reaches a wall.
WALL_NEIGHBOURS& BoundWallNeighbours();
