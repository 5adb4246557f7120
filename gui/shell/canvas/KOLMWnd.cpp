/*
 * Draws one wall window on the canvas and handles its mouse input. Refresh keeps the window record
 * and finds its signal. paintEvent draws the title, body, frame and cube lines, plus the tracker's
 * handles while this widget is the canvas's current window. A left press records the start point,
 * the handle under it and the geometry. Moves past the drag distance then shift or resize the
 * widget locally. On release the widget goes back to its start and asks the canvas to move or
 * resize the window on the wall. Clicks also reach the canvas through a queued call.
 */
#include "gui/shell/canvas/KOLMWnd.h"

#include "gui/shell/canvas/CanvasGrid.h"
#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/ViewBackground.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/ResourceImageList.h"
#include "gui/shell/views/ResourceViewHelpers.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace {

// Height in pixels of the title strip; the body starts below it.
constexpr int kTitleHeight = 20;
const QColor kCurrentTitle(49, 172, 247);
const QColor kTitle(190, 228, 252);

QColor BodyColour(int windowType)
{
    // Window types 1 to 7 pick their colour by position in this array; any other type gets the
    // fallback colour below.
    static const std::array<QColor, 7> kColours{QColor(100, 149, 237), QColor(255, 127, 80), QColor(154, 205, 50),
        QColor(205, 133, 63), QColor(188, 143, 143), QColor(152, 251, 152), QColor(255, 69, 0)};
    if (windowType >= 1 && windowType <= 7)
        return kColours[static_cast<size_t>(windowType - 1)];
    return QColor(230, 230, 250);
}

} // namespace

CKOLMWnd::CKOLMWnd(CKOLMView& canvas) : QWidget(&canvas), canvas_(canvas)
{
    // Opaque painting holds because DrawWindow fills the whole client area in both branches. Mouse
    // tracking lets moves without a button update the cursor.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // With inside handles and no frame line, HandleBox places every handle within the widget's own
    // rectangle.
    tracker_.style = CRectTracker::resizeInside;
}

void CKOLMWnd::Refresh(const std::shared_ptr<ZOLT_WINDOW>& record)
{
    record_ = record;
    // The signal is reset first, so a record with no known source shows no icon or name.
    signal_.reset();
    if (record_) {
        // Sources are tried in order, and the first one the resource manager returns is used.
        for (const SPATH_ROAD& road : record_->spathroad) {
            signal_ = ResourceMgr().GetResource(road.src.type, road.src.oid, false);
            if (signal_)
                break;
        }
    }
    update();
}

void CKOLMWnd::DrawWindow(QPainter& painter)
{
    const QRect client = rect();
    const bool current = canvas_.CurrentWindow() == this;
    if (!record_) {
        painter.fillRect(client, kViewBackground);
    } else {
        const QRect title(0, 0, client.width(), kTitleHeight);
        // For a widget 120 by 60, the title is 120 by 20 and the body is 120 by 40 starting at y =
        // 20.
        const QRect body(0, kTitleHeight, client.width(), client.height() - kTitleHeight);
        painter.fillRect(title, current ? kCurrentTitle : kTitle);
        if (signal_) {
            const RESOURCE_IMAGE_LIST_PTR& images = SharedResourceImageList();
            const int index = GetResourceImageIndex(*signal_);
            // The icon is drawn only when the shared list exists and knows the resource. The name
            // starts 20 pixels in either way and is elided to fit.
            if (images && index >= 0)
                painter.drawPixmap(2, 2, images->Bitmap(index));
            const QRect nameArea = title.adjusted(20, 0, 0, 0);
            painter.drawText(nameArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                painter.fontMetrics().elidedText(QString::fromStdString(signal_->name), Qt::ElideRight,
                    nameArea.width()));
        }
        painter.fillRect(body, BodyColour(record_->type));
        painter.setPen(Qt::black);
        painter.drawLine(0, 0, client.width(), 0);
        painter.drawLine(0, client.height() - 1, client.width(), client.height() - 1);
        painter.drawLine(1, 0, 1, client.height());
        painter.drawLine(client.width() - 1, 0, client.width() - 1, client.height());
        painter.setPen(QPen(QColor(255, 0, 0), 1, Qt::DotLine));
        // Counts are whole grid cells, and a zero cell size gives none. Lines are drawn only when
        // there is more than one cell: a widget 90 high with 30-pixel cells gets horizontal lines
        // at 30, 60 and 90. Vertical lines start below the title.
        const int columns = CanvasCellWidth > 0 ? client.width() / CanvasCellWidth : 0;
        const int rows = CanvasCellHeight > 0 ? client.height() / CanvasCellHeight : 0;
        for (int i = 1; rows > 1 && i <= rows; ++i)
            painter.drawLine(0, i * CanvasCellHeight, client.width(), i * CanvasCellHeight);
        for (int i = 1; columns > 1 && i <= columns; ++i)
            painter.drawLine(i * CanvasCellWidth, kTitleHeight, i * CanvasCellWidth, client.height());
    }
    if (current) {
        // The tracker is placed from the current rectangle on each paint, since the widget may
        // have been resized in between.
        PlaceTracker();
        tracker_.PaintHandles(painter);
    }
}

void CKOLMWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawWindow(painter);
}

void CKOLMWnd::PlaceTracker()
{
    tracker_.rect = TRACKER_RECT::Of(rect());
}

void CKOLMWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Only the current window shows handles.
    PlaceTracker();
    // The handle is looked up before PassToCanvas makes this window current. A press on a window
    // that was not current therefore always drags it by its body.
    const int handle = canvas_.CurrentWindow() == this ? tracker_.FindHandle(event->position().toPoint()) : -1;
    PassToCanvas(*event, &CKOLMView::LeftButtonDown);
    // The window just made current shows its handles' cursors at once, not only once the mouse moves.
    ChooseCursor(event->position().toPoint());
    // A window without a record records no press, so it never drags.
    if (record_) {
        pressPoint_ = event->globalPosition();
        pressGeometry_ = geometry();
        pressHandle_ = handle >= 0 ? handle : CRectTracker::kMiddleHandle;
    }
}

void CKOLMWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        PassToCanvas(*event, &CKOLMView::LeftButtonDoubleClick);
}

void CKOLMWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        PassToCanvas(*event, &CKOLMView::RightButtonUp);
    if (event->button() != Qt::LeftButton)
        return;
    // Every left release ends the press. A release that never passed the drag distance was only a
    // click.
    pressPoint_.reset();
    if (!dragging_)
        return;
    dragging_ = false;
    // The window goes back until the wall answers: its move message places it where the move really put it.
    const QRect dropped = geometry();
    setGeometry(pressGeometry_);
    // A drag from the middle handle moves the window. Any other handle resizes it along that
    // handle's edges.
    if (pressHandle_ == CRectTracker::kMiddleHandle)
        canvas_.MoveWindowTo(*this, dropped);
    else
        canvas_.ResizeWindowTo(*this, dropped, pressHandle_);
}

void CKOLMWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (pressPoint_ && (event->buttons() & Qt::LeftButton)) {
        // The offset is measured in screen pixels from the press, so it stays correct while the
        // widget moves under the mouse.
        const QPoint offset = (event->globalPosition() - *pressPoint_).toPoint();
        // Once dragging starts it stays on until release, even if the mouse comes back within the
        // drag distance.
        dragging_ = dragging_ || offset.manhattanLength() >= QApplication::startDragDistance();
        if (dragging_) {
            raise();
            // Each move is computed from the press geometry and the total offset, not added up
            // step by step. Normalized turns a rectangle dragged past its opposite edge back into
            // one with positive size.
            setGeometry(tracker_.Dragged(pressHandle_, TRACKER_RECT::Of(pressGeometry_), offset).Normalized());
            return;
        }
    }
    ChooseCursor(event->position().toPoint());
}

void CKOLMWnd::ChooseCursor(const QPoint& point)
{
    PlaceTracker();
    if (canvas_.CurrentWindow() != this || !tracker_.ChooseCursor(*this, point))
        unsetCursor();
}

void CKOLMWnd::PassToCanvas(const QMouseEvent& event, void (CKOLMView::*action)(const QPoint& point))
{
    canvas_.SetCurrentWindow(this);
    // The narrowed client point is mapped into canvas coordinates, so the canvas receives the same
    // kind of point as from its own mouse events.
    const QPoint point = mapTo(&canvas_, ClientPoint(event));
    // A call posted to the canvas rather than a mouse event made up for it: the platform takes a made-up press
    // for the pointer's last one, and would then take no second press as a double click.
    QMetaObject::invokeMethod(
        &canvas_, [canvas = &canvas_, action, point] { (canvas->*action)(point); }, Qt::QueuedConnection);
}
