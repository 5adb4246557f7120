#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>

class QPainter;

// A rectangle by its edges, which may be inverted while it is tracked.
struct TRACKER_RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    QRect Normalized() const;
    static TRACKER_RECT Of(const QRect& rect)
    {
        return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    }
    friend bool operator==(const TRACKER_RECT&, const TRACKER_RECT&) = default;
};

// Resize handles around a rectangle, the cursors over them, and the rubber band that the canvas opens windows
// with. Handles: -1 nothing, 0-3 the corners from top-left clockwise, 4 top, 5 right, 6 bottom, 7 left, 8 middle.
class CRectTracker : public QObject {
public:
    enum STYLE {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
    static constexpr int kHandleSize = 4;
    static constexpr int kMiddleHandle = 8;

    CRectTracker() = default;
    // A rubber band still running ends as cancelled, without its callback.
    ~CRectTracker() override;

    int style = 0;
    TRACKER_RECT rect;
    QSize minimumSize{2 * kHandleSize, 2 * kHandleSize};
    int handleSize = kHandleSize;
    bool allowInvert = false;

    void PaintHandles(QPainter& painter) const;
    // Sets the cursor of the handle under the point; false over no handle.
    bool ChooseCursor(QWidget& window, const QPoint& point) const;
    int FindHandle(const QPoint& point) const;
    QRect OuterRect() const;
    QRect HandleBox(int handle) const;
    int HandleExtent() const;
    // Bit n set: handle n shows.
    unsigned HandleSet() const;
    void KeepMinimumSize(int handle, TRACKER_RECT& rect) const;
    // The edges that a handle moves: the corners two, the sides one, the middle none.
    struct HANDLE_EDGES {
        bool left = false;
        bool top = false;
        bool right = false;
        bool bottom = false;
    };
    static HANDLE_EDGES EdgesOf(int handle);
    // The rectangle with the edges of the handle moved by the offset (the middle handle moves it whole), kept at
    // the minimum size.
    TRACKER_RECT Dragged(int handle, const TRACKER_RECT& from, const QPoint& offset) const;
    // The cursor of a handle 0 to 9 (9: moving over a hatched border).
    static Qt::CursorShape HandleCursor(int index);

    // Starts the rubber band: the window grabs the mouse and the bottom-right corner follows it until the left
    // button comes up (done(true) when the rectangle changed) or Escape or the right button cancels (done(false),
    // rectangle restored). The frame is drawn on an overlay above the window. False when something else already
    // holds the mouse.
    bool TrackFromCorner(QWidget& window, const QPoint& point, std::function<void(bool changed)> done);
    bool Tracking() const { return window_ != nullptr; }
    // The frame's overlay while tracking, else null.
    QWidget* FrameOverlay() const { return overlay_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finish(bool cancelled);

    QWidget* window_ = nullptr;
    QWidget* overlay_ = nullptr;
    TRACKER_RECT saved_;
    QPoint offset_;
    bool moved_ = false;
    std::function<void(bool)> done_;
};
