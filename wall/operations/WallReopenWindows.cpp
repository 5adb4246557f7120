/*
 * Reopens existing windows with a new source. Each request names a window by id and is refused if
 * the window is missing, locked or hidden. Otherwise it becomes a create parameter that carries
 * the window's id, rectangle and style with the request's roads. CWall::ReopenWindows sorts these
 * like an open: it adds pictures to grid windows, resources or replaces windows by id, and applies
 * the changes as the built-in operator. The window list's lock is held by OpenWallWindowsLocal,
 * and the finder's lock is taken inside ReopenWindows.
 */
#include "core/host/BuiltinOperator.h"
#include "wall/operations/WallOpen.h"
#include "wall/operations/WindowResourceSteps.h"
#include "wall/special/MDeviceWall.h"
#include "wall/stages/ApplyWallWindowChanges.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/Wall.h"
#include "wall/windows/RoadConversions.h"
#include "wall/windows/WindowResults.h"

#include <algorithm>
#include <mutex>

namespace {

// The parameter that asks for the window again with the request's source; the type follows the new signal.
INNER_CREATE_WND_PARAM MakeReopenParam(CWall& wall, const INNER_ZOLT_WINDOW& window, const WND_SOURCE_PARAM& request)
{
    INNER_CREATE_WND_PARAM param;
    param.groupid = window.groupid;
    param.caption = window.caption;
    param.style = window.style;
    param.wndrect = window.wndrect;
    // The kept rectangle is clamped like a new window's.
    wall.ClampWindowRect(param.wndrect);
    param.spathroad = request.spathroad;
    // The window's own id is carried over, and the later steps look windows up by it.
    param.wndid = window.id;
    param.devname = request.text;
    param.WallDesktopmode = window.WallDesktopmode;
    param.enable_mark = request.enable_mark;
    param.extratext = request.extratext;
    param.type = request.type;
    // The requested type may be changed to fit the new roads, given the window's current type.
    ChooseProcessorWindowType(wall.Owner(), param.type, param.spathroad, window.type);
    return param;
}

// The refusal of a request for the window, if any: unknown, locked or hidden.
uint32_t ReopenRefusalOf(const INNER_ZOLT_WINDOW* window)
{
    // Checks run in order: a window that is both locked and hidden is refused as locked, and a
    // window with the unset style is not treated as hidden.
    if (!window)
        return 0x3001;
    if (window->style & WINDOW_STYLE_LOCKED)
        return 0x3000;
    if (window->style != WINDOW_STYLE_NOT_SET && !(window->style & WINDOW_STYLE_SHOWN))
        return 0x3013;
    return 0;
}

} // namespace

RESULT_STATUS OpenWallWindowsLocal(CWall& wall, const std::list<WND_SOURCE_PARAM>& requests,
                                   WND_STATUSTREE_LIST& results)
{
    // An empty request list succeeds without taking the lock.
    if (requests.empty())
        return RESULT_STATUS(MODULE_SERVER, 0);
    std::unique_lock guard(wall.Windows().Lock());
    const OWNED_WINDOW_LIST& windows = wall.Windows().Windows();
    std::list<INNER_CREATE_WND_PARAM> params;
    bool failed = false;
    for (const WND_SOURCE_PARAM& request : requests) {
        const auto found = std::find_if(windows.begin(), windows.end(),
                                        [&request](const WINDOW_PTR& window) { return window->id == request.wndid; });
        const INNER_ZOLT_WINDOW* window = found == windows.end() ? nullptr : found->get();
        // A refused request gets its result and sets failed, and produces no parameter.
        if (const uint32_t refusal = ReopenRefusalOf(window)) {
            AppendStatusTreeById(failed, request.wndid, RESULT_STATUS(MODULE_SERVER, refusal), results);
            continue;
        }
        params.push_back(MakeReopenParam(wall, *window, request));
    }
    RESULT_STATUS status(MODULE_SERVER, 0);
    // ReopenWindows runs only when at least one request passed.
    if (!params.empty())
        status = wall.ReopenWindows(params, results);
    // A refused request is a failure even when nothing was left to reopen.
    if (status.code == 0 && failed)
        status = RESULT_STATUS(MODULE_SERVER, 1);
    return status;
}

RESULT_STATUS CWall::ReopenWindows(std::list<INNER_CREATE_WND_PARAM>& params, WND_STATUSTREE_LIST& results)
{
    std::lock_guard finderGuard(*neighbours_.finder);
    WALL_OPEN_LISTS lists;
    SortCreateParams(params, lists, results);
    // A result from sorting means a parameter was already refused.
    bool failed = !results.empty();
    std::set<int> replacedIds;
    if (!lists.cubeParams.empty()) {
        ResourceWindowsById(*this, lists.cubeParams, lists.resourcedWindows);
        ReplaceWindowsById(*this, lists.cubeParams, replacedIds, lists.newCubeWindows, results,
                           lists.earlyClosingWindows, lists.lateClosingWindows, true);
        failed = FailRemainingParams(lists.cubeParams, results) || failed;
    }
    if (!lists.processorParams.empty()) {
        // Grid windows may take the new source as an added picture; those parameters leave the
        // list before windows are built.
        AddPictureToGridWindow(*this, lists.processorParams, lists.resourcedWindows);
        WORKING_SET_LIST built;
        BuildNewWindows(lists.processorParams, built, false);
        // The ids of the windows just built join replacedIds before ReplaceWindowsById runs.
        for (const auto& workingSet : built)
            replacedIds.insert(workingSet->window->id);
        lists.newProcessorWindows.splice(lists.newProcessorWindows.end(), built);
        ResourceWindowsById(*this, lists.processorParams, lists.resourcedWindows);
        ReplaceWindowsById(*this, lists.processorParams, replacedIds, lists.newProcessorWindows, results,
                           lists.earlyClosingWindows, lists.lateClosingWindows, false);
        failed = FailRemainingParams(lists.processorParams, results) || failed;
    }
    WND_STATUSTREE_LIST closedResults;
    if (!lists.matrixDeviceParams.empty())
        CMDeviceWall::GetInstance().OpenWindowsLocal(lists.matrixDeviceParams, closedResults);
    RESULT_STATUS status(MODULE_SERVER, 0);
    if (lists.HasWorkingSets())
        status = ApplyWallWindowChanges(*this, &GetBuiltinOperator(), lists.newProcessorWindows, lists.newCubeWindows,
                                        lists.resourcedWindows, lists.earlyClosingWindows, lists.lateClosingWindows,
                                        results, closedResults, false);
    if (status.code == 0 && failed)
        status = RESULT_STATUS(MODULE_SERVER, 1);
    return status;
}
