#include "WallCanvasFixture.h"

#include "gui/shell/seams/WindowMessages.h"
#include "wall/windows/WindowMessages.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

enum class GESTURE { dragBody, dragHandle, doubleClickTwice };

struct OFF_CUBE_CASE {
    const char* what;
    WND_RECT own;
    GESTURE gesture;
    // Where the window is taken, in its pixels from its top-left (negative: from its bottom-right).
    QPoint grip;
    // How far it is dragged, in canvas pixels.
    QPoint by;
    // The move requests, in order.
    std::vector<WND_RECT> asked;
};

} // namespace

// Windows off whole cubes or past the wall's edges come from stored layouts and requests. Whatever the gesture, the
// canvas asks for whole cubes inside the wall, at least one, or for nothing. The wall is 4 x 2 cubes of 100 units
// in cells of 250 x 300 pixels; a half cube rounds up.
TEST_F(WallCanvasTest, GesturesOnWindowsOffTheCubesAskForWholeCubesInsideTheWall)
{
    const WND_RECT firstCube{0, 0, 100, 100}, lastCube{300, 0, 100, 100};
    const std::vector<OFF_CUBE_CASE> cases{
        // The left handle of half a cube dragged right: the cube it lies on, not 46, 0, 4 x 100.
        {"left handle of half a cube", {0, 0, 50, 100}, GESTURE::dragHandle, {1, 150}, {115, 0}, {firstCube}},
        // The right handle of 0.8 cube dragged left, and right past the wall: never 3 or 320 units wide.
        {"right handle left", {320, 0, 80, 100}, GESTURE::dragHandle, {-2, 150}, {-192, 0}, {lastCube}},
        {"right handle past the wall", {320, 0, 80, 100}, GESTURE::dragHandle, {-2, 150}, {600, 0}, {lastCube}},
        {"right handle of 1.5 cubes", {50, 0, 150, 100}, GESTURE::dragHandle, {-2, 150}, {200, 0},
            {{100, 0, 200, 100}}},
        // Past the left edge: the cubes its frame touches inside the wall, not 300, 0, -200 x 100, and back its
        // own place on whole cubes inside the wall.
        {"double click past the left edge", {-250, 0, 350, 100}, GESTURE::doubleClickTwice, {-150, 150}, {},
            {firstCube, firstCube}},
        {"double click past the right edge", {350, 0, 100, 100}, GESTURE::doubleClickTwice, {60, 150}, {},
            {lastCube, lastCube}},
        {"body past the left edge", {-130, 0, 230, 100}, GESTURE::dragBody, {-100, 150}, {250, 300},
            {{0, 100, 200, 100}}},
        {"body past the right edge", {350, 0, 100, 100}, GESTURE::dragBody, {60, 150}, {-300, 300},
            {{200, 100, 100, 100}}},
        {"bottom handle past the top edge", {0, -130, 100, 200}, GESTURE::dragHandle, {125, -2}, {0, 300},
            {{0, 0, 100, 200}}},
        {"top handle past the bottom edge", {0, 150, 100, 100}, GESTURE::dragHandle, {125, 1}, {0, -330},
            {{0, 0, 100, 200}}},
        {"body of 1.5 cubes", {50, 0, 150, 100}, GESTURE::dragBody, {100, 150}, {250, 0}, {{200, 0, 200, 100}}},
        {"body of 1.5 cubes past both edges", {0, 0, 150, 150}, GESTURE::dragBody, {100, 150}, {2000, 2000},
            {{200, 0, 200, 200}}},
        {"body wider than the wall", {0, 0, 500, 100}, GESTURE::dragBody, {100, 150}, {300, 300},
            {{0, 100, 400, 100}}},
    };
    int id = 100;
    for (const OFF_CUBE_CASE& c : cases) {
        SCOPED_TRACE(c.what);
        Deliver(WM_WND_CLEARED, MakeClearWindowMsg("W", {1}));
        seams.walls->windows.clear();
        seams.walls->moves.clear();
        CKOLMWnd* window = Open(++id, 1, c.own);
        ASSERT_TRUE(window);
        const QRect before = window->geometry();
        const QPoint grip((c.grip.x() < 0 ? before.width() : 0) + c.grip.x(),
            (c.grip.y() < 0 ? before.height() : 0) + c.grip.y());
        ASSERT_TRUE(canvas.rect().contains(window->mapTo(&canvas, grip)));
        std::vector<WND_RECT> asked;
        const auto collect = [&] {
            for (const WND_MOVE_PARAM& move : seams.walls->moves) {
                EXPECT_EQ(move.id, id);
                asked.push_back(move.wndrect);
            }
            seams.walls->moves.clear();
        };
        if (c.gesture == GESTURE::doubleClickTwice) {
            for (int click = 0; click < 2; ++click) {
                QTest::mouseDClick(window, Qt::LeftButton, {}, grip);
                QCoreApplication::sendPostedEvents();
                collect();
            }
        } else {
            if (c.gesture == GESTURE::dragHandle) {
                // A handle shows on the current window only.
                QTest::mouseClick(window, Qt::LeftButton, {}, grip);
                QCoreApplication::sendPostedEvents();
                ASSERT_EQ(canvas.CurrentWindow(), window);
            }
            DragBy(*window, grip, c.by);
            collect();
        }
        EXPECT_EQ(asked, c.asked);
    }
}
