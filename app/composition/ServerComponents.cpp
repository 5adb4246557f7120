#include "app/composition/ServerComponents.h"

#include "app/bindings/BroadcasterNeighbour.h"
#include "app/bindings/ControllerNeighbour.h"
#include "app/bindings/CubeSdkNeighbour.h"
#include "app/bindings/FinderProcessorDrivers.h"
#include "app/bindings/ParamLookupNeighbour.h"
#include "app/bindings/PathFinderNeighbour.h"
#include "app/bindings/ProcessorMgrNeighbour.h"
#include "app/bindings/ResourceMgrNeighbour.h"
#include "app/bindings/SPathCubeSdkAdapter.h"
#include "core/host/RedundinterfaceAPI.h"
#include "core/options/ServerOptions.h"
#include "core/server/ZOLTReqDispatcher.h"
#include "devices/controllers/DeviceControllerMgr.h"
#include "spath/graph/SPathFinder.h"
#include "spath/graph/SPathManagerStore.h"
#include "store/database/ResourceDatabaseCreator.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "wall/events/ProcessorEventHook.h"
#include "wall/operations/RequestWallsAdapter.h"
#include "wall/special/BexDRW7100Mgr.h"
#include "wall/special/MDeviceWall.h"
#include "wall/special/PreviewWall.h"
#include "wall/walls/MultiWall.h"

namespace {

// The finder and the walls reach the processor driver manager from the first step on; the manager itself is
// built by its first caller. The walls also build themselves from the resource manager's walls and fill and
// start the cube SDK; they read the parameter files of the manager's database, occupy their roads in the finder,
// release their matrices through the device controllers, hand their messages to the broadcaster and make, at
// their start, the walls that the processor events reach.
void BindNeighbours()
{
    // Built before any wall, so the bridge outlives them at exit: a wall's window list still asks it for the link's
    // state while the list goes.
    CRedundinterfaceAPI::GetInstance();
    static CFinderProcessorDrivers finderDrivers;
    SetSPathProcessorDrivers(&finderDrivers);
    WALL_NEIGHBOURS& walls = BoundWallNeighbours();
    walls.processors = std::make_shared<CProcessorMgrNeighbour>();
    walls.resources = std::make_shared<CResourceMgrNeighbour>();
    walls.paramLookup = std::make_shared<CParamLookupNeighbour>();
    walls.cubeSdk = std::make_shared<CCubeSdkNeighbour>();
    walls.finder = std::make_shared<CPathFinderNeighbour>();
    walls.controllers = std::make_shared<CControllerNeighbour>();
    walls.broadcaster = std::make_shared<CBroadcasterNeighbour>();
    walls.eventWalls = &MakeProcessorEventWalls;
    // The request dispatcher opens windows and applies scenes through the walls.
    SetRequestWalls(std::make_shared<CRequestWallsAdapter>());
}

} // namespace

namespace {

// The finder's cube nodes ask the cube SDK, through its host adapter, how many input units a signal takes.
// The finder registers its observers with the resource manager before the manager's own step, whose
// announcement of the stored resources then fills the graph.
RESULT_STATUS StartSignalPathFinder()
{
    static CSPathCubeSdkAdapter cubeSdk;
    SetSPathCubeSdk(&cubeSdk);
    static CSPathManagerStore resources(CZOLTResourceMgr::GetInstance());
    SetSPathResourceStore(&resources);
    return CSPathFinder::GetInstance().Init();
}

} // namespace

SERVER_CHAIN BuildServerChain()
{
    BindNeighbours();
    SERVER_CHAIN chain;
    chain.initSteps = {
        {"CDeviceControllerMgr", [] { return CDeviceControllerMgr::GetInstance().Init(); }},
        {"CSPathFinder", [] { return StartSignalPathFinder(); }},
        {"CMDeviceWall", [] { return CMDeviceWall::GetInstance().Init(); }},
        {"CPreviewWall", [] { return CPreviewWall::GetInstance().Init(); }},
        {"CMultiWall", [] { return CMultiWall::GetInstance().Init(); }},
        {"CBexDRW7100Mgr", [] { return CBexDRW7100Mgr::GetInstance().Init(); }},
        {"CZOLTResourceMgr", [] { return CZOLTResourceMgr::GetInstance().Init(); }},
        {"CZOLTReqDispatcher", [] { return CZOLTReqDispatcher::GetInstance().Init(); }},
    };
    chain.shutdownSteps = {
        [] { CZOLTReqDispatcher::GetInstance().Uninit(); },
        [] { CMultiWall::GetInstance().Uninit(); },
        [] { CPreviewWall::GetInstance().ReleasePreviewModule(); },
        [] {
            if (CSPathFinder::GetInstance().initialised)
                CSPathFinder::GetInstance().Uninit();
        },
        [] { CDeviceControllerMgr::GetInstance().Uninit(); },
        [] { CZOLTResourceMgr::GetInstance().UnloadProviders(); },
        [] { UnregisterServerOptions(); },
    };
    return chain;
}

DatabaseCreator ResourceDatabaseCreator()
{
    return &PrepareResourceDatabase;
}
