/*
 * Default neighbours that the walls use until real ones are bound; none of them reaches a device,
 * a store or an SDK. BoundWallNeighbours builds one set of them on first use and returns a mutable
 * reference, so anything later written into it is seen by every caller.
 */
#include "wall/WallNeighbours.h"

#include "wall/DeviceResults.h"

namespace {

class CUnboundResourceMgr : public IWallResourceMgr {
public:
    // No record is ever found, so every lookup yields an empty pointer, which callers must handle.
    ZOLT_RESOURCE_PTR GetResource(int, const std::string&) override { return nullptr; }
    // The observer is taken by value and not stored, so it is destroyed when the call returns.
    void RegisterAddDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
    void RegisterModifyDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
    void RegisterDeleteDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
};

class CUnboundCubeSDK : public IWallCubeSDK {
public:
    // Setup, wall creation and teardown report code 0 without doing anything.
    RESULT_STATUS Init() override { return RESULT_STATUS(MODULE_SERVER, 0); }
    RESULT_STATUS CreateWall(const std::string&, int, int, const GRID_INDEX&, const CUBE_RESOURCE_LIST&) override
    {
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
    RESULT_STATUS DestroyCubeWall(const std::string&) override { return RESULT_STATUS(MODULE_SERVER, 0); }
    void UninitCubeSDK(int) override {}
    // The command steps also write that success into the caller's result, so the result's status
    // matches the returned status.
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
    // Reports success but leaves the resolution record exactly as the caller passed it.
    RESULT_STATUS GetSignalResolution(const std::string&, int, uint8_t, SIGNAL_RESOLUTION_INFO&) override
    {
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
};

class CUnboundProcessorMgr : public IWallProcessorMgr {
public:
    // No event rows are added; the caller's map is left unchanged.
    void FillProcessorEventHandlers(PROCESSOR_EVENT_MAP&) override {}
    void UnloadProcessorDrivers() override {}
    // Channel commands answer as if no processor driver exists: an error normally, success in
    // offline-debug mode.
    RESULT_STATUS SwitchChannel(const std::string&, int, const std::set<int>&, DEVICE_CMD_RESULT& result) override
    {
        return AnswerWithoutDriver(result);
    }
    RESULT_STATUS ReleaseChannel(const std::string&, int, const std::set<int>&, DEVICE_CMD_RESULT& result) override
    {
        return AnswerWithoutDriver(result);
    }
};

class CUnboundPathFinder : public IWallPathFinder {
public:
    // The finder reports itself uninitialised, yet the occupy calls still return code 0 under the
    // path module.
    bool IsInitialised() override { return false; }
    RESULT_STATUS OccupyRoutes1(const std::list<SPATH_ROAD>&, SwitchPlan*, bool) override
    {
        return RESULT_STATUS(MODULE_SPATH, 0);
    }
    RESULT_STATUS OccupyRoutes2(const SPATH_ROAD_VIEW_LIST&, SwitchPlan*, bool) override
    {
        return RESULT_STATUS(MODULE_SPATH, 0);
    }
};

class CUnboundParamLookup : public IWallParamLookup {
public:
    // Reports success and leaves the parameter list as it was given.
    RESULT_STATUS LookupParamXml(const SPATH_ENDPOINT&, const PARAM_FILE_KEY&, const std::string&, PARAM_LIST&) override
    {
        return RESULT_STATUS(MODULE_RESDB, 0);
    }
};

class CUnboundBroadcaster : public IWallBroadcaster {
public:
    // Messages are discarded; the list passed in is not cleared.
    void PostMessages(VMSG_LIST&) override {}
};

} // namespace

WALL_NEIGHBOURS& BoundWallNeighbours()
{
    // A function-local static, so it is initialised once, and that first initialisation is
    // thread-safe.
    static WALL_NEIGHBOURS neighbours{std::make_shared<CUnboundResourceMgr>(), std::make_shared<CUnboundCubeSDK>(),
                                      std::make_shared<CUnboundProcessorMgr>(), std::make_shared<CUnboundPathFinder>(),
                                      std::make_shared<CUnboundParamLookup>(),
                                      std::make_shared<CUnboundBroadcaster>()};
    return neighbours;
}
