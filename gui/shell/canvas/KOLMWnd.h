#pragma once

#include "gui/shell/canvas/RectTracker.h"
#include "model/records/ResourceRecords.h"
#include "model/records/WindowRecords.h"

#include <QRect>
#include <QWidget>

#include <memory>
#include <optional>

class CKOLMView;
class QPainter;

// One window of the shown wall on the canvas: a title bar with its signal's icon and name, a body coloured by
// the window type, dotted red cube lines, and resize handles while it is the canvas's current window. Clicks
// make it current and go on to the canvas; dragging it with the left button by its body asks the canvas to move it
// where it is let go, by a handle of the current window to resize it.
class CKOLMWnd : public QWidget {
    Q_OBJECT

public:
    explicit CKOLMWnd(CKOLMView& canvas);

    // Keeps the record and takes the first of its sources that the resource manager knows as the signal.
    void Refresh(const std::shared_ptr<ZOLT_WINDOW>& record);
    void DrawWindow(QPainter& painter);

    const std::shared_ptr<ZOLT_WINDOW>& Record() const { return record_; }
    const ZOLT_RESOURCE_PTR& Signal() const { return signal_; }
    CRectTracker& Tracker() { return tracker_; }
    // The window's own rectangle in canvas pixels while it is shown at full cube extent; empty otherwise.
    QRect savedRect;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The canvas acts on the click at the point in its own coordinates once this event has been handled.
    void PassToCanvas(const QMouseEvent& event, void (CKOLMView::*action)(const QPoint& point));
    // The tracker around the client area, as it is drawn.
    void PlaceTracker();
    // The sizing cursor of the handle under the point while this is the current window, else the class cursor.
    void ChooseCursor(const QPoint& point);

    CKOLMView& canvas_;
    // Where a left-button press began, in screen pixels, the window's place then and the tracker's handle under it
    // (the middle one for the body); dragging once the mouse has gone the platform's drag distance from it.
    std::optional<QPointF> pressPoint_;
    QRect pressGeometry_;
    int pressHandle_ = CRectTracker::kMiddleHandle;
    bool dragging_ = false;
    std::shared_ptr<ZOLT_WINDOW> record_;
    ZOLT_RESOURCE_PTR signal_;
    CRectTracker tracker_;
};
