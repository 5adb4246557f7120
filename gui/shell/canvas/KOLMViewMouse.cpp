#include "core/host/BuiltinOperator.h"
#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/KOLMWnd.h"
#include "gui/shell/canvas/RectTracker.h"
#include "gui/shell/seams/GuiSeams.h"
#include "model/vocabulary/WindowTypes.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

// A point's coordinates as the window system packs them: signed 16-bit values.
QPoint ClientPoint(const QMouseEvent& event)
{
    const QPoint point = event.position().toPoint();
    return QPoint(static_cast<int16_t>(point.x()), static_cast<int16_t>(point.y()));
}

// A dragged window lands on whole cubes: the edge goes to the nearest multiple of the unit, inside the wall.
int SnapToCubes(int position, int unit, int extent, int wallExtent)
{
    if (unit <= 0)
        return position;
    const int snapped = (position + (position >= 0 ? unit / 2 : -unit / 2)) / unit * unit;
    return std::clamp(snapped, 0, std::max(0, wallExtent - extent));
}

bool Overlaps(const WND_RECT& a, const WND_RECT& b)
{
    return std::max(a.left, b.left) < std::min(a.left + a.width, b.left + b.width) &&
           std::max(a.top, b.top) < std::min(a.top + a.height, b.top + b.height);
}

} // namespace

void CKOLMView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = ClientPoint(*event);
    if (!SelectCubeAt(point) || WindowAt(point))
        return;
    TrackRubberBand(point);
}

void CKOLMView::TrackRubberBand(const QPoint& point)
{
    if (rubberBand_)
        return;
    rubberBand_ = std::make_unique<CRectTracker>();
    rubberBand_->allowInvert = true;
    rubberBand_->rect = {point.x(), point.y(), point.x(), point.y()};
    const bool started = rubberBand_->TrackFromCorner(*this, point, [this](bool changed) {
        const std::unique_ptr<CRectTracker> tracker = std::move(rubberBand_);
        const QRect band = tracker->rect.Normalized().intersected(grid_.Rect());
        if (changed && !band.isEmpty())
            OpenOnRubberBand(band);
    });
    if (!started)
        rubberBand_.reset();
}

void CKOLMView::OpenOnRubberBand(const QRect& pixels)
{
    ZOLT_RESOURCE_PTR signal;
    if (!SelectedSignal(signal))
        return;
    const WND_RECT rect = grid_.CanvasToWall(pixels);
    std::set<int> overlapped;
    for (const CKOLMWnd* window : windows_) {
        if (window->Record() && Overlaps(window->Record()->wndrect, rect))
            overlapped.insert(window->Record()->id);
    }
    if (!overlapped.empty())
        CloseWindows(std::move(overlapped));
    OpenWindow(rect, *signal);
}

std::list<SPATH_ROAD> CKOLMView::SourceRoads(const ZOLT_RESOURCE& resource)
{
    SPATH_ROAD road;
    road.src.oid = resource.oid;
    road.src.type = resource.type;
    return {road};
}

void CKOLMView::CloseWindows(std::set<int> windowIds)
{
    if (WallId().empty())
        return;
    const std::set<int> requested = windowIds;
    WND_STATUSTREE_LIST results;
    const RESULT_STATUS status = WallOperations().CloseWallWindows({}, {}, WallId(), windowIds, results);
    // The ids the wall found leave the set; of those, the windows it no longer holds were closed.
    const std::map<int, WND_RECT> held = HeldWindows();
    const auto closed = static_cast<size_t>(std::ranges::count_if(
        requested, [&](int id) { return !windowIds.contains(id) && !held.contains(id); }));
    QString text;
    if (requested.empty())
        text = status.Succeeded() && held.empty() ? "All windows closed" : "Not every window was closed";
    else if (requested.size() == 1 && closed == 1)
        text = QString("Window %1 closed").arg(*requested.begin());
    else if (closed == requested.size())
        text = QString("%1 windows closed").arg(closed);
    else
        text = QString("%1 of %2 windows closed").arg(closed).arg(requested.size());
    UserPrompts().ShowStatus(this, text);
}

