/*
 * Builds the server's start-up chain, a list of named steps that each call a singleton's Init and
 * return its result, in the order listed. It also builds the list of shutdown steps. Finally, it
 * exposes the function that prepares the resource database.
 */
#include "gui/ServerComponents.h"

#include "core/ServerOptions.h"
#include "core/ZOLTReqDispatcher.h"
#include "devices/DeviceControllerMgr.h"
#include "spath/graph/SPathFinder.h"
#include "store/ResourceDatabaseCreator.h"
#include "store/ZOLTResourceMgr.h"
#include "wall/BexDRW7100Mgr.h"
#include "wall/MDeviceWall.h"
#include "wall/MultiWall.h"
#include "wall/PreviewWall.h"

SERVER_CHAIN BuildServerChain()
{
    SERVER_CHAIN chain;
    // Each entry pairs the singleton's class name with the step, so that a failing step can be
    // named.
    chain.initSteps = {
        {"CDeviceControllerMgr", [] { return CDeviceControllerMgr::GetInstance().Init(); }},
        {"CSPathFinder", [] { return CSPathFinder::GetInstance().Init(); }},
        {"CMDeviceWall", [] { return CMDeviceWall::GetInstance().Init(); }},
        {"CPreviewWall", [] { return CPreviewWall::GetInstance().Init(); }},
        {"CMultiWall", [] { return CMultiWall::GetInstance().Init(); }},
        {"CBexDRW7100Mgr", [] { return CBexDRW7100Mgr::GetInstance().Init(); }},
        {"CZOLTResourceMgr", [] { return CZOLTResourceMgr::GetInstance().InitForServer(); }},
        {"CZOLTReqDispatcher", [] { return CZOLTReqDispatcher::GetInstance().Init(); }},
    };
    // Shutdown starts with the dispatcher and ends with the server options. For the preview wall
    // and the resource manager, only their module and providers are released rather than a full
    // Uninit.
    chain.shutdownSteps = {
        [] { CZOLTReqDispatcher::GetInstance().Uninit(); },
        [] { CMultiWall::GetInstance().Uninit(); },
        [] { CPreviewWall::GetInstance().ReleasePreviewModule(); },
        [] {
            // Unlike the other steps, the path finder is uninitialised only when its initialised
            // flag is set.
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
    // Returns a plain function pointer; nothing is created until the caller invokes it.
    return &PrepareResourceDatabase;
}
