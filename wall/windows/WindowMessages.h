#pragma once

#include "core/messages/BroadcastMessage.h"
#include "model/records/RoadRecords.h"
#include "model/records/WallGeometry.h"
#include "model/records/WindowRecords.h"
#include "wall/walls/WallWndMgr.h"
#include "wall/windows/ClearWindowMessage.h"

#include <list>
#include <memory>
#include <set>
#include <string>

struct INNER_ZOLT_WINDOW_SCOPED;

// The window messages of the walls. A new message has code 0, empty texts and lists and a zero rectangle; its
// builder sets the code and the fields. The wall id is the wall key: the oid of the wall's resource record.

// Base of the messages about one existing window.
struct MSG_WND : VMSG {
    MSG_WND() : VMSG(0) {}

    std::string wallid;
    int wndid = 0;
};

// A window was opened.
struct MSG_OPEN_WND : VMSG {
    MSG_OPEN_WND() : VMSG(0) {}

    std::string wallid;
    // May be shared with the window's result.
    std::shared_ptr<ZOLT_WINDOW> window;
};

// A window was opened in the place of an earlier one.
struct MSG_REPLACED_WND : MSG_OPEN_WND {
    std::string replacetext;
};

// A window was moved or resized.
struct MSG_MOVE_WND : MSG_WND {
    WND_RECT wndrect;
    // As results and messages show roads.
    std::list<SPATH_ROAD> spathroad;
};

// A window was closed.
struct MSG_CLOSE_WND : MSG_WND {
    std::string groupid;
    int type = 0;
};

// A new MSG_CLEAR_WND for the wall with the types.
std::unique_ptr<MSG_CLEAR_WND> MakeClearWindowMsg(const std::string& wallKey, const std::set<int>& types);
// A new MSG_OPEN_WND with a copy of the window.
std::unique_ptr<MSG_OPEN_WND> MakeOpenWindowMsg(const INNER_ZOLT_WINDOW& window, const std::string& wallKey);
// The open message of the working set's window; the working set's result then shows the message's copy.
void QueueOpenWindowMsg(VMSG_LIST& messages, const std::string& wallKey, INNER_ZOLT_WINDOW_SCOPED& workingSet);
void QueueReplacedWindowMsg(const INNER_ZOLT_WINDOW& window, const std::string& replaceText,
                            const std::string& wallKey, VMSG_LIST& messages);
void QueueMoveWindowMsg(const std::string& wallKey, const INNER_ZOLT_WINDOW& window, VMSG_LIST& messages);
// Nothing for a working set without a window, or one whose window is replaced (the replacing window's message
// stands for it).
void QueueCloseWindowMsg(const INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::string& wallKey, VMSG_LIST& messages);
