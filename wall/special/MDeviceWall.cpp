/*
 * Opens windows on the matrix-device wall and observes deletions of managed devices, units and
 * processors. OpenWindows locks the finder; OpenWindowsLocal does not, and runs as the built-in
 * operator. Both reach OpenWindowsLocked, which holds the window list's lock. It builds new
 * windows, takes over the windows whose ids the build collected, and applies the pass. Every
 * request still unserved after that gets 0x3007 and makes the status 1.
 */
#include "wall/special/MDeviceWall.h"

#include "core/host/BuiltinOperator.h"
#include "model/vocabulary/ResourceTypes.h"
#include "wall/walls/MultiWall.h"
#include "wall/windows/WindowClose.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowResults.h"

#include <mutex>

CMDeviceWall::CMDeviceWall() : CMDeviceWall(CMultiWall::GetInstance()) {}

CMDeviceWall::CMDeviceWall(CMultiWall& multiWall) : multiWall_(multiWall) {}

RESULT_STATUS CMDeviceWall::Init()
{
    using OBSERVER = RESOURCEDELEGATE<CMDeviceWall>;
    IWallResourceMgr& resources = *multiWall_.Neighbours().resources;
    for (int type : {RT_MDEVICE, RT_UNIT, RT_PROCESSOR})
        resources.RegisterDeleteDelegate(type, std::make_unique<OBSERVER>(this, &CMDeviceWall::OnResourcesDeleted));
    return RESULT_STATUS(MODULE_SERVER, 0);
}

RESULT_STATUS CMDeviceWall::OpenWindows(const INNER_ONLINE_USER_RESOURCE& client,
                                        std::list<INNER_CREATE_WND_PARAM>& requests, WND_STATUSTREE_LIST& results)
{
    std::lock_guard finderGuard(*multiWall_.Neighbours().finder);
    std::set<int> ids;
    WND_STATUSTREE_LIST closedResults;
    // The closed results of this path are thrown away, just as OpenWindowsLocal throws away the
    // ordinary results.
    return OpenWindowsLocked(client, requests, ids, results, closedResults);
}

RESULT_STATUS CMDeviceWall::OpenWindowsLocal(std::list<INNER_CREATE_WND_PARAM>& requests,
                                             WND_STATUSTREE_LIST& closedResults)
{
    std::set<int> ids;
    WND_STATUSTREE_LIST results;
    return OpenWindowsLocked(GetBuiltinOperator(), requests, ids, results, closedResults);
}

RESULT_STATUS CMDeviceWall::OpenWindowsLocked(const INNER_ONLINE_USER_RESOURCE& client,
                                              std::list<INNER_CREATE_WND_PARAM>& requests, std::set<int>& ids,
                                              WND_STATUSTREE_LIST& results, WND_STATUSTREE_LIST& closedResults)
{
    std::unique_lock listGuard(windows_->Lock());
    PASS pass;
    RESULT_STATUS status = BuildNewWindows(client, requests, ids, pass, results);
    // Takeover runs only with ids collected by the build; an empty id set would make
    // TakeWindowsToReplace take every window.
    if (!ids.empty())
        TakeOverWindows(client, requests, ids, pass, results);
    ApplyWindows(&client, pass, results, closedResults);
    // Requests left in the list were served by neither the build nor the takeover.
    for (const INNER_CREATE_WND_PARAM& request : requests) {
        AppendParamResult(request, RESULT_STATUS(MODULE_SERVER, 0x3007), results);
        status = RESULT_STATUS(MODULE_SERVER, 1);
    }
    return status;
}

void CMDeviceWall::TakeOverWindows(const INNER_ONLINE_USER_RESOURCE& client,
                                   std::list<INNER_CREATE_WND_PARAM>& requests, std::set<int>& ids, PASS& pass,
                                   WND_STATUSTREE_LIST& results)
{
    WORKING_SET_LIST found;
    // Group and scene sets are empty, so only the ids select windows; false means nothing was
    // taken.
    if (!TakeWindowsToReplace(found, results, ids, {}, {}, *windows_))
        return;
    for (const auto& workingSet : found)
        ReleaseWindowRoutes(*multiWall_.Neighbours().finder, *workingSet);
    pass.replaced.splice(pass.replaced.end(), found);
    PASS more;
    BuildNewWindows(client, requests, ids, more, results);
    pass.created.splice(pass.created.end(), more.created);
    pass.replaced.splice(pass.replaced.end(), more.replaced);
    // Windows the second build removed join the replaced ones as well.
    pass.replaced.splice(pass.replaced.end(), more.removed);
}
