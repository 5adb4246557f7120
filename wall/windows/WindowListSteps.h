#pragma once

#include "wall/walls/WallNeighbours.h"
#include "wall/windows/WindowScoped.h"

#include <functional>
#include <list>
#include <map>

// Steps on a wall's window list and on working sets that every kind of wall shares.

// For a window that holds its channels, while the finder is initialised: occupies its processor routing again and
// releases its roads into the working set's release record. The caller holds the finder's lock.
void ReleaseWindowRoutes(IWallPathFinder& finder, INNER_ZOLT_WINDOW_SCOPED& workingSet);
// The same for a window without a working set; with a record the devices note what they free.
void ReleaseWindowRoutes(IWallPathFinder& finder, const INNER_ZOLT_WINDOW& window, SwitchPlan* record);
// For a window that holds its channels, while the finder is initialised: occupies its roads into the working set's
// occupy record. The caller holds the finder's lock.
void OccupyWindowRoutes(IWallPathFinder& finder, INNER_ZOLT_WINDOW_SCOPED& workingSet);

// The close entry of a window taken out of a list: a working set owning the window and a result of status
// 0x10001:0 under its id with a copy of it, appended to the entries.
void MakeCloseEntry(WINDOW_PTR window, WORKING_SET_LIST& entries, bool replace);
// The same for a window that is closed and applied again.
void MakeReopenEntry(WINDOW_PTR window, WORKING_SET_LIST& entries);
// A reopen entry per window, in order, their results numbered 1, 2, 3 ... in the order made.
void AppendReopenEntries(OWNED_WINDOW_LIST& windows, WORKING_SET_LIST& entries);

// With a result list: the device results gathered in the working set go to the end of its result's own, any
// non-zero code among them making the status 0x10001:1, and the result leaves the working set for the list.
// Without one nothing moves.
void CompleteWindowResult(INNER_ZOLT_WINDOW_SCOPED& workingSet, WND_STATUSTREE_LIST* results);

// The window, holding its channels or not as given, leaves the working set for the end of the list, which then
// pushes. The caller holds the list's lock exclusively.
void PutWindowBack(CWallWndMgr& windows, INNER_ZOLT_WINDOW_SCOPED& workingSet, bool holding);

// For each entry: its routes are released, then the caller's two steps run on it. The caller holds the finder's
// lock.
using WORKING_SET_STEP = std::function<void(INNER_ZOLT_WINDOW_SCOPED&)>;
void ReleaseAndCloseEntries(IWallPathFinder& finder, WORKING_SET_LIST& entries, const WORKING_SET_STEP& first,
                            const WORKING_SET_STEP& second);
// Moves the windows into the list in id order, each added with its push.
void AddWindowsInIdOrder(std::map<int, WINDOW_PTR>& windows, CWallWndMgr& list);
