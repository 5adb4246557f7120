#pragma once

#include "wall/walls/WallNeighbours.h"

#include <initializer_list>
#include <map>
#include <set>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// In-memory neighbours of the walls. Each writes the calls that change something into one journal, so a test
// sees their order across neighbours. Walls set up on one thread while windows open on another write it at once,
// so a line is added under a lock; it is read once the threads are done.
class CALL_JOURNAL : public std::vector<std::string> {
public:
    CALL_JOURNAL() = default;
    CALL_JOURNAL(const CALL_JOURNAL& other) : std::vector<std::string>(other) {}
    CALL_JOURNAL& operator=(const CALL_JOURNAL&) = delete;

    void push_back(std::string line)
    {
        std::lock_guard guard(lock_);
        std::vector<std::string>::push_back(std::move(line));
    }

private:
    std::mutex lock_;
};
// The journal's lines that contain the text, in order.
std::vector<std::string> JournalLinesWith(const CALL_JOURNAL& journal, const std::string& text);
// The journal's lines that begin with one of the words, in journal order.
std::vector<std::string> JournalCalls(const CALL_JOURNAL& journal, std::initializer_list<std::string> words);

// Records by (type, identifier), and the observers registered per type and kind of change.
class CFakeResourceMgr : public IWallResourceMgr {
public:
    ZOLT_RESOURCE_PTR GetResource(int type, const std::string& oid) override;
    void RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    void RegisterModifyDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    void RegisterDeleteDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    // The stored records of the type in (type, identifier) order, matched by the store's own rule.
    ZOLT_RESOURCE_PTR FindFirstResource(int type, const std::set<std::string>& texts) override;
    // True for the commands of listedApplications.
    bool IsListedApplication(const std::string& command) override;

    // Stores the record under its own type and identifier.
    void Put(ZOLT_RESOURCE_PTR record);
    // Calls the observers of the record's type, as the manager does after a change.
    void Added(const ZOLT_RESOURCE_PTR& record) { Notify(addObservers, record); }
    void Modified(const ZOLT_RESOURCE_PTR& record) { Notify(modifyObservers, record); }
    void Deleted(const ZOLT_RESOURCE_PTR& record) { Notify(deleteObservers, record); }
    // How many observers there are of every kind and type together.
    size_t ObserverCount() const;

    using OBSERVERS = std::map<int, std::vector<std::unique_ptr<IRESOURCEDELEGATE>>>;
    std::map<std::pair<int, std::string>, ZOLT_RESOURCE_PTR> records;
    OBSERVERS addObservers;
    OBSERVERS modifyObservers;
    OBSERVERS deleteObservers;
    std::set<std::string> listedApplications;

private:
    static void Notify(OBSERVERS& observers, const ZOLT_RESOURCE_PTR& record);
};

// Journal lines: "CreateWall <key> <rows> <columns> <master column> <master row> <cube ids...>",
// "DestroyCubeWall <key>", "UninitCubeSDK <argument>", and for the slots of the window steps the slot's name, the
// wall key, the cube as "<row>,<column>" and the further arguments in order ("SwitchInner w1 1,2 10000 129 3";
// a parameter list as "name=value;..."); "GetSignalResolution <cube id> <input side> <type code>".
class CFakeCubeSDK : public IWallCubeSDK {
public:
    explicit CFakeCubeSDK(CALL_JOURNAL& journal) : journal_(journal) {}

