/*
 * Turns move requests into prepared move working sets for one wall. Each requested rectangle is
 * clamped and indexed by window id, and the windows are taken out of the wall. Each window then
 * either keeps its route and moves inside its processor (inPlaceMoves) or is prepared for a new
 * route search (reroutes). A window with no roads, or whose preparation fails, refuses its
 * request. One refusal abandons every accepted move as well, and all taken windows return to the
 * wall's list.
 */
#include "wall/operations/MoveStatusCodes.h"
#include "wall/operations/WallWindowMoves.h"

#include "model/vocabulary/WindowTypes.h"
#include "wall/operations/MoveRoutes.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/Wall.h"
#include "wall/windows/WindowCopies.h"
#include "wall/windows/WindowResults.h"

#include <map>
#include <set>

namespace {

std::unique_ptr<MOVE_ZOLT_WINDOW_SCOPED> MakeMove(const INNER_ZOLT_WINDOW& window, ZOLT_WINDOW& request)
{
    // The result starts at status 0 and carries a copy of the window's current state; the new
    // rectangle is the request's, which is already clamped.
    auto result = std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>();
    result->handle = window.id;
    result->status = RESULT_STATUS(MODULE_SERVER, 0);
    auto copy = std::make_shared<ZOLT_WINDOW>();
    CopyWindow(window, *copy);
    result->window = std::move(copy);
    auto move = std::make_unique<MOVE_ZOLT_WINDOW_SCOPED>(std::move(result), nullptr, &request);
    move->newRect = request.wndrect;
    return move;
}

// Application windows of no application signal and VLINK windows without a source keep their route: they only
// move inside their processor.
bool MovesInPlace(const INNER_ZOLT_WINDOW& window, bool appSignal)
{
    // For WT_DAP only the application signal decides; for WT_DVP the first road's source
    // identifier must be empty. front() needs a road, which the caller checks before this runs.
    if (window.type == WT_DAP)
        return !appSignal;
    return window.type == WT_DVP && window.spathroad.front().src.oid.empty();
}

// The display device of the first road, past the first "|" of its identifier.
std::string InPlaceDevice(const INNER_ZOLT_WINDOW& window)
{
    const std::string& oid = window.spathroad.front().dest.oid;
    // Example: "a|b|c" gives "b|c", and an identifier with no bar is used whole.
    const size_t bar = oid.find('|');
    return bar == std::string::npos ? oid : oid.substr(bar + 1);
}

RESULT_STATUS PrepareReroute(CWall& wall, MOVE_ZOLT_WINDOW_SCOPED& move, WINDOW_PTR& window, bool appSignal)
{
    bool perOutput = false;
    const RESULT_STATUS status =
        wall.CheckWindowCells(appSignal, window->type, move.newRect, move.displayKeys, &perOutput);
    if (status.code != 0)
        return status;
    // grouped stays false unless the cells are per output and the model check sets it; it becomes
    // the per-output flag of the preparation.
    bool grouped = false;
    if (perOutput)
        wall.CheckProcessorModel(window->spathroad.front().dest.oid, grouped);
    // On success the preparation hands the window to the move, and the caller tells acceptance by
    // whether its own pointer still holds the window.
    return PrepareMoveWorkingSet(wall.Owner(), move, window, grouped);
}

bool PrepareInPlace(CWall& wall, MOVE_ZOLT_WINDOW_SCOPED& move, WINDOW_PTR& window)
{
    // If the rectangle cannot fit the device, the window stays with the caller and the request is
    // refused.
    if (!wall.FitRectToDevice(InPlaceDevice(*window), move.newRect))
        return false;
    // The roads stay as they are; only the entries are rebased onto them.
    move.newRoads = window->spathroad;
    move.newEntries = RebaseRoadViews(window->entries, window->spathroad, move.newRoads);
    move.window = std::move(window);
    return true;
}

// Every accepted move gives its window back, abandoned.
void AbandonMoves(WORKING_SET_LIST& moves, OWNED_WINDOW_LIST& windows, WND_STATUSTREE_LIST& results)
{
    for (const auto& move : moves) {
        AppendMoveResult(AsMove(*move), RESULT_STATUS(MODULE_SERVER, MOVE_ABANDONED), results);
        windows.push_back(std::move(move->window));
    }
    moves.clear();
}

} // namespace

void CollectWallWindowMoves(CWall& wall, std::list<ZOLT_WINDOW>& moveRequests, WALL_MOVE_LISTS& lists,
                            WND_STATUSTREE_LIST& results)
{
    std::map<int, ZOLT_WINDOW*> requests;
    std::set<int> ids;
    for (ZOLT_WINDOW& request : moveRequests) {
        // Clamping comes before indexing, so every move starts from the clamped rectangle. A
        // repeated id keeps its last request.
        wall.ClampWindowRect(request.wndrect);
        requests[request.id] = &request;
        ids.insert(request.id);
    }
    OWNED_WINDOW_LIST taken;
    // If taking fails, nothing is prepared and the lists are left untouched.
    if (!TakeWindowsForMove(taken, wall, ids, results))
        return;

    bool refused = false;
    for (auto window = taken.begin(); window != taken.end();) {
        // A window without roads is refused outright and stays in taken.
        if ((*window)->spathroad.empty()) {
            AppendWindowResult(**window, RESULT_STATUS(MODULE_SERVER, MOVE_NO_ROADS), results);
            refused = true;
            ++window;
            continue;
        }
        // requests.at throws std::out_of_range if a taken window's id had no request.
        std::unique_ptr<MOVE_ZOLT_WINDOW_SCOPED> move = MakeMove(**window, *requests.at((*window)->id));
        const bool appSignal = ShowsApplicationSignal(**window, *wall.Neighbours().resources);
        if (MovesInPlace(**window, appSignal)) {
            if (PrepareInPlace(wall, *move, *window))
                lists.inPlaceMoves.push_back(std::move(move));
        } else if (PrepareReroute(wall, *move, *window, appSignal).code == 0) {
            lists.reroutes.push_back(std::move(move));
        }
        // A window still held here was not accepted, so it stays in taken and is refused. An
        // accepted window's slot is erased.
        if (*window) {
            AppendMoveResult(*move, RESULT_STATUS(MODULE_SERVER, MOVE_POSITION_REFUSED), results);
            refused = true;
            ++window;
        } else {
            window = taken.erase(window);
        }
    }
    // With no refusal every window was erased, so taken is empty and the accepted moves stay in
    // the lists.
    if (!refused)
        return;
    // reroutes is of a different list type, so its moves are moved over one by one, while
    // inPlaceMoves is spliced. The abandoned windows join taken, and all of them go back to the
    // wall's list before mode data is notified.
    WORKING_SET_LIST accepted;
    for (auto& move : lists.reroutes)
        accepted.push_back(std::move(move));
    lists.reroutes.clear();
    accepted.splice(accepted.end(), lists.inPlaceMoves);
    AbandonMoves(accepted, taken, results);
    CWallWndMgr& windows = wall.Windows();
    windows.Windows().splice(windows.Windows().end(), taken);
    windows.NotifyModeData();
}
