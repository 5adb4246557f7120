/*
 * Provides a process-wide set of neighbour objects that reach no device, driver, route finder,
 * parameter store or broadcast channel. Each query answers empty or false, each registration is
 * dropped, and each command returns a fixed status. Commands that take a result record pass it to
 * SucceedWithoutCall or AnswerWithoutDriver. BoundWallNeighbours builds the set once and returns a
 * reference to it. A default-constructed CMultiWall copies that struct by value, so it shares
 * these objects; its Init then succeeds, but the observers it registers are never called.
 */
#include "wall/walls/WallNeighbours.h"

#include "wall/walls/DeviceResults.h"

#include <mutex>

namespace {

// A resource manager with no resources. Every lookup answers nullptr, and every delegate it is
// handed is destroyed when the call returns.
class CUnboundResourceMgr : public IWallResourceMgr {
public:
    // GetDeviceModel falls back on this lookup, so its answer is an empty model.
    // BuildProcessorSignalParams finds no record for any source here, so it writes no signal
    // blocks.
    ZOLT_RESOURCE_PTR GetResource(int, const std::string&) override { return nullptr; }
    void RegisterAddDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
    void RegisterModifyDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
    void RegisterDeleteDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
    ZOLT_RESOURCE_PTR FindFirstResource(int, const std::set<std::string>&) override { return nullptr; }
    // No application counts as listed.
    bool IsListedApplication(const std::string&) override { return false; }
};

// A cube SDK that returns MODULE_SERVER 0 from every status-only call. Each call with a result
// record passes that record to SucceedWithoutCall and returns its status.
class CUnboundCubeSDK : public IWallCubeSDK {
public:
    // Success lets CMultiWall::Init go on past its SDK check.
    RESULT_STATUS Init() override { return RESULT_STATUS(MODULE_SERVER, 0); }
    RESULT_STATUS CreateWall(const std::string&, int, int, const GRID_INDEX&, const CUBE_RESOURCE_LIST&) override
    {
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
    RESULT_STATUS DestroyCubeWall(const std::string&) override { return RESULT_STATUS(MODULE_SERVER, 0); }
    void UninitCubeSDK(int) override {}
    RESULT_STATUS LoadChannelParam(const std::string&, const CUBE_POSITION&, int, const PARAM_LIST&,
                                   DEVICE_CMD_RESULT& result) override
    {
        return SucceedWithoutCall(result);
    }
    RESULT_STATUS SwitchInner(const std::string&, const CUBE_POSITION&, int, int, int, DEVICE_CMD_RESULT& result) override
    {
        return SucceedWithoutCall(result);
    }
    RESULT_STATUS SwitchLoop(const std::string&, const CUBE_POSITION&, int, int, DEVICE_CMD_RESULT& result) override
    {
        return SucceedWithoutCall(result);
    }
    RESULT_STATUS ReleaseInner(const std::string&, const CUBE_POSITION&, int, int, DEVICE_CMD_RESULT& result) override
    {
        return SucceedWithoutCall(result);
    }
    RESULT_STATUS ReleaseLoop(const std::string&, const CUBE_POSITION&, int, int, DEVICE_CMD_RESULT& result) override
    {
        return SucceedWithoutCall(result);
    }
    RESULT_STATUS GetSignalResolution(const std::string&, int, uint8_t, SIGNAL_RESOLUTION_INFO&) override
    {
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
    RESULT_STATUS WinImageActive(const std::string&, int, bool, const std::list<CUBE_POSITION>&,
                                 DEVICE_CMD_RESULT& result) override
    {
        return SucceedWithoutCall(result);
    }
    RESULT_STATUS WinImageSetTop(const std::string&, int, const std::list<CUBE_POSITION>&,
                                 DEVICE_CMD_RESULT& result) override
    {
        return SucceedWithoutCall(result);
    }
    RESULT_STATUS WinImageShow(const std::string&, int, const std::list<CUBE_POSITION>&,
                               DEVICE_CMD_RESULT& result) override
    {
        return SucceedWithoutCall(result);
    }
    RESULT_STATUS BeginCubeBatch(const std::string&, int) override { return RESULT_STATUS(MODULE_SERVER, 0); }
    RESULT_STATUS CommitBatch(const std::string&) override { return RESULT_STATUS(MODULE_SERVER, 0); }
    RESULT_STATUS CloseLspWnd(const std::string&, int, const std::list<CUBE_POSITION>&,
                              DEVICE_CMD_RESULT& result) override
    {
        return SucceedWithoutCall(result);
    }
    RESULT_STATUS CloseAllLspWnd(const std::string&, DEVICE_CMD_RESULT& result) override
    {
        return SucceedWithoutCall(result);
    }
    // The position set is left as passed.
    RESULT_STATUS CommitCubeBatch(const std::string&, bool, CUBE_POSITION_SET&) override
    {
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
    RESULT_STATUS SetSignal(const std::string&, const CUBE_POSITION&, uint8_t, uint8_t, bool, bool, int,
                            DEVICE_CMD_RESULT& result) override
    {
        return SucceedWithoutCall(result);
    }
    // The handle and rectangle passed by reference come back unchanged.
    RESULT_STATUS SetWndPosition(const std::string&, int&, WND_RECT&, const CUBE_INPUT_LIST&, int, int,
                                 DEVICE_CMD_RESULT& result) override
    {
        return SucceedWithoutCall(result);
    }
    RESULT_STATUS MoveLspWnd(const std::string&, int, WND_RECT&, const std::list<CUBE_POSITION>&,
                             const CUBE_INPUT_LIST&, int, DEVICE_CMD_RESULT& result) override
    {
        return SucceedWithoutCall(result);
    }
};

// A processor manager without drivers. Each window or channel command passes its result to
// AnswerWithoutDriver, while the batch and release calls return MODULE_SERVER 0.
class CUnboundProcessorMgr : public IWallProcessorMgr {
public:
    // The handler map is left as passed, so CMultiWall's map stays as constructed.
    void FillProcessorEventHandlers(PROCESSOR_EVENT_MAP&) override {}
    void UnloadProcessorDrivers() override {}
    RESULT_STATUS SwitchChannel(const std::string&, int, const std::set<int>&, DEVICE_CMD_RESULT& result) override
    {
        return AnswerWithoutDriver(result);
    }
    RESULT_STATUS ReleaseChannel(const std::string&, int, const std::set<int>&, DEVICE_CMD_RESULT& result) override
    {
        return AnswerWithoutDriver(result);
    }
    RESULT_STATUS OpenWindow(const std::string&, const WND_RECT&, uint32_t, int, int, const PROCESSOR_PARAMS&,
                             DEVICE_CMD_RESULT& result) override
    {
        return AnswerWithoutDriver(result);
    }
    RESULT_STATUS MoveWindow(const std::string&, int, const WND_RECT&, uint32_t, int, const PROCESSOR_PARAMS&,
                             DEVICE_CMD_RESULT& result) override
    {
        return AnswerWithoutDriver(result);
    }
    RESULT_STATUS CloseWindow(const std::string&, int, DEVICE_CMD_RESULT& result) override
    {
        return AnswerWithoutDriver(result);
    }
    RESULT_STATUS SetWindowParams(const std::string&, const PROCESSOR_PARAMS&, const PARAM_LIST&,
                                  DEVICE_CMD_RESULT& result) override
    {
        return AnswerWithoutDriver(result);
    }
    RESULT_STATUS SendUserDefinedMsg(const std::string&, int, uint32_t&, int, const PROCESSOR_PARAMS&, PARAM_LIST&,
                                     DEVICE_CMD_RESULT& result) override
    {
        return AnswerWithoutDriver(result);
    }
    RESULT_STATUS WinImageStop(const std::string&, int, int, int, bool, int, uint32_t&, bool,
                               DEVICE_CMD_RESULT& result) override
    {
        return AnswerWithoutDriver(result);
    }
    RESULT_STATUS WinImageSetTop(const std::string&, int, uint32_t&, int, int, DEVICE_CMD_RESULT& result) override
    {
        return AnswerWithoutDriver(result);
    }
    // This is the one answer here that depends on process state rather than a fixed value.
    bool ShowAllWin(const std::string&) override { return IsOfflineDebug(); }
    RESULT_STATUS ShowAllWindows(const std::string&, DEVICE_CMD_RESULT& result) override
    {
        return AnswerWithoutDriver(result);
    }
    RESULT_STATUS ReleaseSignalChannels(const SPATH_ACCEPTED_MAP&, DEVICE_CMD_RESULT&) override
    {
        // Unlike the window commands, this leaves the result record untouched.
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
    RESULT_STATUS BeginBatch() override { return RESULT_STATUS(MODULE_SERVER, 0); }
    RESULT_STATUS EndBatch(bool) override { return RESULT_STATUS(MODULE_SERVER, 0); }
    RESULT_STATUS CloseAllWindows(const std::string&, DEVICE_CMD_RESULT& result) override
    {
        return AnswerWithoutDriver(result);
    }
    RESULT_STATUS OpenWindowEx(const std::string&, const WND_RECT&, uint32_t, int, int, const PROCESSOR_PARAMS&,
                               DEVICE_CMD_RESULT& result) override
    {
        return AnswerWithoutDriver(result);
    }
    RESULT_STATUS SetSignalParams(const std::string&, const PROCESSOR_PARAMS&, DEVICE_CMD_RESULT& result) override
    {
        return AnswerWithoutDriver(result);
    }
    RESULT_STATUS SetAudioParams(const std::string&, const PROCESSOR_PARAMS&, DEVICE_CMD_RESULT& result) override
    {
        return AnswerWithoutDriver(result);
    }
    RESULT_STATUS AddProcessor(const std::string&, const std::string&, const std::string&) override
    {
        // Adding a processor answers code 0x1001, not the 0 the other calls here return.
        return RESULT_STATUS(MODULE_SERVER, 0x1001);
    }
    void RemoveProcessor(const std::string&) override {}
    RESULT_STATUS CallDriversEnd(int32_t, bool) override { return RESULT_STATUS(MODULE_SERVER, 0); }
};

// A route finder that finds nothing. Its lock and unlock guard a real mutex, so callers that
// serialise on the finder's lock still exclude each other.
class CUnboundPathFinder : public IWallPathFinder {
public:
    void lock() override { mutex_.lock(); }
    void unlock() override { mutex_.unlock(); }
    // Callers that check this can tell the finder holds no network.
    bool IsInitialised() override { return false; }
    RESULT_STATUS OccupyRoutes1(const std::list<SPATH_ROAD>&, SwitchPlan*, bool) override
    {
        // Occupying and releasing routes succeed with MODULE_SPATH 0 and change nothing.
        return RESULT_STATUS(MODULE_SPATH, 0);
    }
    RESULT_STATUS OccupyRoutes2(const SPATH_ROAD_VIEW_LIST&, SwitchPlan*, bool) override
    {
        return RESULT_STATUS(MODULE_SPATH, 0);
    }
    RESULT_STATUS OccupyRoutes3(const SPATH_ROAD_POINTER_LIST&, SwitchPlan*, bool) override
    {
        return RESULT_STATUS(MODULE_SPATH, 0);
    }
    RESULT_STATUS SPathOccupyRoutes(const SPATH_ROAD_POINTER_LIST&, SwitchPlan*) override
    {
        return RESULT_STATUS(MODULE_SPATH, 0);
    }
    RESULT_STATUS SPathReleaseRoutes(const SPATH_ROAD_POINTER_LIST&, SwitchPlan*) override
    {
        return RESULT_STATUS(MODULE_SPATH, 0);
    }
    RESULT_STATUS FindRoutes(const std::list<SPATH_SOURCE>&, const SPATH_SCOPE_SET&, bool,
                             std::list<SPATH_ROAD>&) override
    {
        // All four searches answer code 0x1003 and leave the road list as passed.
        return RESULT_STATUS(MODULE_SPATH, 0x1003);
    }
    RESULT_STATUS FindRoutesAlt(const std::list<SPATH_SOURCE>&, const SPATH_TARGET_MAP&, bool,
                                std::list<SPATH_ROAD>&) override
    {
        return RESULT_STATUS(MODULE_SPATH, 0x1003);
    }
    RESULT_STATUS FindMarkedRoutes(const std::list<SPATH_SOURCE>&, const SPATH_SCOPE_SET&, uint8_t,
                                   std::list<SPATH_ROAD>&) override
    {
        return RESULT_STATUS(MODULE_SPATH, 0x1003);
    }
    RESULT_STATUS FindMarkedRoutesAlt(const std::list<SPATH_SOURCE>&, const SPATH_TARGET_MAP&, uint8_t,
                                      std::list<SPATH_ROAD>&) override
    {
        return RESULT_STATUS(MODULE_SPATH, 0x1003);
    }
    // As the finder answers for a device without a rule.
    RESULT_STATUS CheckDeviceRule(const std::string&, const std::string&) override
    {
        // The status is reported under MODULE_SERVER, not the MODULE_SPATH used by the other
        // finder calls.
        return RESULT_STATUS(MODULE_SERVER, SPATH_RULE_REFUSED);
    }
    // No roads are appended.
    void TraceOutputSource(const std::string&, int, std::list<SPATH_ROAD>&) override {}

private:
    // std::mutex is not recursive, so one thread must not take the finder's lock twice.
    std::mutex mutex_;
};

class CUnboundParamLookup : public IWallParamLookup {
public:
    RESULT_STATUS LookupParamXml(const SPATH_ENDPOINT&, const PARAM_FILE_KEY&, const std::string&, PARAM_LIST&) override
    {
        // Success with the parameter list left as passed.
        return RESULT_STATUS(MODULE_RESDB, 0);
    }
};

class CUnboundControllers : public IWallControllers {
public:
    RESULT_STATUS Release(const SPATH_SWITCH_MAP&, const INNER_ZOLT_WINDOW&, DEVICE_FAILURES&) override
    {
        // Release succeeds and adds no device failure.
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
    RESULT_STATUS Switch(const SPATH_SWITCH_MAP&, const INNER_ZOLT_WINDOW&, int32_t& delay, DEVICE_FAILURES&) override
    {
        // delay is set to 0 so callers read a defined value instead of whatever they passed in.
        delay = 0;
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
};

class CUnboundBroadcaster : public IWallBroadcaster {
public:
    // Messages are dropped, and the list is left as passed.
    void PostMessages(VMSG_LIST&) override {}
};

} // namespace

WALL_NEIGHBOURS& BoundWallNeighbours()
{
    // A function-local static is initialised once, even with concurrent first calls. The arguments
    // follow the member order of WALL_NEIGHBOURS, with nullptr for the last member.
    static WALL_NEIGHBOURS neighbours{std::make_shared<CUnboundResourceMgr>(), std::make_shared<CUnboundCubeSDK>(),
                                      std::make_shared<CUnboundProcessorMgr>(), std::make_shared<CUnboundPathFinder>(),
                                      std::make_shared<CUnboundParamLookup>(),
                                      std::make_shared<CUnboundBroadcaster>(), std::make_shared<CUnboundControllers>(),
                                      nullptr};
    // The reference is non-const, so a member replaced through it reaches only managers
    // constructed afterwards; each earlier manager keeps its own copy.
    return neighbours;
}
