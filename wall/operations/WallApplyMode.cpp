/*
 * Applies a saved scene to walls. For each window set, the scene's windows become creation
 * parameters. The ids of windows to replace are gathered from the wall and the matrix-device wall
 * under shared locks, and then the wall opens and closes in one call. CWall::ApplyMode applies the
 * main set first and then each sub-wall set; only the main set's status and results reach the
 * caller.
 */
#include "wall/operations/ModeWindowRoads.h"
#include "wall/special/MDeviceWall.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/Wall.h"
#include "wall/windows/WindowClose.h"

#include <mutex>
#include <shared_mutex>

namespace {

// The parameters that open the scene's windows again, in the order the scene sorts them; the scene's oid becomes
// their scene id and a window's z-order its order key.
std::list<INNER_CREATE_WND_PARAM> MakeModeParams(const MODE_RESOURCE& mode, std::list<MODE_WINDOW> windows)
{
    // The sort works on a by-value copy, so the scene's own list keeps its order.
    SortModeWindows(windows);
    std::list<INNER_CREATE_WND_PARAM> params;
    for (const MODE_WINDOW& window : windows) {
        INNER_CREATE_WND_PARAM& param = params.emplace_back();
        param.type = window.type;
        param.wndrect = window.wndrect;
        param.paramfile = window.paramfile;
        param.groupid = window.groupid;
        param.spathroad = window.spathroad;
        param.WallDesktopmode = window.WallDesktopmode;
        // The z-order travels in scope, which BuildNewWindows turns into the working set's order
        // key.
        param.scope = window.z_order;
        // The scene oid travels in devname, which becomes the built window's scene id and replace
        // text.
        param.devname = mode.oid;
    }
    return params;
}

} // namespace

// Applies one window set of the scene to the wall: the set's windows open, replacing the windows its closed
// types, clear areas and matrix-device close lists name.
RESULT_STATUS ApplyModeWindowSet(const MODE_WINDOW_SET& set, CWall& wall, const INNER_ONLINE_USER_RESOURCE& user,
                                 const MODE_RESOURCE& mode, WND_STATUSTREE_LIST& results,
                                 WND_STATUSTREE_LIST& closedResults)
{
    std::list<INNER_CREATE_WND_PARAM> params = MakeModeParams(mode, set.window);
    const unsigned int desktop = mode.desktopmode ? 1u : 0u;
    // When the scene's close type matches its own desktop mode, only windows of that mode close;
    // any other value widens closing to all modes. Example: desktopmode true gives 1;
    // closeDesktopType 1 keeps 1, while closeDesktopType 0 gives ALL_DESKTOP_MODES.
    const unsigned int kind = mode.closeDesktopType == desktop ? desktop : ALL_DESKTOP_MODES;
    // Because this is a set, a window named by both a type and a clear area is listed once.
    std::set<int> closeIds;
    {
        // The wall's list is only read here, under a shared lock that is released before the
        // matrix-device list is locked and before the open.
        std::shared_lock guard(wall.Windows().Lock());
        wall.Windows().CollectIdsOfTypes(kind, set.closedwndtype, closeIds);
        wall.Windows().CollectIdsOverlapping(set.cleararea, kind, closeIds);
    }
    {
        CWallWndMgr& matrixDeviceWindows = CMDeviceWall::GetInstance().Windows();
        std::shared_lock guard(matrixDeviceWindows.Lock());
        matrixDeviceWindows.CollectIdsForModeClose(set.ModeMDeviceAudioClose, set.ModeMDeviceVideoClose, closeIds);
    }
    // With nothing to open or close, the call returns success without calling the wall.
    if (params.empty() && closeIds.empty())
        return RESULT_STATUS(MODULE_SERVER, 0);
    return wall.OpenWindows(user, params, closeIds, results, closedResults,
                            wall.Owner().Options().ShowAllWndWhenApplyMode());
}

RESULT_STATUS CWall::ApplyMode(const MODE_RESOURCE& mode, const INNER_ONLINE_USER_RESOURCE& user,
                               const std::map<std::string, std::shared_ptr<CWall>>& furtherWalls, WND_STATUSTREE_LIST& results,
                               WND_STATUSTREE_LIST& closedResults)
{
    // The scene object itself serves as the main window set.
    const RESULT_STATUS status = ApplyModeWindowSet(mode, *this, user, mode, results, closedResults);
    for (const MODE_SUBWALL& subwall : mode.slave_mode) {
        // Sub-wall results go to local lists that are dropped; only the main set's status is
        // returned.
        WND_STATUSTREE_LIST subResults;
        WND_STATUSTREE_LIST subClosedResults;
        // An empty id or this wall's key applies the set here; an id missing from furtherWalls is
        // skipped without a result.
        if (subwall.wallid.empty() || subwall.wallid == Key()) {
            ApplyModeWindowSet(subwall, *this, user, mode, subResults, subClosedResults);
            continue;
        }
        const auto other = furtherWalls.find(subwall.wallid);
        if (other != furtherWalls.end())
            ApplyModeWindowSet(subwall, *other->second, user, mode, subResults, subClosedResults);
    }
    return status;
}

void CWall::DropWindowsOfResources(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    WORKING_SET_LIST entries;
    // Without an extracted window, the function returns before locking or sending anything.
    if (!windows_->ExtractWindowsOfResources(resources, entries))
        return;
    std::unique_lock guard(windows_->Lock());
    VMSG_LIST messages;
    // nullptr means no per-window results are kept for this close.
    FinishCloseWindows(*this, entries, nullptr, messages, true);
}
