/*
 * Follows a processor's own moves and closes of windows on one wall. MoveProcessorEventWindow
 * splits a moved window's roads around the processor. When no new road results, it closes the
 * window on that processor, releases its routes and announces the close. Otherwise it puts the
 * rectangle in wall coordinates, hands the released roads to the finder and calls
 * MoveProcessorWindowParts inside a processor batch, then trims the roads, announces the move and
 * returns the window to the list. CloseProcessorEventWindow holds the list lock, takes the window
 * out with its routes released, closes it inside a batch and completes the close; every finder
 * call runs under the finder's lock.
 */
#include "wall/events/ProcessorEvents.h"

#include "wall/stages/DeviceBatches.h"
#include "wall/stages/ProcessorPartMoves.h"
#include "wall/walls/UntypedId.h"
#include "wall/walls/Wall.h"
#include "wall/windows/WindowClose.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowMessages.h"
#include "wall/windows/WindowResults.h"
#include "wall/windows/WindowRoadSearch.h"

#include <algorithm>
#include <mutex>

namespace {

// A fresh status tree for the window id with status 0 of the server module; a move gets one when
// it starts and a new one, replacing it, just before its parts are moved.
std::unique_ptr<WND_OPRESULT_WINDOW_STATUSTREE> MoveResult(int windowId)
{
    auto result = std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>();
    result->handle = windowId;
    result->status = RESULT_STATUS(MODULE_SERVER, 0);
    return result;
}

// The window keeps only its roads to the processor, in place, so the views into them stay valid; the views into
// the other roads go first.
void KeepRoadsToDevice(INNER_ZOLT_WINDOW& window, const std::string& processor)
{
    // A road leaves when MatchUntypedId does not match its destination oid to the processor.
    const auto leaves = [&](const SPATH_ROAD& road) { return !MatchUntypedId(processor, road.dest.oid); };
    // Views go while the roads still exist, because a view is matched by comparing its src pointer
    // with the address of each leaving road's src.
    std::erase_if(window.entries, [&](const SPATH_ROAD_VIEW& view) {
        return std::any_of(window.spathroad.begin(), window.spathroad.end(),
                           [&](const SPATH_ROAD& road) { return &road.src == view.src && leaves(road); });
    });
    window.spathroad.remove_if(leaves);
}

// A window that the processor moved off itself: closed there, its routes released and announced closed.
void CloseMovedAwayWindow(const std::string& processor, CWall& wall, MOVE_ZOLT_WINDOW_SCOPED& move)
{
    {
        // The batch ends with this block, so the processor close is issued before the routes are
        // released.
        CProcessorBatch batch(*wall.Neighbours().processors);
        DEVICE_CMD_RESULT result;
        wall.Neighbours().processors->CloseWindow(processor, move.window->devhandle, result);
    }
    IWallPathFinder& finder = *wall.Neighbours().finder;
    {
        std::lock_guard finderGuard(finder);
        ReleaseWindowRoutes(finder, move);
    }
    VMSG_LIST messages;
    QueueCloseWindowMsg(move, wall.Key(), messages);
    wall.Neighbours().broadcaster->PostMessages(messages);
}

} // namespace

void MoveProcessorEventWindow(const std::string& processor, const WND_RECT& rect, CWall& wall, WINDOW_PTR window)
{
    const int id = window->id;
    // The move owns the window from here on; moved below is a reference into it until the window
    // is added back.
    MOVE_ZOLT_WINDOW_SCOPED move(MoveResult(id), std::move(window), nullptr);
    move.newRect = rect;
    INNER_ZOLT_WINDOW& moved = *move.window;
    std::list<SPATH_ROAD> released;
    // Roads are split into released and move.newRoads, and the returned device selects the display
    // below; no new road means nothing is left to move on the processor.
    const std::string device = SplitRoadsByDevice(moved.spathroad, processor, released, move.newRoads);
    if (move.newRoads.empty()) {
        CloseMovedAwayWindow(processor, wall, move);
        return;
    }
    if (const CWall::DISPLAY_DEV_PTR display = wall.FindProcessorDisplay(device)) {
        // With a display at x=1920, y=0 and a rect of 100, 50, 640 by 480, the wall rectangle is
        // 2020, 50, 640 by 480; without a display both rectangles keep their earlier values.
        moved.wndrect = {display->x + rect.left, display->y + rect.top, rect.width, rect.height};
        // The other processors place the window by its wall rectangle.
        move.newRect = moved.wndrect;
    }
    IWallPathFinder& finder = *wall.Neighbours().finder;
    {
        std::lock_guard finderGuard(finder);
        // The released roads reach the finder only when it is initialised.
        if (finder.IsInitialised())
            finder.OccupyRoutes3(RoadPointers(released), &move.releaseRecord, true);
    }
    move.statusTree = MoveResult(id);
    {
        CProcessorBatch batch(*wall.Neighbours().processors);
        MoveProcessorWindowParts({processor}, move, wall, false);
    }
    // The roads are trimmed before the message is queued, so the move message carries only the
    // roads to the processor.
    KeepRoadsToDevice(moved, processor);
    VMSG_LIST messages;
    QueueMoveWindowMsg(wall.Key(), moved, messages);
    wall.Neighbours().broadcaster->PostMessages(messages);
    // Back at the end of the list, which is the top of the wall.
    wall.Windows().AddWindow(std::move(move.window));
}

std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED> TakeProcessorEventWindow(int handle, const std::string& processor,
                                                                   CWall& wall)
{
    const INNER_ZOLT_WINDOW* window = wall.Windows().FindWindowByHandle(handle);
    // Null for an unknown handle or a window with no road ending at this processor, so one
    // processor's close event cannot take another processor's window.
    if (!window || !FindRoadToDevice(window->spathroad, processor))
        return nullptr;
    auto entry = MakeWindowWorkingSet(wall.Windows().TakeWindowByHandle(handle), false);
    IWallPathFinder& finder = *wall.Neighbours().finder;
    // The finder's lock is held until return, covering the route release.
    std::lock_guard finderGuard(finder);
    ReleaseWindowRoutes(finder, *entry);
    return entry;
}

void CloseProcessorEventWindow(int handle, const std::string& processor, CWall& wall)
{
    // The list lock is held exclusively for the whole close, which TakeProcessorEventWindow
    // requires.
    std::unique_lock listGuard(wall.Windows().Lock());
    std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED> entry = TakeProcessorEventWindow(handle, processor, wall);
    if (!entry)
        return;
    {
        CProcessorBatch batch(*wall.Neighbours().processors);
        CloseWindowOnProcessors(wall.Owner(), *entry, {processor});
    }
    WORKING_SET_LIST closed;
    closed.push_back(std::move(entry));
    WORKING_SET_LIST failed;
    VMSG_LIST messages;
    // CompleteCloseWindows finishes the close of the single entry, with an empty failed list.
    CompleteCloseWindows(wall, closed, failed, nullptr, messages, true);
}
