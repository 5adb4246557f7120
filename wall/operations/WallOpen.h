#pragma once

#include "model/records/CreateWndParam.h"
#include "model/records/UserRecords.h"
#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"
#include "spath/SPathApi.h"
#include "wall/walls/WallWndMgr.h"

#include <list>
#include <set>
#include <string>

class CWall;

// A creation parameter of the caller's list while an open places it, with the sources its roads name.
struct OPEN_PARAM {
    INNER_CREATE_WND_PARAM* param = nullptr;
    std::list<SPATH_SOURCE> sources;
};
using OPEN_PARAM_LIST = std::list<OPEN_PARAM>;

// The lists of one open on a cube or processor wall. The parameter lists point into the caller's parameters and
// keep those still without a window; the working-set lists go to the staged application.
struct WALL_OPEN_LISTS {
    OPEN_PARAM_LIST cubeParams;
    OPEN_PARAM_LIST processorParams;
    std::list<INNER_CREATE_WND_PARAM> matrixDeviceParams;
    WORKING_SET_LIST newCubeWindows;
    WORKING_SET_LIST newProcessorWindows;
    WORKING_SET_LIST resourcedWindows;
    WORKING_SET_LIST earlyClosingWindows;
    WORKING_SET_LIST lateClosingWindows;

    bool HasWorkingSets() const;
    bool HasParamsLeft() const { return !cubeParams.empty() || !processorParams.empty(); }
};

// Opens the windows of the parameters on the wall; several windows are shown together when
// "ShowAllWndWhenOpenMultiWnd" is on. 0x10001:0 when every window opened, 0x10001:1 when one failed (its result
// says why), else the staged application's error. The caller holds the wall's lock shared.
RESULT_STATUS OpenWallWindows(std::list<INNER_CREATE_WND_PARAM>& params, CWall& wall,
                              const INNER_ONLINE_USER_RESOURCE& user, WND_STATUSTREE_LIST& results);

// A request of the administration view to give an existing window a new source.
struct WND_SOURCE_PARAM {
    int wndid = -1;
    // 0 keeps the window's type.
    int type = 0;
    std::list<SPATH_ROAD> spathroad;
    std::string text;
    bool enable_mark = false;
    // The source of the picture a grid window replaces; empty adds a picture.
    std::string extratext;
};

// Gives the windows of the requests their new sources. Unknown (0x10001:0x3001), locked (0x3000) and hidden
// (0x3013) windows are refused with results under their ids. The caller holds the wall's lock shared.
RESULT_STATUS OpenWallWindowsLocal(CWall& wall, const std::list<WND_SOURCE_PARAM>& requests,
                                   WND_STATUSTREE_LIST& results);

// Appends each parameter's result: its last route status, else the default 0x10001:0x3007; the list is emptied.
// True when a parameter was left.
bool FailRemainingParams(OPEN_PARAM_LIST& params, WND_STATUSTREE_LIST& results);
// Takes the window out of the list without deleting it: the working set that points at it owns it from then on.
void UnlinkFromList(CWallWndMgr& windows, const INNER_ZOLT_WINDOW* window);
// Whether a road of the window ends at a "Velmora Wesk" device, whose windows close before new ones open.
bool EndsAtWeskDevice(const CWall& wall, const INNER_ZOLT_WINDOW& window);
// Whether a processor window carries a DP or Dual-Link signal that "Open-Close-Dual-link" keeps from being
// replaced in place.
bool IsDualLinkProcessorWindow(const INNER_ZOLT_WINDOW& window);
