#include "gui/shell/canvas/DevicesNotDone.h"
#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/KOLMWnd.h"
#include "gui/shell/canvas/RectTracker.h"
#include "gui/shell/canvas/WallAnswers.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/seams/WallCubeFailures.h"
#include "platform/DebugOutput.h"

namespace {

WND_RECT OnCubes(const CCubeAxis::SPAN& columns, const CCubeAxis::SPAN& rows)
{
    return {columns.start, rows.start, columns.end - columns.start, rows.end - rows.start};
}

long long Right(const WND_RECT& rect)
{
    return static_cast<long long>(rect.left) + rect.width;
}

long long Bottom(const WND_RECT& rect)
{
    return static_cast<long long>(rect.top) + rect.height;
}

} // namespace

void CKOLMView::ToggleFullExtent(CKOLMWnd& window)
{
    WND_RECT rect;
    if (window.savedRect.isEmpty()) {
        window.savedRect = window.geometry();
        const QRect own = window.savedRect;
        const GRID_INDEX first = grid_.CubeIndexAt(own.topLeft());
        // The frame's last pixels, not the first ones past it: a window on whole cubes touches only its own.
        const GRID_INDEX last = grid_.CubeIndexAt(own.bottomRight());
        rect = OnCubes(grid_.Columns().Cubes(first.x, last.x), grid_.Rows().Cubes(first.y, last.y));
    } else {
        const WND_RECT own = grid_.CanvasToWall(window.savedRect);
        window.savedRect = QRect();
        rect = OnCubes(grid_.Columns().Snapped(own.left, Right(own), false),
            grid_.Rows().Snapped(own.top, Bottom(own), false));
    }
    MoveWindow(window, rect);
}

void CKOLMView::MoveWindowTo(CKOLMWnd& window, const QRect& dropped)
{
    if (!window.Record() || !grid_.Valid() || WallId().empty())
        return;
    const WND_RECT& own = window.Record()->wndrect;
    const WND_RECT landed = grid_.CanvasToWall(dropped);
    const WND_RECT target =
        OnCubes(grid_.Columns().Moved(landed.left, own.width), grid_.Rows().Moved(landed.top, own.height));
    if (target == own)
        return;
    window.savedRect = QRect();
    MoveWindow(window, target);
}

void CKOLMView::ResizeWindowTo(CKOLMWnd& window, const QRect& dragged, int handle)
{
    if (!window.Record() || !grid_.Valid() || WallId().empty())
        return;
    const WND_RECT& own = window.Record()->wndrect;
    const WND_RECT landed = grid_.CanvasToWall(dragged);
    // The edges the handle moves go where it was let go and yield to the ones that stay.
    const CRectTracker::HANDLE_EDGES edges = CRectTracker::EdgesOf(handle);
    const CCubeAxis::SPAN columns = grid_.Columns().Snapped(edges.left ? landed.left : own.left,
        edges.right ? Right(landed) : Right(own), edges.left);
    const CCubeAxis::SPAN rows = grid_.Rows().Snapped(edges.top ? landed.top : own.top,
        edges.bottom ? Bottom(landed) : Bottom(own), edges.top);
    const WND_RECT target = OnCubes(columns, rows);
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
    const QString panelsFailure = WindowMoveCubeFailure(WallId(), results);
    const QString notMoved = QString("Window %1 could not be moved").arg(windowId) +
                             (panelsFailure.isEmpty() ? QString() : " (" + panelsFailure + ")");
    // A move the wall gave up for its panels' failure is told as such, not as a road not found.
    if (!panelsFailure.isEmpty() && WallRefused(results, true)) {
        OutputDebugString(notMoved.toStdString() + "\n");
        UserPrompts().ShowStatus(this, notMoved);
        UserPrompts().ShowMessage(this, "No Channel");
        return;
    }
    const std::optional<int> movedId = Outcome(results, window.Signal().get(), rect, windowId, true);
    if (!movedId)
        return;
    // A move the wall put back stays where it was, though it was asked elsewhere.
    const std::optional<WND_RECT> after = heldRect();
    if (!after || (after == before && *after != rect)) {
        UserPrompts().ShowStatus(this, notMoved);
        return;
    }
    // The wall keeps the new place also when its panels did not take it: the status bar says that they show
    // another.
    const QString panelsNote =
        panelsFailure.isEmpty() ? QString() : WallPanels(WallId()) + " did not take it: " + panelsFailure;
    const QString place = QString(" %1, %2, %3 x %4").arg(rect.left).arg(rect.top).arg(rect.width).arg(rect.height);
    ShowDone(*movedId, done + place + DevicesNotDone(results, panelsNote));
}
