#pragma once

#include "model/records/CreateWndParam.h"
#include "model/records/WindowRecords.h"
#include "platform/ResultStatus.h"

#include <list>
#include <memory>
#include <string>

// All ones: the result of an operation that has not reported yet.
inline constexpr RESULT_STATUS NO_RESULT_STATUS = RESULT_STATUS::FromValue(~0ULL);

struct WND_OPRESULT {
    RESULT_STATUS status = NO_RESULT_STATUS;
    int handle = -1;

    virtual ~WND_OPRESULT() = default;
};

struct WND_OPRESULT_INDEX : WND_OPRESULT {
    int index = 0;
};

// One step of a window operation, with its sub-steps.
struct STATUS_NODE {
    std::string action;
    std::string note;
    RESULT_STATUS status;
    std::string oid;
    int type = 0;
    std::list<STATUS_NODE> subroutine;
};

// The result of one device command on one target, as the cube SDK and the device drivers report it:
// command = action, target = note, (code class, code) = status, detail = oid, target type = type,
// items = subroutine.
using DEVICE_CMD_RESULT = STATUS_NODE;

struct WND_OPRESULT_WINDOW_STATUSTREE : WND_OPRESULT_INDEX {
    std::list<STATUS_NODE> statustree;
    // The window as it was requested.
    std::shared_ptr<ZOLT_BASE_WINDOW> window;
};

using WND_STATUSTREE_LIST = std::list<std::unique_ptr<WND_OPRESULT_WINDOW_STATUSTREE>>;

// The results of one operation on one wall; the per-window result is WND_OPRESULT_INDEX or an
// owning pointer to WND_OPRESULT_WINDOW_STATUSTREE.
template <class RESULT>
struct WALL_WND_OPRESULT {
    std::string oid;
    RESULT_STATUS status;
    std::list<RESULT> window;
};

using WALL_WND_STATUSTREE_RESULT = WALL_WND_OPRESULT<std::unique_ptr<WND_OPRESULT_WINDOW_STATUSTREE>>;

// Appends the result of one creation parameter: its window id and index, the last failed step's status
// when a step failed, else the given status, and a copy of the window it asked for.
void AppendWindowStatusTree(const INNER_CREATE_WND_PARAM& param, RESULT_STATUS status, WND_STATUSTREE_LIST& results);
