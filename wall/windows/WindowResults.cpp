/*
 * Builds the per-window results and appends them to the caller's list. MakeResult is the one
 * builder of a fresh result, and the id-based appenders all go through it. AppendMoveResult
 * instead moves the working set's own result out. IsWindowResultOk decides success and may rewrite
 * the status of a failed result. TakeWindowsForMove removes windows from the wall's manager and
 * puts all of them back on any refusal or missing id.
 */
#include "wall/windows/WindowResults.h"

#include "wall/walls/Wall.h"

namespace {

// A fresh result with the handle and status.
std::unique_ptr<WND_OPRESULT_WINDOW_STATUSTREE> MakeResult(int handle, RESULT_STATUS status)
{
    auto result = std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>();
    result->handle = handle;
    result->status = status;
    return result;
}

} // namespace

void AppendStatusTree(int windowId, RESULT_STATUS status, WND_STATUSTREE_LIST& results)
{
    results.push_back(MakeResult(windowId, status));
}

void AppendStatusTreeById(bool& failed, int windowId, RESULT_STATUS status, WND_STATUSTREE_LIST& results)
{
    // The flag is only ever set, never cleared, so a caller's flag gathers failures over several
    // windows.
    failed = true;
    AppendStatusTree(windowId, status, results);
}

void AppendWindowResult(const INNER_ZOLT_WINDOW& window, RESULT_STATUS status, WND_STATUSTREE_LIST& results)
{
    AppendStatusTree(window.id, status, results);
}

void AppendMoveResult(MOVE_ZOLT_WINDOW_SCOPED& workingSet, RESULT_STATUS status, WND_STATUSTREE_LIST& results)
{
    // The last route failure wins over the given status. For example, routeStatuses {A, B} gives
    // B, and an empty list gives the status that was passed in.
    workingSet.statusTree->status = workingSet.routeStatuses.empty() ? status : workingSet.routeStatuses.back();
    // After this the working set holds no result.
    results.push_back(std::move(workingSet.statusTree));
}

void AppendParamResult(const INNER_CREATE_WND_PARAM& param, RESULT_STATUS status, WND_STATUSTREE_LIST& results)
{
    AppendWindowStatusTree(param, status, results);
}

bool IsWindowResultOk(WND_OPRESULT_WINDOW_STATUSTREE& result)
{
    if (result.status.code != 0)
        return false;
    // The check stops at the first device whose code is neither 0 nor 1. For devices with codes 0,
    // 1 and 5, the result takes the third device's status and the function answers false.
    for (const DEVICE_CMD_RESULT& device : result.statustree) {
        if (device.status.code != 0 && device.status.code != 1) {
            result.status = device.status;
            return false;
        }
    }
    return true;
}

std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED> MakeWindowWorkingSet(WINDOW_PTR window, bool replace)
{
    // The id is read before the window is moved into the working set, because window is empty
    // after the move.
    const int id = window->id;
    auto workingSet =
        std::make_unique<INNER_ZOLT_WINDOW_SCOPED>(MakeResult(id, RESULT_STATUS(MODULE_SERVER, 0)), std::move(window));
    workingSet->replace = replace;
    return workingSet;
}

bool TakeWindowsForMove(OWNED_WINDOW_LIST& windows, CWall& wall, std::set<int>& ids, WND_STATUSTREE_LIST& results)
{
    CWallWndMgr& list = wall.Windows();
    const bool refused = list.TakeWindowsByIds(ids, WINDOW_STYLE_LOCKED, windows, results);
    // Every id still left in the set after the take had no window.
    for (int id : ids)
        AppendStatusTree(id, RESULT_STATUS(MODULE_SERVER, 0x3001), results);
    // Any refusal or leftover id rolls back the whole take. The splice appends the taken windows
    // to the end of the wall's list and empties windows, so the function then answers false.
    if (refused || !ids.empty()) {
        for (const WINDOW_PTR& window : windows)
            AppendWindowResult(*window, RESULT_STATUS(MODULE_SERVER, 0x3009), results);
        list.Windows().splice(list.Windows().end(), windows);
        list.NotifyModeData();
    }
    return !windows.empty();
}
