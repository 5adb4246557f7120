/*
 * Opens windows on a wall. The request parameters are sorted by type into matrix-device, cube and
 * processor lists. Each list is matched against the windows it replaces, built into working sets
 * and given routes taken from preempted windows, and any parameter still left is failed. All
 * resulting working sets then go to ApplyWallWindowChanges in one pass. The window list's lock is
 * held exclusively for the whole call, and the finder's lock while the lists are built and
 * applied.
 */
#include "wall/operations/WallOpen.h"

#include "model/vocabulary/WindowTypes.h"
#include "wall/special/MDeviceWall.h"
#include "wall/stages/ApplyWallWindowChanges.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/Wall.h"
#include "wall/walls/WindowTypeGroups.h"
#include "wall/windows/RoadConversions.h"
#include "wall/windows/WindowResults.h"

#include <mutex>

namespace {

// Result code for a parameter whose type is neither a cube nor a processor type; such a parameter
// is not erased from the request list.
constexpr uint32_t WINDOW_TYPE_REFUSED = 0x3004;

} // namespace

// True when any of the five working-set lists holds work; the parameter lists are not checked.
bool WALL_OPEN_LISTS::HasWorkingSets() const
{
    return !newProcessorWindows.empty() || !newCubeWindows.empty() || !resourcedWindows.empty() ||
           !earlyClosingWindows.empty() || !lateClosingWindows.empty();
}

// Gives every parameter no step took one result with a failing code, then empties the list. The
// return value tells the caller whether to mark the call as failed.
bool FailRemainingParams(OPEN_PARAM_LIST& params, WND_STATUSTREE_LIST& results)
{
    const bool left = !params.empty();
    for (const OPEN_PARAM& open : params)
        AppendParamResult(*open.param, RESULT_STATUS(MODULE_SERVER, 0x3007), results);
    params.clear();
    return left;
}

RESULT_STATUS OpenWallWindows(std::list<INNER_CREATE_WND_PARAM>& params, CWall& wall,
                              const INNER_ONLINE_USER_RESOURCE& user, WND_STATUSTREE_LIST& results)
{
    std::set<int> replacedIds;
    WND_STATUSTREE_LIST closedResults;
    // showAll is set only for two or more requests and only when the wall options ask for it; the
    // replaced ids and closed results stay local to this call.
    const bool showAll = params.size() >= 2 && wall.Owner().Options().ShowAllWndWhenOpenMultiWnd();
    return wall.OpenWindows(user, params, replacedIds, results, closedResults, showAll);
}

RESULT_STATUS CWall::OpenWindows(const INNER_ONLINE_USER_RESOURCE& user, std::list<INNER_CREATE_WND_PARAM>& params,
                                 std::set<int>& replacedIds, WND_STATUSTREE_LIST& results,
                                 WND_STATUSTREE_LIST& closedResults, bool showAll)
{
    std::unique_lock listGuard(windows_->Lock());
    WALL_OPEN_LISTS lists;
    RESULT_STATUS status(MODULE_SERVER, 0);
    {
        std::lock_guard finderGuard(*neighbours_.finder);
        SortCreateParams(params, lists, results);
        // A result from sorting means some parameter was already refused.
        bool failed = !results.empty();
        if (!lists.cubeParams.empty()) {
            // Cube parameters are matched against replaced windows before being built, while
            // processor parameters are built first; whatever no step takes is failed by
            // FailRemainingParams.
            MatchReplacedWindows(lists.cubeParams, replacedIds, lists.resourcedWindows);
            ReplaceWindows(lists.cubeParams, lists.newCubeWindows, replacedIds, closedResults,
                           lists.earlyClosingWindows, lists.lateClosingWindows, true);
            BuildNewWindows(lists.cubeParams, lists.newCubeWindows, true);
            PreemptWindows(user, lists.cubeParams, lists.newCubeWindows, lists.earlyClosingWindows, true);
            failed = FailRemainingParams(lists.cubeParams, results) || failed;
        }
        if (!lists.processorParams.empty()) {
            BuildNewWindows(lists.processorParams, lists.newProcessorWindows, false);
            MatchReplacedWindows(lists.processorParams, replacedIds, lists.resourcedWindows);
            ReplaceWindows(lists.processorParams, lists.newProcessorWindows, replacedIds, closedResults,
                           lists.earlyClosingWindows, lists.lateClosingWindows, false);
            PreemptWindows(user, lists.processorParams, lists.newProcessorWindows, lists.earlyClosingWindows, false);
            failed = FailRemainingParams(lists.processorParams, results) || failed;
        }
        OPEN_PARAM_LIST none;
        // A pass with no parameters still takes the windows left in replacedIds and sorts them
        // into the early and late closes.
        ReplaceWindows(none, lists.newProcessorWindows, replacedIds, closedResults, lists.earlyClosingWindows,
                       lists.lateClosingWindows, false);
        if (!lists.matrixDeviceParams.empty())
            CMDeviceWall::GetInstance().OpenWindowsLocked(user, lists.matrixDeviceParams, replacedIds, results,
                                                          closedResults);
        if (lists.HasWorkingSets())
            status = ApplyWallWindowChanges(*this, &user, lists.newProcessorWindows, lists.newCubeWindows,
                                            lists.resourcedWindows, lists.earlyClosingWindows,
                                            lists.lateClosingWindows, results, closedResults, showAll);
        // A partial refusal turns an otherwise successful apply into status 1; a failing apply
        // status is kept as it is.
        if (status.code == 0 && failed)
            status = RESULT_STATUS(MODULE_SERVER, 1);
    }
    return status;
}

// Matrix-device parameters are copied out and erased. Parameters failing road conversion or the
// cell checks get their status and are erased. The rest are referenced by pointer from the cube or
// processor list, so the request list must outlive those lists.
void CWall::SortCreateParams(std::list<INNER_CREATE_WND_PARAM>& params, WALL_OPEN_LISTS& lists,
                             WND_STATUSTREE_LIST& results)
{
    for (auto param = params.begin(); param != params.end();) {
        if (param->type == WT_MDEVICE) {
            lists.matrixDeviceParams.push_back(*param);
            param = params.erase(param);
            continue;
        }
        OPEN_PARAM open{&*param, {}};
        RESULT_STATUS status = ConvertWindowRoads(owner_, param->spathroad, open.sources, nullptr, nullptr);
        const bool known = IsCubeWindowType(param->type) || IsProcessorWindowType(param->type);
        if (status.code == 0 && known) {
            // The rectangle is clamped before its cells are checked.
            ClampWindowRect(param->wndrect);
            // The first-source flag applies only to WT_DAP windows whose sources include an
            // application signal.
            const bool firstSource = param->type == WT_DAP && IsAppSignalSource(open.sources, *neighbours_.resources);
            status = CheckWindowCells(firstSource, param->type, param->wndrect, param->devkeys);
        }
        if (status.code != 0) {
            AppendParamResult(*param, status, results);
            param = params.erase(param);
            continue;
        }
        if (IsCubeWindowType(param->type))
            lists.cubeParams.push_back(std::move(open));
        else if (IsProcessorWindowType(param->type))
            lists.processorParams.push_back(std::move(open));
        else
            AppendParamResult(*param, RESULT_STATUS(MODULE_SERVER, WINDOW_TYPE_REFUSED), results);
        ++param;
    }
}