    RESULT_STATUS Init() override;
    RESULT_STATUS CreateWall(const std::string& key, int rows, int columns, const GRID_INDEX& master,
                             const CUBE_RESOURCE_LIST& cubes) override;
    RESULT_STATUS DestroyCubeWall(const std::string& key) override;
    void UninitCubeSDK(int argument) override;
    RESULT_STATUS LoadChannelParam(const std::string& key, const CUBE_POSITION& cube, int channel, const PARAM_LIST& params,
                                   DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS SwitchInner(const std::string& key, const CUBE_POSITION& cube, int handle, int innerKey, int channel,
                              DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS SwitchLoop(const std::string& key, const CUBE_POSITION& cube, int inputKey, int innerKey,
                             DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS ReleaseInner(const std::string& key, const CUBE_POSITION& cube, int innerKey, int unread,
                               DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS ReleaseLoop(const std::string& key, const CUBE_POSITION& cube, int inputKey, int unread,
                              DEVICE_CMD_RESULT& result) override;
    // A cube without a scripted class is unknown: 0x30001:0x100C, the values left as preset.
    RESULT_STATUS GetSignalResolution(const std::string& cubeId, int inputSide, uint8_t typeCode,
                                      SIGNAL_RESOLUTION_INFO& info) override;
    // "WinImageActive w1 10005 0,1 0,2" (the cubes as "<row>,<column>"), "WinImageStop ...", "WinImageSetTop ...",
    // "WinImageShow ...".
    RESULT_STATUS WinImageActive(const std::string& key, int handle, bool active, const std::list<CUBE_POSITION>& cubes,
                                 DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS WinImageSetTop(const std::string& key, int handle, const std::list<CUBE_POSITION>& cubes,
                                 DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS WinImageShow(const std::string& key, int handle, const std::list<CUBE_POSITION>& cubes,
                               DEVICE_CMD_RESULT& result) override;
    // "BeginCubeBatch w1 0", "CommitBatch w1", "CloseLspWnd w1 10005 0,1 0,2", "CloseAllLspWnd w1".
    RESULT_STATUS BeginCubeBatch(const std::string& key, int replace) override;
    RESULT_STATUS CommitBatch(const std::string& key) override;
    RESULT_STATUS CloseLspWnd(const std::string& key, int handle, const std::list<CUBE_POSITION>& cubes,
                              DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS CloseAllLspWnd(const std::string& key, DEVICE_CMD_RESULT& result) override;
    // "CommitBatch w1 0" (the synchronise flag last); the set is left as it is.
    RESULT_STATUS CommitCubeBatch(const std::string& key, bool synchronise, CUBE_POSITION_SET& cubes) override;
    // "SetSignal w1 0,1 3 3 0 1 10005": cube, position byte, input, take-over and channel-data flags, handle.
    RESULT_STATUS SetSignal(const std::string& key, const CUBE_POSITION& cube, uint8_t positionByte, uint8_t input,
                            bool takeOver, bool channelData, int handle, DEVICE_CMD_RESULT& result) override;
    // "SetWndPosition w1 10005 0,0,100,100 0,1:3:0 32 10": handle, rectangle, pieces as "<row>,<column>:<input
    // code>:<has parameters>", mode, resolution class.
    RESULT_STATUS SetWndPosition(const std::string& key, int& handle, WND_RECT& rect, const CUBE_INPUT_LIST& pieces,
                                 int mode, int resolutionClass, DEVICE_CMD_RESULT& result) override;
    // "MoveLspWnd w1 10005 0,0,100,100 0,1 0,2 -> 0,3:3:0 10": handle, rectangle, the cubes covered before, the
    // pieces, resolution class. A failing answer leaves a zero rectangle, as the SDK does; a success leaves
    // movedRect when set.
    RESULT_STATUS MoveLspWnd(const std::string& key, int handle, WND_RECT& rect,
                             const std::list<CUBE_POSITION>& coveredBefore, const CUBE_INPUT_LIST& pieces,
                             int resolutionClass, DEVICE_CMD_RESULT& result) override;

    RESULT_STATUS initStatus{MODULE_CUBESDK, 0};
    // What every window-step slot answers, also written into its result with the cube target type.
    RESULT_STATUS slotStatus{MODULE_CUBESDK, 0};
    // Answers of single slots by name ("WinImageShow"), in place of slotStatus.
    std::map<std::string, RESULT_STATUS> operationStatuses;
    // Resolution class by cube id.
    std::map<std::string, int> resolutionClasses;
    std::optional<WND_RECT> movedRect;

private:
    RESULT_STATUS Answer(const std::string& line, DEVICE_CMD_RESULT& result);

    CALL_JOURNAL& journal_;
};

// Fills the event map with its codes; journal lines "UnloadProcessorDrivers" and, for the channel calls, the
// operation, processor, channel and values ("SwitchChannel P1 3 1,2"); for the window commands the operation, the
// processor and the arguments in order, styles in hex, a rectangle as "l,t,w,h", maps and lists as
// "key=value;..." ("MoveWindow P1 10005 0,0,10,10 0x21 2 type=VLINK;"). A call answers the next scripted status,
// else as a processor without a driver: 0x10001:0x1001, or success in offline-debug mode. A user-defined message
// that succeeds appends the manager's marker pair to the caller's pairs.
class CFakeProcessorMgr : public IWallProcessorMgr {
public:
    explicit CFakeProcessorMgr(CALL_JOURNAL& journal) : journal_(journal) {}

    void FillProcessorEventHandlers(PROCESSOR_EVENT_MAP& handlers) override;
    void UnloadProcessorDrivers() override;
    RESULT_STATUS SwitchChannel(const std::string& processor, int channel, const std::set<int>& outputs,
                                DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS ReleaseChannel(const std::string& processor, int channel, const std::set<int>& values,
                                 DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS OpenWindow(const std::string& processor, const WND_RECT& rect, uint32_t style, int handle,
                             int windowType, const PROCESSOR_PARAMS& params, DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS MoveWindow(const std::string& processor, int handle, const WND_RECT& rect, uint32_t style,
                             int windowType, const PROCESSOR_PARAMS& params, DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS CloseWindow(const std::string& processor, int handle, DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS SetWindowParams(const std::string& processor, const PROCESSOR_PARAMS& params, const PARAM_LIST& list,
                                  DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS SendUserDefinedMsg(const std::string& processor, int handle, uint32_t& style, int windowType,
                                     const PROCESSOR_PARAMS& params, PARAM_LIST& pairs,
                                     DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS WinImageStop(const std::string& processor, int handle, int windowType, int collectChannel,
                               bool active, int signalType, uint32_t& style, bool sendAnyway,
                               DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS WinImageSetTop(const std::string& processor, int handle, uint32_t& style, int windowType,
                                 int signalType, DEVICE_CMD_RESULT& result) override;
    // True for the processors listed in showAllProcessors; not journaled.
    bool ShowAllWin(const std::string& processor) override;
    RESULT_STATUS ShowAllWindows(const std::string& processor, DEVICE_CMD_RESULT& result) override;
    // "ReleaseSignalChannels P1:1,2;P2:5;", always 0x10001:0.
    RESULT_STATUS ReleaseSignalChannels(const SPATH_ACCEPTED_MAP& channels, DEVICE_CMD_RESULT& result) override;
    // "BeginBatch" and "EndBatch 1", always 0x10001:0; "CloseAllWindows P1" answers as the window commands.
    RESULT_STATUS BeginBatch() override;
    RESULT_STATUS EndBatch(bool flag) override;
    RESULT_STATUS CloseAllWindows(const std::string& processor, DEVICE_CMD_RESULT& result) override;
    // "SetSignalParams P1 signal=...;", "SetAudioParams P1 AudioChannels=2;CollectChannel=3;".
    RESULT_STATUS SetSignalParams(const std::string& processor, const PROCESSOR_PARAMS& params,
                                  DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS SetAudioParams(const std::string& processor, const PROCESSOR_PARAMS& params,
                                 DEVICE_CMD_RESULT& result) override;
    // "AddProcessor <driver> <processor> <params>", answering 0x10001:0x1001 as without a driver;
    // "RemoveProcessor <processor>".
    RESULT_STATUS AddProcessor(const std::string& driver, const std::string& processor,
                               const std::string& params) override;
    void RemoveProcessor(const std::string& processor) override;
    // "OpenWindowEx ..." as OpenWindow.
    RESULT_STATUS OpenWindowEx(const std::string& processor, const WND_RECT& rect, uint32_t style, int handle,
                               int windowType, const PROCESSOR_PARAMS& params, DEVICE_CMD_RESULT& result) override;
    // "CallDriversEnd 3000 0", always 0x10001:0.
    RESULT_STATUS CallDriversEnd(int32_t value, bool flag) override;

    // Taken in call order; CloseWindow and CloseAllWindows answer from their own lists first, by processor.
    std::list<RESULT_STATUS> scriptedStatuses;
    // While no status is scripted, what every command to the processor answers.
    std::map<std::string, RESULT_STATUS> processorStatuses;
    std::map<std::string, RESULT_STATUS> closeStatuses;
    std::set<std::string> showAllProcessors;

private:
    RESULT_STATUS Answer(const std::string& operation, const std::string& processor, int channel,
                         const std::set<int>& values, DEVICE_CMD_RESULT& result);
    RESULT_STATUS Answer(const std::string& line, DEVICE_CMD_RESULT& result);
    RESULT_STATUS AnswerClose(const std::string& processor, const std::string& line, DEVICE_CMD_RESULT& result);

    CALL_JOURNAL& journal_;
};

// Journal lines "ReleaseControllers <window id> M1:2=1,3;M2:...;" and "SwitchControllers <window id> ...".
class CFakeControllers : public IWallControllers {
public:
    explicit CFakeControllers(CALL_JOURNAL& journal) : journal_(journal) {}

    RESULT_STATUS Release(const SPATH_SWITCH_MAP& releases, const INNER_ZOLT_WINDOW& window,
                          DEVICE_FAILURES& failures) override;
    // "SwitchControllers <window id> M1:2=1,3;"; the delay is the next of switchDelays, switchDelay when none is
    // left.
    RESULT_STATUS Switch(const SPATH_SWITCH_MAP& switches, const INNER_ZOLT_WINDOW& window, int32_t& delay,
                         DEVICE_FAILURES& failures) override;

    std::list<int32_t> switchDelays;
    int32_t switchDelay = 0;
    // The devices that take no request, by identifier, with the failure that the manager tells for each; both
    // requests still answer 0x10001:0.
    std::map<std::string, DEVICE_FAILURE> failingDevices;

private:
    void AddFailures(const SPATH_SWITCH_MAP& map, DEVICE_FAILURES& failures) const;

    CALL_JOURNAL& journal_;
};

class CCapturingBroadcaster;
class CFakePathFinder;
class CScriptedParamLookup;

// The fakes over one journal, bound together with the walls that the processor events reach as the program makes
// them.
struct FakeWallNeighbours {
    FakeWallNeighbours();

    CALL_JOURNAL journal;
    std::shared_ptr<CFakeResourceMgr> resources = std::make_shared<CFakeResourceMgr>();
    std::shared_ptr<CFakeCubeSDK> cubeSdk = std::make_shared<CFakeCubeSDK>(journal);
    std::shared_ptr<CFakeProcessorMgr> processors = std::make_shared<CFakeProcessorMgr>(journal);
    std::shared_ptr<CFakePathFinder> finder;
    std::shared_ptr<CScriptedParamLookup> paramLookup;
    std::shared_ptr<CCapturingBroadcaster> broadcaster;
    std::shared_ptr<CFakeControllers> controllers = std::make_shared<CFakeControllers>(journal);

    WALL_NEIGHBOURS Bind() const;
};
