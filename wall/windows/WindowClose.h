#pragma once

#include "core/messages/BroadcastMessage.h"
#include "model/records/UserRecords.h"
#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"
#include "wall/windows/WindowScoped.h"

#include <list>
#include <memory>
#include <set>
#include <string>

class CMultiWall;
class CWall;

// Closing windows on cube and processor walls, and the list hand-overs of an open.

// Closes the windows of the ids, groups and scenes given (every window when all three are empty, which also
// clears the cubes and the wall's own processors when no window of theirs is left). Found ids leave the set; an id
// without a window, a locked window and a failed close each get a result. 0x10001:1 when a requested id was
// not closed or a close failed. The caller holds the wall's lock shared.
RESULT_STATUS CloseWallWindows(const std::set<std::string>& groupIds, const std::set<std::string>& sceneIds,
                               CWall& wall, std::set<int>& windowIds, WND_STATUSTREE_LIST& results);

// Takes the windows of the ids, groups and scenes out of the list (every window when no filter is set), locked
// windows refused; each id left without a window gets 0x10001:0x3001. True when a window was taken. The caller
// holds the list's lock exclusively.
bool TakeWindowsToClose(WORKING_SET_LIST& entries, std::set<int>& windowIds, const std::set<std::string>& groupIds,
                        const std::set<std::string>& sceneIds, CWallWndMgr& windows, WND_STATUSTREE_LIST& results);
// The same selection for the windows that an open replaces.
bool TakeWindowsToReplace(WORKING_SET_LIST& entries, WND_STATUSTREE_LIST& results, std::set<int>& windowIds,
                          const std::set<std::string>& groupIds, const std::set<std::string>& sceneIds,
                          CWallWndMgr& windows);

// Closes the window on every processor its roads use, as destination or hop, except the excluded ones: one
// command per processor in oid order, each into a fresh result of the window's result.
void CloseWindowOnProcessors(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& entry,
                             const std::set<std::string>& excluded);

// The tail of every close. An entry is closed when its result is ok; the closed ones release their routes under
// the finder's lock, then CompleteCloseWindows runs. The caller holds the wall's list lock exclusively.
RESULT_STATUS FinishCloseWindows(CWall& wall, WORKING_SET_LIST& entries, WND_STATUSTREE_LIST* results,
                                 VMSG_LIST& messages, bool announce);
// Inside one cube and one processor batch the closed windows release their paths; their results go to results
// (when given), with a MSG_CLOSE_WND each when announced, and the windows go. A failed window goes back to the end
// of the wall's list holding its channels. The messages are posted; 0x10001:1 when a window failed.
RESULT_STATUS CompleteCloseWindows(CWall& wall, WORKING_SET_LIST& closed, WORKING_SET_LIST& failed,
                                   WND_STATUSTREE_LIST* results, VMSG_LIST& messages, bool announce);

// Whether no preview window, no matrix-device window and no window of another wall uses the device. Without
// lockWalls the caller holds the multi-wall manager's lock. No list lock and not the manager's lock is waited
// for: a busy one counts as a use, so the caller closes that device's windows one by one.
bool IsDeviceExclusiveToWall(CMultiWall& multiWall, const std::string& deviceOid, const std::string& wallId,
                             bool lockWalls);

// The last step of a successful open: the operator (when given) becomes the window's owner, MSG_OPEN_WND, or
// MSG_REPLACED_WND with the replace text, joins the messages, and the window goes to the end of the list, which
// pushes. The caller holds the list's lock exclusively.
void CommitOpenedWindow(INNER_ZOLT_WINDOW_SCOPED& workingSet, const INNER_ONLINE_USER_RESOURCE* user,
                        const std::string& wallKey, CWallWndMgr& windows, VMSG_LIST& messages);

using MOVE_WORKING_SET_LIST = std::list<std::unique_ptr<MOVE_ZOLT_WINDOW_SCOPED>>;
// Orders re-routed moves in place: the moves whose new rectangle
// overlaps their current one come first, the last of them first, then the others in their order.
void OrderMoveEntries(MOVE_WORKING_SET_LIST& moves);
