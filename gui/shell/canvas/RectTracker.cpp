/*
 * Implements the rectangle tracker: a rectangle with up to eight resize handles that can be drawn,
 * hit-tested, dragged and tracked with the mouse. Handles index kHandles: 0 to 3 are the corners,
 * 4 to 7 the side midpoints, and kMiddleHandle is the body. When the rectangle is inverted,
 * placement and cursors swap handles through each entry's mirror indexes. Dragged computes a moved
 * or resized rectangle from a handle and an offset, and KeepMinimumSize holds it to minimumSize.
 * TrackFromCorner grabs the mouse and keyboard and filters the window's events, moving the
 * bottom-right corner until a left release or a cancel. Finish then releases the grabs and calls
 * the completion callback once.
 */
#include "gui/shell/canvas/RectTracker.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

enum EDGE { LEFT, TOP, RIGHT, BOTTOM };

// One handle's place: the edges it sits on, whether it is centred along x or y, how many handle
// sizes it is shifted back from the edge, and which handle it becomes when the width or height is
// negative.
struct HANDLE_INFO {
    EDGE xEdge;
    EDGE yEdge;
    int centerX;
    int centerY;
    int offsetX;
    int offsetY;
    int mirrorX;
    int mirrorY;
};

// Example: handle 2 sits on the right and bottom edges, shifted back one handle size in both, so
// its box ends at the corner. With a negative width it becomes handle 3.
constexpr std::array<HANDLE_INFO, 8> kHandles{{
    {LEFT, TOP, 0, 0, 0, 0, 1, 3},
    {RIGHT, TOP, 0, 0, -1, 0, 0, 2},
    {RIGHT, BOTTOM, 0, 0, -1, -1, 3, 1},
    {LEFT, BOTTOM, 0, 0, 0, -1, 2, 0},
    {LEFT, TOP, 1, 0, 0, 0, 4, 6},
    {RIGHT, TOP, 0, 1, -1, 0, 7, 5},
    {LEFT, BOTTOM, 1, 0, 0, -1, 6, 4},
    {LEFT, TOP, 0, 1, 0, 0, 5, 7},
}};

constexpr int kMiddle = CRectTracker::kMiddleHandle;
constexpr int kBottomRight = 2;

// Returns a reference, so callers can read or shift any edge named by a table entry.
int& Edge(TRACKER_RECT& rect, EDGE edge)
{
    switch (edge) {
    case LEFT:
        return rect.left;
    case TOP:
        return rect.top;
    case RIGHT:
        return rect.right;
    default:
        return rect.bottom;
    }
}

const QBrush& HatchBrush()
{
    // The brush is built once, on first use, and shared by every hatch fill.
    static const QBrush brush = [] {
        static const uchar rows[8] = {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88};
        return QBrush(Qt::black, QBitmap::fromData(QSize(8, 8), rows, QImage::Format_Mono));
    }();
    return brush;
}

// The frame of the rubber band, drawn above the tracked window without repainting it.
class CFrameOverlay : public QWidget {
public:
    // The overlay covers the whole window and lets mouse events through to it, so the grabbed
    // window keeps receiving them.
    CFrameOverlay(QWidget& window, const TRACKER_RECT& rect) : QWidget(&window), rect_(rect)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(window.rect());
        show();
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect_.Normalized().adjusted(0, 0, -1, -1));
    }

private:
    // This is a reference to the tracker's rect, so each repaint draws the band as it is now.
    // Finish deletes the overlay before the tracking ends.
    const TRACKER_RECT& rect_;
};

} // namespace

QRect TRACKER_RECT::Normalized() const
{
    // Example: left 50 and right 10 give x 10 and width 40, so a band dragged up or left still
    // yields a positive rectangle.
    return QRect(std::min(left, right), std::min(top, bottom), std::abs(Width()), std::abs(Height()));
}

int CRectTracker::HandleExtent() const
{
    // Outside handles keep the full handle size. Inside ones shrink to half the smaller side when
    // that side is under two handle sizes; with handleSize 6, a 10-pixel side gives 5.
    if (style & resizeOutside)
        return handleSize;
    const int smaller = std::min(std::abs(rect.Width()), std::abs(rect.Height()));
    return smaller < 2 * handleSize ? smaller / 2 : handleSize;
}

unsigned CRectTracker::HandleSet() const
{
    // The four corners are always present. Side handles appear only when that side is more than
    // three handle sizes plus 4 long: with handleSize 6, a width of 23 adds handles 4 and 6, but
    // 22 does not.
    unsigned set = 0x0F;
    if (std::abs(rect.Width()) - 3 * handleSize > 4)
        set |= (1u << 4) | (1u << 6);
    if (std::abs(rect.Height()) - 3 * handleSize > 4)
        set |= (1u << 5) | (1u << 7);
    return set;
}

QRect CRectTracker::OuterRect() const
{
    QRect outer = rect.Normalized();
    int grow = 0;
    // The outer rectangle grows by the handle extent minus one for hatching or outside handles,
    // and by one more pixel for a frame line.
    if (style & (hatchedBorder | resizeOutside))
        grow += HandleExtent() - 1;
    if (style & (solidLine | dottedLine))
        grow += 1;
    return outer.adjusted(-grow, -grow, grow, grow);
}

