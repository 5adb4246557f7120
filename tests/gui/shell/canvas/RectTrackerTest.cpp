/*
 * Checks CRectTracker's handle layout, hit testing, cursors, minimum-size clamping, handle
 * painting and rubber-band tracking through its public calls. Tracker builds a resizeInside
 * tracker whose rect is given as left, top, right and bottom, so a right or bottom below its
 * opposite edge makes an inverted rectangle. ShownHandles turns HandleSet's bit mask into handle
 * indices. RubberBandTest presses the left button on a shown window and then starts
 * TrackFromCorner, so the later QTest events drive the tracking until a release, Escape or right
 * press ends it.
 */
#include "gui/shell/canvas/RectTracker.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<CRectTracker> Tracker(int left, int top, int right, int bottom)
{
    auto tracker = std::make_unique<CRectTracker>();
    tracker->style = CRectTracker::resizeInside;
    tracker->rect = {left, top, right, bottom};
    return tracker;
}

// Bit n of HandleSet marks handle n as shown, and only bits 0 to 7 are read, so the indices come
// out in ascending order.
std::vector<int> ShownHandles(const CRectTracker& tracker)
{
    std::vector<int> handles;
    for (int handle = 0; handle < 8; ++handle) {
        if (tracker.HandleSet() & (1u << handle))
            handles.push_back(handle);
    }
    return handles;
}

} // namespace

TEST(RectTracker, SideHandlesShowOnlyWhereTheRectangleIsLargeEnough)
{
    // A width of 16 hides handles 4 and 6 and a height of 16 hides 5 and 7, so a side needs 17
    // pixels for its middle handles; a -17 x -17 rectangle still shows all eight.
    const struct {
        int width, height;
        std::vector<int> handles;
    } cases[] = {
        {17, 17, {0, 1, 2, 3, 4, 5, 6, 7}},
        {16, 17, {0, 1, 2, 3, 5, 7}},
        {17, 16, {0, 1, 2, 3, 4, 6}},
        {-17, -17, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownHandles(*Tracker(0, 0, c.width, c.height)), c.handles) << c.width << "x" << c.height;
}

TEST(RectTracker, HandleBoxesSitInsideTheRectangleAndMirrorWhenItIsInverted)
{
    const std::unique_ptr<CRectTracker> owned = Tracker(10, 10, 30, 30);
    const CRectTracker& tracker = *owned;
    // Boxes are 4 x 4 inside the rectangle: handle 2 starts at 30 - 4 = 26, and handle 4 is
    // centred at (10 + 30) / 2 - 2 = 18.
    EXPECT_EQ(tracker.HandleBox(0), QRect(10, 10, 4, 4));
    EXPECT_EQ(tracker.HandleBox(2), QRect(26, 26, 4, 4));
    EXPECT_EQ(tracker.HandleBox(4), QRect(18, 10, 4, 4));
    EXPECT_EQ(tracker.HandleBox(5), QRect(26, 18, 4, 4));
    EXPECT_EQ(tracker.FindHandle({27, 27}), 2);
    // A point inside the rectangle but on no handle gives 8, and a point outside gives -1.
    EXPECT_EQ(tracker.FindHandle({20, 20}), 8);
    EXPECT_EQ(tracker.FindHandle({40, 40}), -1);

    // Inverted horizontally the box at the top-left corner belongs to handle 1, vertically to handle 3.
    EXPECT_EQ(Tracker(30, 10, 10, 30)->FindHandle({11, 11}), 1);
    EXPECT_EQ(Tracker(10, 30, 30, 10)->FindHandle({11, 11}), 3);
    EXPECT_EQ(Tracker(30, 30, 10, 10)->FindHandle({11, 11}), 2);
    // Small rectangles get smaller handles: half the shorter side.
    EXPECT_EQ(Tracker(0, 0, 6, 20)->HandleExtent(), 3);
}

TEST(RectTracker, CursorsFollowTheHandleUnderThePoint)
{
    QWidget window;
    const std::unique_ptr<CRectTracker> owned = Tracker(10, 10, 30, 30);
    const CRectTracker& tracker = *owned;
    const struct {
        QPoint point;
        Qt::CursorShape cursor;
    } cases[] = {
        {{11, 11}, Qt::SizeFDiagCursor},
        {{28, 11}, Qt::SizeBDiagCursor},
        {{20, 11}, Qt::SizeVerCursor},
        {{11, 20}, Qt::SizeHorCursor},
        {{20, 20}, Qt::SizeAllCursor},
    };
    for (const auto& c : cases) {
        // ChooseCursor sets the cursor on the widget it is given and returns whether the point hit
        // the tracker.
        ASSERT_TRUE(tracker.ChooseCursor(window, c.point));
        EXPECT_EQ(window.cursor().shape(), c.cursor) << c.point.x() << "," << c.point.y();
    }
    EXPECT_FALSE(tracker.ChooseCursor(window, {50, 50}));
}

TEST(RectTracker, MinimumSizeMovesOnlyTheEdgesTheHandleMoves)
{
    CRectTracker tracker;
    TRACKER_RECT rect{10, 10, 11, 12};
    // Handle 2 moves the right and bottom edges, so a 1 x 2 rectangle is pushed out to 8 pixels
    // from the fixed top-left: 10 + 8 = 18.
    tracker.KeepMinimumSize(2, rect);
    EXPECT_EQ(rect, (TRACKER_RECT{10, 10, 18, 18}));

    tracker.allowInvert = true;
    // With inversion allowed, edges already past the fixed ones are pushed further that way: 10 -
    // 8 = 2.
    rect = {10, 10, 8, 9};
    tracker.KeepMinimumSize(2, rect);
    EXPECT_EQ(rect, (TRACKER_RECT{10, 10, 2, 2}));

    rect = {10, 10, 11, 11};
    // Handle 5 moves only the right edge, so the 1-pixel height stays; handle 8 moves no edge and
    // changes nothing.
    tracker.KeepMinimumSize(5, rect);
    EXPECT_EQ(rect, (TRACKER_RECT{10, 10, 18, 11}));
    tracker.KeepMinimumSize(8, rect);
    EXPECT_EQ(rect, (TRACKER_RECT{10, 10, 18, 11}));
}

TEST(RectTracker, PaintedHandlesAreBlackBoxesInsideTheRectangle)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Tracker(10, 10, 30, 30)->PaintHandles(painter);
    painter.end();
    // (29, 29) is the last pixel of handle 2's box, 26 + 4 - 1, while the centre and the pixel
    // just outside stay white.
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(29, 29), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(9, 9), QColor(Qt::white));
}

