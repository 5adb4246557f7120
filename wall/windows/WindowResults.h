#pragma once

#include "model/records/CreateWndParam.h"
#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"
#include "wall/windows/WindowScoped.h"

#include <memory>
#include <set>

class CWall;

// Builders of the per-window results that every window operation answers with, appended to the caller's list.

void AppendStatusTree(int windowId, RESULT_STATUS status, WND_STATUSTREE_LIST& results);
// The same, telling the caller that a window failed.
void AppendStatusTreeById(bool& failed, int windowId, RESULT_STATUS status, WND_STATUSTREE_LIST& results);
void AppendWindowResult(const INNER_ZOLT_WINDOW& window, RESULT_STATUS status, WND_STATUSTREE_LIST& results);
// The move's own result, with the status of its last failed route search when there is one; it leaves the
// working set.
void AppendMoveResult(MOVE_ZOLT_WINDOW_SCOPED& workingSet, RESULT_STATUS status, WND_STATUSTREE_LIST& results);
void AppendParamResult(const INNER_CREATE_WND_PARAM& param, RESULT_STATUS status, WND_STATUSTREE_LIST& results);

// A window succeeded when its status code is 0 and every device result has code 0 or 1; a failed device result
// gives the result its code and class.
bool IsWindowResultOk(WND_OPRESULT_WINDOW_STATUSTREE& result);

// The working set of an existing window, with a result of status 0x10001:0 under the window's id.
std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED> MakeWindowWorkingSet(WINDOW_PTR window, bool replace);

// Takes the windows of the ids off the wall for a move. A locked window stays (0x10001:0x3000), an id without a
// window gets 0x10001:0x3001; after either, every taken window goes back (0x10001:0x3009 each) and the list is
// empty. The caller holds the wall's window-list lock exclusively. True when windows were taken.
bool TakeWindowsForMove(OWNED_WINDOW_LIST& windows, CWall& wall, std::set<int>& ids, WND_STATUSTREE_LIST& results);