QRect CRectTracker::HandleBox(int handle) const
{
    TRACKER_RECT box = TRACKER_RECT::Of(rect.Normalized());
    const int line = (style & (solidLine | dottedLine)) ? 1 : 0;
    // The rectangle is drawn normalized, so on an inverted axis the handle swaps to its mirror to
    // stay with the edge it moves.
    if (rect.Width() < 0)
        handle = kHandles[handle].mirrorX;
    if (rect.Height() < 0)
        handle = kHandles[handle].mirrorY;
    const int size = HandleExtent();
    const int grow = line + ((style & resizeOutside) ? size - 1 : 0);
    box = {box.left - grow, box.top - grow, box.right + grow, box.bottom + grow};
    const HANDLE_INFO& info = kHandles[handle];
    // The position starts on the chosen edge, steps back by offset handle sizes and, for side
    // handles, adds half the remaining length. With left 0, right 100 and size 6, handle 4 lands
    // at x = 47.
    const int x = Edge(box, info.xEdge) + size * info.offsetX + (box.Width() - size) * info.centerX / 2;
    const int y = Edge(box, info.yEdge) + size * info.offsetY + (box.Height() - size) * info.centerY / 2;
    return QRect(x, y, size, size);
}

int CRectTracker::FindHandle(const QPoint& point) const
{
    // Points outside the outer rectangle hit nothing. Handles are tested before the body, so they
    // win where they overlap it.
    if (!OuterRect().contains(point))
        return -1;
    const unsigned set = HandleSet();
    for (int handle = 0; handle < 8; ++handle) {
        if ((set & (1u << handle)) && HandleBox(handle).contains(point))
            return handle;
    }
    // With a hatched border, the whole outer area moves the rectangle; otherwise only the
    // rectangle grown by one pixel does.
    if (style & hatchedBorder)
        return kMiddle;
    return rect.Normalized().adjusted(-1, -1, 1, 1).contains(point) ? kMiddle : -1;
}

Qt::CursorShape CRectTracker::HandleCursor(int index)
{
    // Indexes 0 to 7 are the handles, 8 the middle and 9 the hatched border; both 8 and 9 show the
    // move cursor.
    static constexpr std::array<Qt::CursorShape, 10> kCursors{Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
        Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeHorCursor, Qt::SizeVerCursor,
        Qt::SizeHorCursor, Qt::SizeAllCursor, Qt::SizeAllCursor};
    return kCursors[static_cast<size_t>(index)];
}

bool CRectTracker::ChooseCursor(QWidget& window, const QPoint& point) const
{
    int handle = FindHandle(point);
    if (handle < 0)
        return false;
    // Only handle cursors follow inversion. A point on the hatched border outside the rectangle
    // gets cursor 9.
    if (handle < kMiddle) {
        if (rect.Width() < 0)
            handle = kHandles[handle].mirrorX;
        if (rect.Height() < 0)
            handle = kHandles[handle].mirrorY;
    } else if ((style & hatchedBorder) && !rect.Normalized().contains(point)) {
        handle = 9;
    }
    window.setCursor(HandleCursor(handle));
    return true;
}

void CRectTracker::KeepMinimumSize(int handle, TRACKER_RECT& box) const
{
    const HANDLE_EDGES edges = EdgesOf(handle);
    // With allowInvert, the size is compared without its sign and a negative size stays negative,
    // so a flipped rectangle is held at minimum size on its flipped side. Example: minimum width
    // 10, left 100 and right 104 with the right handle moves right to 110.
    const auto keep = [this](int& moved, int fixed, int size, int minimum, int sign) {
        const int measured = allowInvert ? std::abs(size) : size;
        if (measured >= minimum)
            return;
        const int wanted = allowInvert && size < 0 ? -minimum : minimum;
        moved = fixed + sign * wanted;
    };
    // A corner handle is corrected on both axes. The left edge is corrected only when the right
    // edge is not the one moving.
    if (edges.right)
        keep(box.right, box.left, box.Width(), minimumSize.width(), 1);
    else if (edges.left)
        keep(box.left, box.right, box.Width(), minimumSize.width(), -1);
    if (edges.bottom)
        keep(box.bottom, box.top, box.Height(), minimumSize.height(), 1);
    else if (edges.top)
        keep(box.top, box.bottom, box.Height(), minimumSize.height(), -1);
}

CRectTracker::HANDLE_EDGES CRectTracker::EdgesOf(int handle)
{
    HANDLE_EDGES edges;
    // The middle handle and out-of-range indexes move no single edge, so every flag stays false.
    if (handle < 0 || handle >= kMiddle)
        return edges;
    const HANDLE_INFO& info = kHandles[handle];
    // An axis whose mirror is the handle itself is one the handle does not move. Handle 4 mirrors
    // to itself in x, so it moves only the top edge.
    if (info.mirrorX != handle)
        (info.xEdge == LEFT ? edges.left : edges.right) = true;
    if (info.mirrorY != handle)
        (info.yEdge == TOP ? edges.top : edges.bottom) = true;
    return edges;
}

