/*
 * Turns the canvas view's Qt mouse events into its click actions. A left press selects the cube
 * and starts a rubber band on empty canvas, a double click toggles a window's full cube extent,
 * and a right release opens the context menu. The rubber band is a CRectTracker held in
 * rubberBand_ while it runs. Its completion callback opens a window with the selected signal on
 * the band, first closing the windows the band overlaps.
 */
#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/KOLMWnd.h"
#include "gui/shell/canvas/RectTracker.h"

#include <QMouseEvent>

QPoint ClientPoint(const QMouseEvent& event)
{
    const QPoint point = event.position().toPoint();
    // Each coordinate is narrowed to int16_t and wraps outside that range; x = 70000 becomes 4464.
    return QPoint(static_cast<int16_t>(point.x()), static_cast<int16_t>(point.y()));
}

void CKOLMView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        LeftButtonDown(ClientPoint(*event));
}

void CKOLMView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        LeftButtonDoubleClick(ClientPoint(*event));
}

void CKOLMView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        RightButtonUp(ClientPoint(*event));
}

void CKOLMView::LeftButtonDown(const QPoint& point)
{
    // A press on an existing window selects the cube but starts no band.
    if (!SelectCubeAt(point) || WindowAt(point))
        return;
    TrackRubberBand(point);
}

void CKOLMView::LeftButtonDoubleClick(const QPoint& point)
{
    if (!SelectCubeAt(point))
        return;
    if (CKOLMWnd* window = WindowAt(point); window && !WallId().empty())
        ToggleFullExtent(*window);
}

void CKOLMView::RightButtonUp(const QPoint& point)
{
    if (SelectCubeAt(point))
        ShowContextMenu(point, mapToGlobal(point));
}

void CKOLMView::TrackRubberBand(const QPoint& point)
{
    // Only one band runs at a time.
    if (rubberBand_)
        return;
    rubberBand_ = std::make_unique<CRectTracker>();
    rubberBand_->allowInvert = true;
    rubberBand_->rect = {point.x(), point.y(), point.x(), point.y()};
    const bool started = rubberBand_->TrackFromCorner(*this, point, [this](bool changed) {
        // The tracker is moved out of rubberBand_ first, so a later press can start a new band.
        // The band is then clipped to the grid before it is used.
        const std::unique_ptr<CRectTracker> tracker = std::move(rubberBand_);
        const QRect band = tracker->rect.Normalized().intersected(grid_.Rect());
        if (changed && !band.isEmpty())
            OpenOnRubberBand(band);
    });
    // TrackFromCorner refuses while some widget holds the mouse grab, and the unused tracker is
    // dropped.
    if (!started)
        rubberBand_.reset();
}

void CKOLMView::OpenOnRubberBand(const QRect& pixels)
{
    ZOLT_RESOURCE_PTR signal;
    // Without a selected signal the band opens nothing.
    if (!SelectedSignal(signal))
        return;
    const WND_RECT rect = grid_.CanvasToWall(pixels);
    // A band cut to a sliver by the grid's edge can be less than one wall unit across.
    if (rect.width <= 0 || rect.height <= 0)
        return;
    // Windows whose wall rectangles overlap the new one are closed by id before the new window is
    // opened.
    std::set<int> overlapped;
    for (const CKOLMWnd* window : windows_) {
        if (window->Record() && window->Record()->wndrect.Overlaps(rect))
            overlapped.insert(window->Record()->id);
    }
    if (!overlapped.empty())
        CloseWindows(std::move(overlapped));
    OpenWindow(rect, *signal);
}