class RubberBandTest : public testing::Test {
protected:
    RubberBandTest()
    {
        window.resize(200, 200);
        window.show();
        tracker.allowInvert = true;
        tracker.rect = {50, 50, 50, 50};
    }

    // The band starts where the left button went down.
    bool Start()
    {
        QTest::mousePress(&window, Qt::LeftButton, {}, {50, 50});
        // TrackFromCorner returns whether tracking began; the callback stores whether the
        // rectangle changed, so result stays empty until tracking ends.
        return tracker.TrackFromCorner(window, {50, 50}, [this](bool changed) { result = changed; });
    }

    QWidget window;
    CRectTracker tracker;
    std::optional<bool> result;
};

TEST_F(RubberBandTest, AOnePixelMoveGrowsToTheMinimumSizeInTheDirectionOfTheDrag)
{
    ASSERT_TRUE(Start());
    QTest::mouseMove(&window, {51, 51});
    ASSERT_TRUE(tracker.FrameOverlay());
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {51, 51});
    EXPECT_EQ(result, true);
    // A 1-pixel drag is widened to the 8-pixel minimum toward the drag: 50 + 8 = 58. Release ends
    // tracking and lets the mouse grab go.
    EXPECT_EQ(tracker.rect, (TRACKER_RECT{50, 50, 58, 58}));
    EXPECT_FALSE(tracker.Tracking());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    tracker.rect = {50, 50, 50, 50};
    ASSERT_TRUE(Start());
    QTest::mouseMove(&window, {20, 30});
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {20, 30});
    // The drag point stays as right and bottom even when it lies above and left of the start;
    // Normalized turns it into a 30 x 20 QRect at (20, 30).
    EXPECT_EQ(tracker.rect, (TRACKER_RECT{50, 50, 20, 30}));
    EXPECT_EQ(tracker.rect.Normalized(), QRect(20, 30, 30, 20));
}

TEST_F(RubberBandTest, ReleasingWithoutMovingOrCancellingLeavesTheRectangleAndNoFrame)
{
    ASSERT_TRUE(Start());
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {50, 50});
    EXPECT_EQ(result, false);

    // Escape and a right press each cancel a drag under way: the callback gets false, the frame
    // and any child widget are gone, and the rectangle is back at its start.
    for (const bool escape : {true, false}) {
        result.reset();
        ASSERT_TRUE(Start());
        QTest::mouseMove(&window, {120, 130});
        ASSERT_TRUE(tracker.FrameOverlay());
        if (escape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            QTest::mousePress(&window, Qt::RightButton, {}, {120, 130});
        EXPECT_EQ(result, false);
        EXPECT_FALSE(tracker.FrameOverlay());
        EXPECT_EQ(window.findChildren<QWidget*>().size(), 0);
        EXPECT_EQ(tracker.rect, (TRACKER_RECT{50, 50, 50, 50}));
    }
}
