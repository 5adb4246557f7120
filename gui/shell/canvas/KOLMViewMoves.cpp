#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/KOLMWnd.h"
#include "gui/shell/canvas/RectTracker.h"
#include "gui/shell/seams/GuiSeams.h"

#include <algorithm>

namespace {

// The multiples of the unit between low and high, as (first, last); first > last when there is none.
std::pair<int, int> CubeBorders(int unit, int low, int high)
{
    const auto floorTo = [unit](int value) { return (value >= 0 ? value : value - unit + 1) / unit * unit; };
    return {-floorTo(-low), floorTo(high)};
}

// The cube border nearest to the position among those from low to high; the position itself when there is none.
int NearestBorder(int position, int unit, int low, int high)
{
    if (unit <= 0)
        return position;
    const auto [first, last] = CubeBorders(unit, low, high);
    if (first > last)
        return position;
    const int nearest = (position + (position >= 0 ? unit / 2 : -unit / 2)) / unit * unit;
    return std::clamp(nearest, first, last);
}

// A dragged window's corner lands on the nearest cube corner at which the window fits inside the wall, or on the
// wall's edge when the window is larger than the wall.
int SnapToCubes(int position, int unit, int extent, int wallExtent)
{
    return NearestBorder(position, unit, 0, std::max(0, wallExtent - extent));
}

} // namespace

void CKOLMView::ToggleFullExtent(CKOLMWnd& window)
{
    WND_RECT rect;
    if (window.savedRect.isEmpty()) {
        window.savedRect = window.geometry();
        const QRect own = window.savedRect;
        const GRID_INDEX first = grid_.PointToCube(own.topLeft());
        // The frame's last pixels, not the first ones past it: a window on whole cubes touches only its own.
        const GRID_INDEX last = grid_.PointToCube(own.bottomRight());
        rect = {wall_->unitwidth * first.x, wall_->unitheight * first.y, (last.x - first.x + 1) * wall_->unitwidth,
            (last.y - first.y + 1) * wall_->unitheight};
    } else {
        rect = grid_.CanvasToWall(window.savedRect);
        window.savedRect = QRect();
    }
    MoveWindow(window, rect);
}

void CKOLMView::MoveWindowTo(CKOLMWnd& window, const QRect& dropped)
{
    if (!window.Record() || !wall_ || WallId().empty())
        return;
    const WND_RECT& own = window.Record()->wndrect;
    const WND_RECT landed = grid_.CanvasToWall(dropped);
    WND_RECT target = own;
    target.left = SnapToCubes(landed.left, wall_->unitwidth, own.width, wall_->column * wall_->unitwidth);
    target.top = SnapToCubes(landed.top, wall_->unitheight, own.height, wall_->row * wall_->unitheight);
    if (target == own)
        return;
    window.savedRect = QRect();
    MoveWindow(window, target);
}

void CKOLMView::ResizeWindowTo(CKOLMWnd& window, const QRect& dragged, int handle)
{
    if (!window.Record() || !wall_ || WallId().empty())
        return;
    const WND_RECT& own = window.Record()->wndrect;
    const WND_RECT landed = grid_.CanvasToWall(dragged);
    const int unitWidth = wall_->unitwidth, unitHeight = wall_->unitheight;
    int left = own.left, top = own.top, right = own.left + own.width, bottom = own.top + own.height;
    const CRectTracker::HANDLE_EDGES edges = CRectTracker::EdgesOf(handle);
    if (edges.left)
        left = NearestBorder(landed.left, unitWidth, 0, right - unitWidth);
    if (edges.right)
        right = NearestBorder(landed.left + landed.width, unitWidth, left + unitWidth, wall_->column * unitWidth);
    if (edges.top)
        top = NearestBorder(landed.top, unitHeight, 0, bottom - unitHeight);
    if (edges.bottom)
        bottom = NearestBorder(landed.top + landed.height, unitHeight, top + unitHeight, wall_->row * unitHeight);
    const WND_RECT target{left, top, right - left, bottom - top};
    if (target == own)
        return;
    window.savedRect = QRect();
    MoveWindow(window, target, "resized to");
}

void CKOLMView::MoveWindow(const CKOLMWnd& window, const WND_RECT& rect, const QString& done)
{
    if (!WallOperations().GetWallResource(WallId()))
        return;
    const int windowId = window.Record() ? window.Record()->id : -1;
    const auto heldRect = [this, windowId]() -> std::optional<WND_RECT> {
        const std::map<int, WND_RECT> held = HeldWindows();
        const auto found = held.find(windowId);
        return found == held.end() ? std::nullopt : std::optional<WND_RECT>(found->second);
    };
    const std::optional<WND_RECT> before = heldRect();
    WND_MOVE_PARAM move;
    move.id = windowId;
    move.wndrect = rect;
    std::list<WND_MOVE_PARAM> moves{move};
    WND_STATUSTREE_LIST results;
    WallOperations().MoveWallWindows(results, WallId(), moves);
    const std::optional<int> movedId = Outcome(results, window.Signal().get(), rect, windowId, true);
    if (!movedId)
        return;
    // A move the wall put back stays where it was, though it was asked elsewhere.
    const std::optional<WND_RECT> after = heldRect();
    if (after && (after != before || *after == rect))
        ShowDone(*movedId,
            done + QString(" %1, %2, %3 x %4").arg(rect.left).arg(rect.top).arg(rect.width).arg(rect.height));
    else
        UserPrompts().ShowStatus(this, QString("Window %1 could not be moved").arg(windowId));
}
