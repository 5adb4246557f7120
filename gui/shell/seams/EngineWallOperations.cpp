/*
 * Forwards the window's wall requests to the walls of the multi-wall manager. Each method looks up
 * the wall by id through OnLockedWall, holds its lock in shared mode, and calls the engine's free
 * function of the same name inside a lambda. The status starts as the unknown-wall answer and is
 * overwritten only when the wall is found, so a missing wall skips the work and reports that
 * status. LockWindows and ExplainNoRoad also take the wall's window snapshot under the same lock.
 */
#include "gui/shell/seams/EngineWallOperations.h"

#include "core/server/RequestWalls.h"
#include "spath/search/NoRoadReason.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/Wall.h"
#include "wall/operations/WallOpen.h"
#include "wall/operations/WallWindowMoves.h"
#include "wall/windows/WindowClose.h"
#include "wall/walls/WallWndSnapshot.h"

#include <mutex>

namespace {

// The unknown-wall status. It is the starting status of every window operation and LockWindows'
// answer when the wall is missing.
constexpr RESULT_STATUS UNKNOWN_WALL(MODULE_SERVER, WALL_NOT_FOUND);

// Runs work on the wall while holding its lock in shared mode; false, without running it, for an unknown wall.
template <class Work>
bool OnLockedWall(const std::string& wallId, Work work)
{
    // Holding the shared_ptr keeps the wall object alive while it is locked and worked on.
    const std::shared_ptr<CWall> wall = CMultiWall::GetInstance().GetWall(wallId);
    if (!wall)
        return false;
    // Shared mode lets several callers read the wall at once. The lock is released when the
    // function returns, after work has finished.
    std::shared_lock lock(wall->Lock());
    work(*wall);
    return true;
}

} // namespace

std::shared_ptr<WALL_RESOURCE> CEngineWallOperations::GetWallResource(const std::string& wallId)
{
    std::shared_ptr<WALL_RESOURCE> resource;
    // For an unknown wall the lambda never runs and resource stays empty.
    OnLockedWall(wallId, [&resource](CWall& wall) { resource = wall.GetWallResource(); });
    return resource;
}

bool CEngineWallOperations::RunUnderWallLock(const std::string& wallId, const std::function<void()>& work)
{
    return OnLockedWall(wallId, [&work](CWall&) { work(); });
}

RESULT_STATUS CEngineWallOperations::OpenWallWindows(const std::string& wallId, const INNER_ONLINE_USER_RESOURCE& user,
    std::list<INNER_CREATE_WND_PARAM>& params, WND_STATUSTREE_LIST& results)
{
    RESULT_STATUS status = UNKNOWN_WALL;
    // The leading :: calls the engine's free function; inside this member, unqualified lookup
    // would find the member of the same name first.
    OnLockedWall(wallId, [&](CWall& wall) { status = ::OpenWallWindows(params, wall, user, results); });
    return status;
}

RESULT_STATUS CEngineWallOperations::OpenWallWindowsLocal(
    const std::string& wallId, std::list<WND_SOURCE_PARAM>& requests, WND_STATUSTREE_LIST& results)
{
    RESULT_STATUS status = UNKNOWN_WALL;
    OnLockedWall(wallId, [&](CWall& wall) { status = ::OpenWallWindowsLocal(wall, requests, results); });
    return status;
}

RESULT_STATUS CEngineWallOperations::MoveWallWindows(
    WND_STATUSTREE_LIST& results, const std::string& wallId, std::list<WND_MOVE_PARAM>& moves)
{
    // The engine moves the wall's own window: a request carries only its id and the new rectangle.
    std::list<ZOLT_WINDOW> requests;
    for (const WND_MOVE_PARAM& move : moves) {
        // Only id and rectangle are set, and the other fields keep their default values. Requests
        // stay in the order of moves.
        ZOLT_WINDOW& request = requests.emplace_back();
        request.id = move.id;
        request.wndrect = move.wndrect;
    }
    RESULT_STATUS status = UNKNOWN_WALL;
    // The requests are built before the lock is taken, so the lock covers only the engine's call.
    OnLockedWall(wallId, [&](CWall& wall) { status = ::MoveWallWindows(results, wall, requests); });
    return status;
}

RESULT_STATUS CEngineWallOperations::CloseWallWindows(const std::set<std::string>& groupIds,
    const std::set<std::string>& sceneIds, const std::string& wallId, std::set<int>& windowIds,
    WND_STATUSTREE_LIST& results)
{
    RESULT_STATUS status = UNKNOWN_WALL;
    OnLockedWall(wallId,
        [&](CWall& wall) { status = ::CloseWallWindows(groupIds, sceneIds, wall, windowIds, results); });
    return status;
}

RESULT_STATUS CEngineWallOperations::LockWindows(
    const std::string& wallId, const std::function<void(const WINDOW_REF_LIST&)>& visit)
{
    // The window list stays locked for reading while the snapshot is visited.
    const bool found = OnLockedWall(wallId, [&](CWall& wall) {
        std::unique_ptr<CWallWndSnapshot> snapshot;
        wall.LockWindows(snapshot);
        // The snapshot lives until the lambda ends, so visit sees windows that stay locked for
        // reading.
        visit(snapshot->Windows());
    });
    // Success means only that the wall was found; nothing that visit does changes the answer.
    return found ? RESULT_STATUS(MODULE_SERVER, 0) : UNKNOWN_WALL;
}

std::string CEngineWallOperations::ExplainNoRoad(
    const std::string& wallId, const ZOLT_RESOURCE& signal, const WND_RECT& rect, int ownWindow)
{
    std::shared_ptr<WALL_RESOURCE> resource;
    // Filled under the lock with each output taken by the routing of the wall's other windows,
    // keyed by device id and output port, each mapped to the holding window's id.
    OUTPUT_HOLDERS holders;
    OnLockedWall(wallId, [&](CWall& wall) {
        resource = wall.GetWallResource();
        std::unique_ptr<CWallWndSnapshot> snapshot;
        wall.LockWindows(snapshot);
        for (const INNER_ZOLT_WINDOW* window : snapshot->Windows()) {
            // The window being moved or given the signal must not count as blocking its own road.
            if (window->id == ownWindow)
                continue;
            for (const SPATH_ROAD& road : window->spathroad) {
                for (const SPATH_ROUTING& hop : road.routing)
                    holders.emplace(std::pair(hop.oid, hop.outport), window->id);
            }
        }
    });
    // The explanation is built after the lock is released, from the kept resource and the copied
    // holders; an unknown wall leaves resource null and gives an empty string.
    return resource ? ::ExplainNoRoad(*resource, signal, rect, holders) : std::string();
}