TRACKER_RECT CRectTracker::Dragged(int handle, const TRACKER_RECT& from, const QPoint& offset) const
{
    TRACKER_RECT moved = from;
    // A move shifts all four edges by the offset and skips the minimum size check.
    if (handle == kMiddle)
        return {from.left + offset.x(), from.top + offset.y(), from.right + offset.x(), from.bottom + offset.y()};
    const HANDLE_EDGES edges = EdgesOf(handle);
    moved.left += edges.left ? offset.x() : 0;
    moved.right += edges.right ? offset.x() : 0;
    moved.top += edges.top ? offset.y() : 0;
    moved.bottom += edges.bottom ? offset.y() : 0;
    KeepMinimumSize(handle, moved);
    return moved;
}

void CRectTracker::PaintHandles(QPainter& painter) const
{
    painter.save();
    const QRect box = rect.Normalized();
    if (style & (solidLine | dottedLine)) {
        painter.setPen(QPen(Qt::black, 0, (style & dottedLine) ? Qt::DotLine : Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(-1, -1, 0, 0));
    }
    if (style & hatchInside)
        painter.fillRect(box.adjusted(1, 1, 0, 0), HatchBrush());
    if (style & hatchedBorder) {
        const QRect outer = OuterRect();
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), box.top() - outer.top()), HatchBrush());
        painter.fillRect(QRect(outer.left(), box.bottom() + 1, outer.width(), outer.bottom() - box.bottom()),
            HatchBrush());
        painter.fillRect(QRect(outer.left(), box.top(), box.left() - outer.left(), box.height()), HatchBrush());
        painter.fillRect(QRect(box.right() + 1, box.top(), outer.right() - box.right(), box.height()), HatchBrush());
    }
    if (style & (resizeInside | resizeOutside)) {
        const unsigned set = HandleSet();
        for (int handle = 0; handle < 8; ++handle) {
            if (set & (1u << handle))
                painter.fillRect(HandleBox(handle), Qt::black);
        }
    }
    painter.restore();
}

CRectTracker::~CRectTracker()
{
    // The callback is cleared first, so a tracker destroyed mid-track cancels without running it.
    if (window_) {
        done_ = nullptr;
        Finish(true);
    }
}

bool CRectTracker::TrackFromCorner(QWidget& window, const QPoint& point, std::function<void(bool)> done)
{
    // Tracking refuses while any widget already holds the mouse grab or this tracker is already
    // running.
    if (QWidget::mouseGrabber() || window_)
        return false;
    window_ = &window;
    done_ = std::move(done);
    saved_ = rect;
    // The offset keeps the press point's distance from the bottom-right corner, so the corner
    // follows the pointer without jumping. Pressing exactly at the corner gives zero.
    offset_ = point - QPoint(rect.right, rect.bottom);
    moved_ = false;
    window.grabMouse();
    window.grabKeyboard();
    window.installEventFilter(this);
    return true;
}

bool CRectTracker::eventFilter(QObject* watched, QEvent* event)
{
    // Events of any other object pass through untouched.
    if (watched != window_)
        return false;
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    const bool escape = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    // Escape or a right press cancels and restores the saved rect.
    if (escape || (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton)) {
        Finish(true);
        return true;
    }
    const bool release = event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton;
    if (event->type() != QEvent::MouseMove && !release)
        return event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
    const TRACKER_RECT old = rect;
    const QPoint position = mouse->position().toPoint();
    // Coordinates are narrowed to int16_t, as in ClientPoint, then corrected by the press offset.
    rect.right = static_cast<int16_t>(position.x()) - offset_.x();
    rect.bottom = static_cast<int16_t>(position.y()) - offset_.y();
    KeepMinimumSize(kBottomRight, rect);
    if (release) {
        Finish(false);
        return true;
    }
    // moved_ is set on the first change and stays set, so coming back to the start still counts as
    // moved. The overlay is created on that first change.
    if (!(rect == old))
        moved_ = true;
    if (moved_) {
        if (!overlay_)
            overlay_ = new CFrameOverlay(*window_, rect);
        overlay_->update();
    }
    return true;
}

void CRectTracker::Finish(bool cancelled)
{
    QWidget* window = window_;
    // window_ is cleared before anything else, so the destructor sees that tracking is over.
    window_ = nullptr;
    window->removeEventFilter(this);
    window->releaseKeyboard();
    window->releaseMouse();
    delete overlay_;
    overlay_ = nullptr;
    // A cancel, or a release without any movement, restores the saved rectangle, so the callback
    // then reports no change.
    if (cancelled || !moved_)
        rect = saved_;
    moved_ = false;
    const bool changed = !(rect == saved_);
    // The callback is moved out before it runs, so it runs at most once and may destroy this
    // tracker, as the canvas's rubber band callback does.
    if (std::function<void(bool)> done = std::move(done_))
        done(changed);
}
