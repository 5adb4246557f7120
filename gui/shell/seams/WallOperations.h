#pragma once

#include "model/records/CreateWndParam.h"
#include "model/records/UserRecords.h"
#include "model/records/WallRecords.h"
#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"
#include "wall/operations/WallOpen.h"
#include "wall/walls/WallWndMgr.h"

#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>

// A window to move: its id and its new rectangle in wall units.
using WND_MOVE_PARAM = ZOLT_WINDOW;

// What the window asks of the walls. Each window operation finds the wall by its identifier and holds the wall's
// lock in shared mode around the engine's call; a wall the multi-wall manager does not hold answers
// 0x10001:0x2011. The program installs the wall engine's forwarding; tests a fake.
class IWallOperations {
public:
    virtual ~IWallOperations() = default;

    // The wall's resource record (shared, not copied); empty when the multi-wall manager does not hold the wall.
    virtual std::shared_ptr<WALL_RESOURCE> GetWallResource(const std::string& wallId) = 0;

    virtual RESULT_STATUS OpenWallWindows(const std::string& wallId, const INNER_ONLINE_USER_RESOURCE& user,
        std::list<INNER_CREATE_WND_PARAM>& params, WND_STATUSTREE_LIST& results) = 0;
    virtual RESULT_STATUS OpenWallWindowsLocal(
        const std::string& wallId, std::list<WND_SOURCE_PARAM>& requests, WND_STATUSTREE_LIST& results) = 0;
    virtual RESULT_STATUS MoveWallWindows(
        WND_STATUSTREE_LIST& results, const std::string& wallId, std::list<WND_MOVE_PARAM>& moves) = 0;
    // Closes the windows of the groups, scenes and ids given (found ids leave windowIds); all three empty: every
    // window of the wall.
    virtual RESULT_STATUS CloseWallWindows(const std::set<std::string>& groupIds,
        const std::set<std::string>& sceneIds, const std::string& wallId, std::set<int>& windowIds,
        WND_STATUSTREE_LIST& results) = 0;

    // Takes a snapshot of the wall's windows under the wall's shared lock (CWall::LockWindows) and hands them to
    // visit while the wall's window list stays locked.
    virtual RESULT_STATUS LockWindows(
        const std::string& wallId, const std::function<void(const WINDOW_REF_LIST& windows)>& visit) = 0;
    // Runs work while holding the wall's lock in shared mode; false, without running it, for an unknown wall.
    virtual bool RunUnderWallLock(const std::string& wallId, const std::function<void()>& work) = 0;
    // Why a window of the signal found no road to the cubes under the rectangle (wall units), as the administrator can
    // mend it: a cube input that has no source for it or is wired to a deleted device, a device output on the way that
    // is taken, or a cube another window takes. The holds of ownWindow (the window moved or given the signal; -1 for a
    // new one) are no reason. Empty when the stored channels show a free road, or for an unknown wall.
    virtual std::string ExplainNoRoad(
        const std::string& wallId, const ZOLT_RESOURCE& signal, const WND_RECT& rect, int ownWindow) = 0;
};