void CKOLMView::OpenWindow(const WND_RECT& rect, const ZOLT_RESOURCE& resource)
{
    if (WallId().empty())
        return;
    INNER_CREATE_WND_PARAM param;
    param.type = WT_LSP;
    param.wndrect = rect;
    param.spathroad = SourceRoads(resource);
    std::list<INNER_CREATE_WND_PARAM> params{param};
    WND_STATUSTREE_LIST results;
    if (!WallOperations().GetWallResource(WallId()))
        return;
    WallOperations().OpenWallWindows(WallId(), GetBuiltinOperator(), params, results);
    const std::optional<int> windowId = Outcome(results);
    if (!windowId)
        return;
    if (HeldWindows().contains(*windowId))
        ShowDone(*windowId, "opened: " + ResourceText(resource));
    else
        UserPrompts().ShowStatus(this, "Window could not be opened: " + ResourceText(resource));
}

QString CKOLMView::ResourceText(const ZOLT_RESOURCE& resource)
{
    return QString::fromStdString(resource.name.empty() ? resource.oid : resource.name);
}

std::optional<int> CKOLMView::Outcome(const WND_STATUSTREE_LIST& results, bool needWindow)
{
    const bool failed = results.empty() || !results.front() ||
                        (results.front()->status.code != 0 && results.front()->status.code != 1) ||
                        (needWindow && !results.front()->window);
    if (failed) {
        UserPrompts().ShowMessage(this, "No Channel");
        return std::nullopt;
    }
    return results.front()->handle;
}

void CKOLMView::ShowDone(int windowId, const QString& done)
{
    UserPrompts().ShowStatus(this, (windowId >= 0 ? QString("Window %1 ").arg(windowId) : QString("Window ")) + done);
}

std::map<int, WND_RECT> CKOLMView::HeldWindows()
{
    std::map<int, WND_RECT> held;
    WallOperations().LockWindows(WallId(), [&held](const WINDOW_REF_LIST& windows) {
        for (const INNER_ZOLT_WINDOW* window : windows)
            held.emplace(window->id, window->wndrect);
    });
    return held;
}

void CKOLMView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = ClientPoint(*event);
    if (!SelectCubeAt(point))
        return;
    if (CKOLMWnd* window = WindowAt(point); window && !WallId().empty())
        ToggleFullExtent(*window);
}

void CKOLMView::ToggleFullExtent(CKOLMWnd& window)
{
    WND_RECT rect;
    if (window.savedRect.isEmpty()) {
        window.savedRect = window.geometry();
        const QRect own = window.savedRect;
        const GRID_INDEX first = grid_.PointToCube(own.topLeft());
        const GRID_INDEX last = grid_.PointToCube(QPoint(own.left() + own.width(), own.top() + own.height()));
        rect = {wall_->unitwidth * first.x, wall_->unitheight * first.y, (last.x - first.x + 1) * wall_->unitwidth,
            (last.y - first.y + 1) * wall_->unitheight};
    } else {
        rect = grid_.CanvasToWall(window.savedRect);
        window.savedRect = QRect();
    }
    MoveWindow(window.Record() ? window.Record()->id : -1, rect);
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
    MoveWindow(window.Record()->id, target);
}

void CKOLMView::MoveWindow(int windowId, const WND_RECT& rect)
{
    if (!WallOperations().GetWallResource(WallId()))
        return;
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
    const std::optional<int> movedId = Outcome(results, true);
    if (!movedId)
        return;
    // A move the wall put back stays where it was, though it was asked elsewhere.
    const std::optional<WND_RECT> after = heldRect();
    if (after && (after != before || *after == rect))
        ShowDone(*movedId,
            QString("moved to %1, %2, %3 x %4").arg(rect.left).arg(rect.top).arg(rect.width).arg(rect.height));
    else
        UserPrompts().ShowStatus(this, QString("Window %1 could not be moved").arg(windowId));
}

void CKOLMView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        return;
    const QPoint point = ClientPoint(*event);
    if (SelectCubeAt(point))
        ShowContextMenu(point, mapToGlobal(point));
}
