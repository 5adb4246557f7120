#pragma once

#include "model/records/UserRecords.h"
#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"
#include "wall/walls/WallWndMgr.h"

class CWall;

// The last step of every window open on a cube or processor wall: turns the working sets that the open sorted
// into lists into device traffic, pass by pass, so the wall changes calmly. Images are frozen, matrices switched
// and their delay waited out, early closes made and new windows opened hidden, the windows applied (a new window
// that failed is closed and gives its channels back), shown together, the late closes made after "CloseWndDelay",
// and every window gets its result; the messages go out in one list. Each pass is one cube batch of the calling
// thread around one processor batch.
//
// Takes over the working sets of the five lists, which are empty on return: an opened or re-sourced window joins
// the wall's list (a re-sourced window that failed goes back holding its roads), a failed new window is closed,
// a closed window goes and a window whose close failed goes back without its channels. The open results and the
// close results get one result per window. showAll: the request opens several windows and
// "ShowAllWndWhenOpenMultiWnd" is on. 0x10001:1 when a new or re-sourced window failed, else 0x10001:0.
//
// The caller holds the wall's lock shared, its window list's lock exclusively and the finder's lock.
RESULT_STATUS ApplyWallWindowChanges(CWall& wall, const INNER_ONLINE_USER_RESOURCE* user,
                                     WORKING_SET_LIST& newProcessorWindows, WORKING_SET_LIST& newCubeWindows,
                                     WORKING_SET_LIST& resourcedWindows, WORKING_SET_LIST& earlyClosingWindows,
                                     WORKING_SET_LIST& lateClosingWindows, WND_STATUSTREE_LIST& openResults,
                                     WND_STATUSTREE_LIST& closeResults, bool showAll);
