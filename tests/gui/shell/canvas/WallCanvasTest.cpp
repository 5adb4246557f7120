#include "WallCanvasFixture.h"

#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeResults.h"
#include "gui/shell/canvas/RectTracker.h"
#include "gui/shell/seams/WindowMessages.h"
#include "gui/shell/views/ResourceDrag.h"
#include "model/vocabulary/ResourceTypes.h"
#include "support/CapturedDebugOutput.h"
#include "support/gui/OfflineDebugSetting.h"
#include "wall/walls/DeviceResults.h"
#include "wall/windows/ClearWindowMessage.h"
#include "wall/windows/WindowMessages.h"

#include <QDropEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using OPERATIONS = std::vector<std::pair<std::string, std::string>>;

std::unique_ptr<VMSG> MoveMessage(const std::string& wallId, int id, const WND_RECT& rect)
{
    auto message = std::make_unique<MSG_MOVE_WND>();
    message->wallid = wallId;
    message->wndid = id;
    message->wndrect = rect;
    return message;
}

} // namespace

TEST_F(WallCanvasTest, CellsAlternateGreysAndWindowsShowTheirTypeAndCurrentTitle)
{
    EXPECT_EQ(canvas.Grid().Rect(), QRect(0, 0, 1000, 600));
    EXPECT_EQ(PixelAt({5, 5}), QColor(192, 192, 192));
    EXPECT_EQ(PixelAt({255, 5}), QColor(128, 128, 128));
    EXPECT_EQ(PixelAt({255, 305}), QColor(192, 192, 192));

    CKOLMWnd* window = Open(7, 1, {100, 100, 200, 100});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->geometry(), QRect(250, 300, 500, 300));
    ASSERT_TRUE(window->Signal());
    EXPECT_EQ(window->Signal()->name, "Studio");
    EXPECT_EQ(PixelAt({400, 450}), QColor(100, 149, 237));
    EXPECT_EQ(PixelAt({700, 305}), QColor(190, 228, 252));
    canvas.SetCurrentWindow(window);
    EXPECT_EQ(PixelAt({700, 305}), QColor(49, 172, 247));
    // A cube line crosses the two-cube-wide window where the cells meet.
    const QImage image = canvas.grab().toImage();
    bool redLine = false;
    for (int y = 320; y < 600 && !redLine; ++y)
        redLine = image.pixelColor(500, y) == QColor(255, 0, 0);
    EXPECT_TRUE(redLine);

    for (const int type : {2, 3, 4, 5, 6, 7, 0}) {
        const QColor expected[] = {QColor(230, 230, 250), QColor(100, 149, 237), QColor(255, 127, 80),
            QColor(154, 205, 50), QColor(205, 133, 63), QColor(188, 143, 143), QColor(152, 251, 152),
            QColor(255, 69, 0)};
        ASSERT_TRUE(Open(10 + type, type, {0, 0, 100, 100}));
        EXPECT_EQ(PixelAt({125, 150}), expected[type]) << type;
    }
}

TEST_F(WallCanvasTest, TheSelectedCubeIsFramedRedAndAWallWithoutRowsShowsTheBackgroundOnly)
{
    Click(Qt::LeftButton, {300, 350});
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, {300, 350});
    EXPECT_EQ(canvas.SelectedColumn(), 1);
    EXPECT_EQ(canvas.SelectedRow(), 1);
    EXPECT_EQ(PixelAt({250, 300}), QColor(255, 0, 0));
    EXPECT_EQ(PixelAt({499, 599}), QColor(255, 0, 0));

    wall->row = 0;
    canvas.SelectWall("W");
    EXPECT_EQ(PixelAt({5, 5}), QColor(245, 246, 247));
    Click(Qt::LeftButton, {5, 5});
    EXPECT_FALSE(canvas.RubberBand());
    EXPECT_TRUE(seams.walls->calls.empty());
}

TEST_F(WallCanvasTest, ADroppedSignalOpensOneCubeOrReplacesTheWindowUnderThePoint)
{
    seams.walls->resultCodes = {0};
    Drop({2 * 250 + 10, 300 + 10});
    ASSERT_EQ(seams.walls->calls, (std::vector<std::string>{"OpenWallWindows W", "LockWindows W"}));
    ASSERT_EQ(seams.walls->openedParams.size(), 1u);
    const INNER_CREATE_WND_PARAM& param = seams.walls->openedParams.front();
    EXPECT_EQ(param.type, 1);
    EXPECT_EQ(param.wndrect, (WND_RECT{200, 100, 100, 100}));
    ASSERT_EQ(param.spathroad.size(), 1u);
    EXPECT_EQ(param.spathroad.front().src.oid, signal->oid);
    EXPECT_EQ(param.spathroad.front().src.type, RT_SIGNAL);
    EXPECT_TRUE(seams.prompts->messages.empty());

    ASSERT_TRUE(Open(9, 2, {0, 0, 100, 100}));
    Drop({20, 40});
    ASSERT_EQ(seams.walls->resourcedRequests.size(), 1u);
    EXPECT_EQ(seams.walls->resourcedRequests.front().wndid, 9);
    EXPECT_EQ(seams.walls->resourcedRequests.front().type, 2);
    EXPECT_EQ(seams.walls->resourcedRequests.front().spathroad.front().src.oid, signal->oid);

    const struct {
        std::vector<uint32_t> codes;
        bool noChannel;
    } cases[] = {{{0}, false}, {{1}, false}, {{0x3001}, true}, {{}, true}};
    for (const auto& c : cases) {
        seams.prompts->messages.clear();
        seams.walls->resultCodes = c.codes;
        Drop({600, 100});
        Drop({20, 40});
        const std::vector<QString> expected =
            c.noChannel ? std::vector<QString>{"No Channel", "No Channel"} : std::vector<QString>{};
        EXPECT_EQ(seams.prompts->messages, expected) << c.codes.size();
    }
}

TEST_F(WallCanvasTest, TheRubberBandClosesOverlappedWindowsBeforeOpeningTheSelectedSignal)
{
    ASSERT_TRUE(Open(4, 1, {0, 0, 100, 100}));
    ASSERT_TRUE(Open(5, 1, {300, 100, 100, 100}));
    const auto drag = [this](const QPoint& from, const QPoint& to) {
        Click(Qt::LeftButton, from);
        QTest::mouseMove(&canvas, to);
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, to);
    };

    drag({300, 50}, {900, 250});
    EXPECT_TRUE(seams.walls->calls.empty());

    SelectSignal(true);
    // Cut by the grid's right edge to one pixel, less than a wall unit: nothing.
    drag({999, 250}, {1020, 290});
    EXPECT_TRUE(seams.walls->calls.empty());
    drag({300, 350}, {400, 450});
    EXPECT_EQ(seams.walls->calls, std::vector<std::string>{"OpenWallWindows W"});
    EXPECT_EQ(seams.walls->openedParams.front().wndrect, (WND_RECT{120, 116, 40, 33}));

    seams.walls->calls.clear();
    drag({700, 350}, {800, 100});
    EXPECT_EQ(seams.walls->calls,
        (std::vector<std::string>{"CloseWallWindows W", "LockWindows W", "OpenWallWindows W"}));
    EXPECT_EQ(seams.walls->closedIds, std::set<int>{5});

    seams.walls->calls.clear();
    Click(Qt::LeftButton, {300, 350});
    QTest::mouseMove(&canvas, {500, 500});
    ASSERT_TRUE(canvas.RubberBand() && canvas.RubberBand()->FrameOverlay());
    QTest::keyClick(&canvas, Qt::Key_Escape);
    EXPECT_FALSE(canvas.RubberBand());
    EXPECT_TRUE(seams.walls->calls.empty());
    EXPECT_EQ(canvas.findChildren<QWidget*>().size(), 2);
}

TEST_F(WallCanvasTest, DoubleClickTogglesBetweenTheTouchedCubesAndTheSavedRectangle)
{
    CKOLMWnd* window = Open(3, 1, {120, 20, 100, 100});
    ASSERT_TRUE(window);
    seams.walls->resultCodes = {0x3001};
    Click(Qt::LeftButton, {400, 100}, true);
    ASSERT_EQ(seams.walls->moves.size(), 1u);
    EXPECT_EQ(seams.walls->moves.front().id, 3);
    EXPECT_EQ(seams.walls->moves.front().wndrect, (WND_RECT{100, 0, 200, 200}));
    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"No Channel"});
    EXPECT_EQ(canvas.CurrentWindow(), window);

    // Its own place back, on the nearest whole cubes.
    seams.walls->resultCodes = {0};
    Click(Qt::LeftButton, {400, 100}, true);
    EXPECT_EQ(seams.walls->moves.front().wndrect, (WND_RECT{100, 0, 100, 100}));
    EXPECT_EQ(seams.prompts->messages.size(), 1u);
}

// Cells are 250 x 300 pixels for 100 x 100 units; the window is dragged by its body from (100, 150).
TEST_F(WallCanvasTest, ADraggedWindowMovesOntoTheNearestCubesInsideTheWallAndStaysUntilTheWallMovesIt)
{
    struct DRAG {
        WND_RECT own;
        QPoint by;
        std::optional<WND_RECT> moved;
    };
    const WND_RECT cube{0, 0, 100, 100};
    const std::vector<DRAG> drags{
        {cube, {260, 290}, WND_RECT{100, 100, 100, 100}},  // about one cube right and down
        {cube, {2000, 0}, WND_RECT{300, 0, 100, 100}},     // past the right edge: the last column
        {cube, {-500, -500}, std::nullopt},                // past the top-left corner: where it is
        {cube, {100, 100}, std::nullopt},                  // less than half a cube: where it is
        {cube, {2, 1}, std::nullopt},                      // under the drag distance: a click
        {{0, 0, 200, 200}, {2000, 2000}, WND_RECT{200, 0, 200, 200}},  // past both edges: the last corner it fits at
    };
    for (const DRAG& drag : drags) {
        SCOPED_TRACE(QString("%1 wide by %2, %3").arg(drag.own.width).arg(drag.by.x()).arg(drag.by.y()).toStdString());
        seams.walls->moves.clear();
        CKOLMWnd* window = Open(3, 1, drag.own);
        ASSERT_TRUE(window);
        const QRect before = window->geometry();
        DragBy(*window, {100, 150}, drag.by);
        EXPECT_EQ(window->geometry(), before);
        ExpectMoveOfWindow3(drag.moved);
    }
}

// The current window's handles resize it: the edges the handle moves land on the nearest cube borders inside the
// wall, at least one cube from the edges that stay, through the wall's move request; the cursor over a handle is
// its sizing cursor. Cells are 250 x 300 pixels for 100 x 100 units.
TEST_F(WallCanvasTest, DraggingAHandleOfTheCurrentWindowResizesItOntoCubeBorders)
{
    struct HANDLE_DRAG {
        WND_RECT own;
        // Where the handle is grabbed, in the window's pixels from its top-left (negative: from its bottom-right).
        QPoint grip;
        Qt::CursorShape cursor;
        QPoint by;
        std::optional<WND_RECT> resized;
    };
    const std::vector<HANDLE_DRAG> drags{
        {{0, 0, 100, 100}, {-2, -2}, Qt::SizeFDiagCursor, {250, 300}, WND_RECT{0, 0, 200, 200}},  // bottom-right
        {{0, 0, 200, 100}, {-2, -2}, Qt::SizeFDiagCursor, {-900, 0}, WND_RECT{0, 0, 100, 100}},   // one cube stays
        {{100, 100, 100, 100}, {1, 1}, Qt::SizeFDiagCursor, {-260, -310}, WND_RECT{0, 0, 200, 200}},  // top-left
        {{0, 0, 100, 100}, {-2, 150}, Qt::SizeHorCursor, {2000, 40}, WND_RECT{0, 0, 400, 100}},       // right side
        {{0, 0, 100, 100}, {125, -2}, Qt::SizeVerCursor, {0, 100}, std::nullopt},  // under half a cube: as it is
    };
    for (const HANDLE_DRAG& drag : drags) {
        SCOPED_TRACE(QString("grip %1, %2 by %3, %4").arg(drag.grip.x()).arg(drag.grip.y()).arg(drag.by.x())
                         .arg(drag.by.y()).toStdString());
        seams.walls->moves.clear();
        seams.walls->resultCodes.clear();
        CKOLMWnd* window = Open(3, 1, drag.own);
        ASSERT_TRUE(window);
        const QRect before = window->geometry();
        const QPoint grip((drag.grip.x() < 0 ? before.width() : 0) + drag.grip.x(),
            (drag.grip.y() < 0 ? before.height() : 0) + drag.grip.y());
        QTest::mouseClick(window, Qt::LeftButton, {}, before.center() - before.topLeft());
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(canvas.CurrentWindow(), window);
        QTest::mouseMove(window, grip);
        EXPECT_EQ(window->cursor().shape(), drag.cursor);
        DragBy(*window, grip, drag.by);
        EXPECT_EQ(window->geometry(), before);
        ExpectMoveOfWindow3(drag.resized);
    }
}

TEST_F(WallCanvasTest, WhatAnOpenMoveOrCloseDidIsSaidInTheStatusBarAndAFailedOneInTheNoChannelBox)
{
    OpenResourceAndMove();
    if (testing::Test::HasFatalFailure())
        return;
    canvas.OnCommand(ID_CLOSE_CURRENT_WINDOW);
    // The current window is the only one: there is no other window to close.
    canvas.OnCommand(ID_CLOSE_OTHER_WINDOWS);
    canvas.OnCommand(ID_CLOSE_ALL_WINDOWS);
    // A failed open keeps its box and says why in the status bar and the debug output: as the walls explain it,
    // else with the wall's answer.
    const CapturedDebugOutput debug;
    const QString noSource = "No Channel: input 1 (HDMI) of cube 01-03 has no source. Manual Configure: hold Shift "
                              "or Ctrl while opening Wall Setting";
    seams.walls->resultCodes = {0x3012};
    Drop({600, 100});
    seams.walls->resultCodes = {0x3010};
    Drop({600, 100});
    seams.walls->noRoadReason = noSource.toStdString();
    Drop({600, 100});

    EXPECT_EQ(seams.prompts->statuses,
        (std::vector<QString>{"Window 7 opened: Studio", "Window 9 now shows Studio",
            "Window 9 moved to 0, 0, 100 x 100", "Window 9 closed", "All windows closed",
            "No Channel: the wall answered 0x10001:0x3012", "No Channel: the wall refuses the position", noSource}));
    EXPECT_EQ(seams.prompts->messages, (std::vector<QString>{"No Channel", "No Channel", "No Channel"}));
    EXPECT_EQ(debug.LinesWith("No Channel: the wall answered 0x10001:0x3012"), 1u);
    EXPECT_EQ(debug.LinesWith(noSource.toStdString()), 1u);
}

// The matrices on the way did not do their part: each operation is still carried out as the wall answers it, and
// the status bar says after it which matrix and why, by the first line of each reason.
TEST_F(WallCanvasTest, WhatTheMatricesDidNotDoFollowsWhatTheOperationDid)
{
    std::list<DEVICE_CMD_RESULT> switches;
    AppendControllerFailures(switches, kControllerSwitchCommand,
        {{"KOLM_MATRIX.1", "M1", RT_MATRIX, "COM2 cannot be opened.\n"},
            {"KOLM_NDECOLLATOR.1", "D1", RT_NDECOLLATOR, "\nThe script was stopped.\nIt was aborted.\n"}});
    std::list<DEVICE_CMD_RESULT> releases;
    AppendControllerFailures(releases, kControllerReleaseCommand,
        {{"KOLM_MATRIX.1", "M1", RT_MATRIX, "COM2 cannot be opened.\n"}});
    const QString notSwitched =
        ", but matrix M1 was not switched: COM2 cannot be opened; decoder D1 was not switched: The script was stopped";
    seams.walls->deviceResults = switches;
    OpenResourceAndMove();
    if (testing::Test::HasFatalFailure())
        return;
    seams.walls->deviceResults = releases;
    canvas.OnCommand(ID_CLOSE_CURRENT_WINDOW);

    EXPECT_EQ(seams.prompts->statuses,
        (std::vector<QString>{"Window 7 opened: Studio" + notSwitched, "Window 9 now shows Studio" + notSwitched,
            "Window 9 moved to 0, 0, 100 x 100" + notSwitched,
            "Window 9 closed, but matrix M1 was not released: COM2 cannot be opened"}));
    EXPECT_TRUE(seams.prompts->messages.empty());
}

// The wall's panels did not take a move: one the wall kept is said with why after it, before what the matrices did
// not do, and one it gave up could not be made, with the "No Channel" box. The window-image commands, which the
// panels do not know and every move answers, are no failure of theirs. The wall's cubes name no serial port here.
TEST_F(WallCanvasTest, AMoveThePanelsDidNotTakeIsSaidSoWhetherTheWallKeptItOrGaveItUp)
{
    ASSERT_TRUE(Open(3, 1, {0, 0, 50, 50}));
    DEVICE_CMD_RESULT position = MakeCubeResult("MoveLspWnd", "", SdkStatus(CUBESDK_PARTLY_FAILED));
    position.subroutine = {MakeCubeResult("SetWndPosition", "CUBE.a", RESULT_STATUS(MODULE_CUBE_TRANSPORT, 2))};
    seams.walls->deviceResults = {position, MakeCubeResult("WinImageStop", "", SdkStatus(CUBESDK_UNKNOWN_OPERATION))};
    AppendControllerFailures(seams.walls->deviceResults, kControllerSwitchCommand,
        {{"KOLM_MATRIX.1", "M1", RT_MATRIX, "COM2 cannot be opened.\n"}});
    seams.walls->resultWindowId = 3;
    seams.walls->resultCodes = {1};
    Click(Qt::LeftButton, {20, 40}, true);
    seams.walls->resultCodes = {0x3009};
    Click(Qt::LeftButton, {20, 40}, true);

    const QString why = "the cubes' serial port cannot be opened or configured";
    EXPECT_EQ(seams.prompts->statuses,
        (std::vector<QString>{"Window 3 moved to 0, 0, 100 x 100, but the panels did not take it: " + why +
                                  "; matrix M1 was not switched: COM2 cannot be opened",
            "Window 3 could not be moved (" + why + ")"}));
    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"No Channel"});
    ASSERT_EQ(seams.walls->windows.size(), 1u);
    EXPECT_EQ(seams.walls->windows.front()->wndrect, (WND_RECT{0, 0, 100, 100}));
}

namespace {

// How the wall takes the canvas's operations, all answered with code 1, and what the status bar then says.
struct CODE_ONE_CASE {
    const char* name;
    // False: the wall fails the open (its panels' port cannot be opened), puts the move back and keeps the window
    // it is asked to close.
    bool carriedOut;
    std::vector<QString> statuses;

    friend void PrintTo(const CODE_ONE_CASE& c, std::ostream* os) { *os << c.name; }
};

class WallCanvasCodeOneTest : public WallCanvasTest, public testing::WithParamInterface<CODE_ONE_CASE> {};

} // namespace

// The wall answers code 1 both for a window it opened or moved with a failed step and for one it failed or put
// back, and a window it keeps leaves the ids to close as a closed one does: the status bar says what the wall holds
// afterwards, and no box comes up either way.
TEST_P(WallCanvasCodeOneTest, TheStatusBarSaysWhatTheWallHoldsAfterwards)
{
    // Half a cube, so that the double click asks for another rectangle: the whole cube.
    ASSERT_TRUE(Open(3, 1, {0, 0, 50, 50}));
    seams.walls->resultCodes = {1};
    seams.walls->codeOneFailed = !GetParam().carriedOut;
    if (!GetParam().carriedOut)
        seams.walls->keptIds = {3};
    seams.walls->resultWindowId = 7;
    Drop({2 * 250 + 10, 300 + 10});
    seams.walls->resultWindowId = 3;
    Click(Qt::LeftButton, {20, 40}, true);
    canvas.OnCommand(ID_CLOSE_CURRENT_WINDOW);
    canvas.OnCommand(ID_CLOSE_ALL_WINDOWS);

    EXPECT_EQ(seams.prompts->statuses, GetParam().statuses);
    EXPECT_TRUE(seams.prompts->messages.empty());
    std::vector<std::pair<int, WND_RECT>> held;
    for (const std::unique_ptr<INNER_ZOLT_WINDOW>& window : seams.walls->windows)
        held.emplace_back(window->id, window->wndrect);
    EXPECT_EQ(held, (GetParam().carriedOut ? std::vector<std::pair<int, WND_RECT>>{}
                                           : std::vector<std::pair<int, WND_RECT>>{{3, {0, 0, 50, 50}}}));
}

INSTANTIATE_TEST_SUITE_P(WallCanvas, WallCanvasCodeOneTest,
    testing::Values(CODE_ONE_CASE{"CarriedOut", true,
                        {"Window 7 opened: Studio", "Window 3 moved to 0, 0, 100 x 100", "Window 3 closed",
                            "All windows closed"}},
        CODE_ONE_CASE{"Failed", false,
            {"Window could not be opened: Studio", "Window 3 could not be moved", "0 of 1 windows closed",
                "Not every window was closed"}}),
    [](const testing::TestParamInfo<CODE_ONE_CASE>& info) { return std::string(info.param.name); });

TEST_F(WallCanvasTest, TheMenuOffersWhatThePointAllowsAndItsCommandsGoToTheWallAndCubes)
{
    const size_t before = seams.cubes->Calls().size();
    Click(Qt::RightButton, {300, 50});
    EXPECT_EQ(offered, (std::vector<QString>{"Close all windows", "Power on [01-02]", "Power off [01-02]",
                           "Power all cubes", "Power off all cubes", "Single display", "Splicing display"}));
    ASSERT_TRUE(Open(2, 1, {0, 0, 100, 100}));
    ASSERT_TRUE(Open(6, 1, {100, 100, 100, 100}));
    Click(Qt::RightButton, {20, 40});
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), "Close current window");
    EXPECT_EQ(offered.at(1), "Close other windows");

    const struct {
        int command;
        std::vector<std::string> calls;
        std::set<int> closed;
    } windowCommands[] = {
        {ID_CLOSE_CURRENT_WINDOW, {"CloseWallWindows W", "LockWindows W"}, {2}},
        {ID_CLOSE_OTHER_WINDOWS, {"CloseWallWindows W", "LockWindows W"}, {6}},
        {ID_CLOSE_ALL_WINDOWS, {"CloseWallWindows W", "LockWindows W"}, {}},
        {ID_SPLICING_DISPLAY, {}, {}},
    };
    for (const auto& c : windowCommands) {
        seams.walls->calls.clear();
        seams.walls->closedIds = {-1};
        canvas.OnCommand(c.command);
        EXPECT_EQ(seams.walls->calls, c.calls) << c.command;
        if (!c.calls.empty()) {
            EXPECT_EQ(seams.walls->closedIds, c.closed) << c.command;
        }
    }

    canvas.SelectCube(0, 0);
    canvas.OnCommand(ID_POWER_ON_CUBE);
    canvas.OnCommand(ID_SINGLE_DISPLAY);
    EXPECT_EQ(seams.cubes->Calls().size(), before);
    // Without a signal the wall is not filled either: no window is closed.
    EXPECT_TRUE(seams.walls->calls.empty());
    canvas.SelectCube(1, 0);
    canvas.OnCommand(ID_POWER_OFF_CUBE);
    canvas.OnCommand(ID_POWER_ON_ALL_CUBES);
    SelectSignal(true);
    seams.walls->calls.clear();
    canvas.OnCommand(ID_SINGLE_DISPLAY);
    std::vector<RECORDED_CUBE_CALL> calls = seams.cubes->Calls();
    calls.erase(calls.begin(), calls.begin() + static_cast<long>(before));
    EXPECT_EQ(calls,
        (std::vector<RECORDED_CUBE_CALL>{{"W", "CUBE.a", OPERATIONS{{"CubePower", "OFF"}}},
            {"W", "", OPERATIONS{{"CubePower", "ON"}}}, {"W", "", OPERATIONS{{"OSDMENU", "SYSSETTING_OPENCUBEWIN"}}}}));
    EXPECT_EQ(seams.walls->calls,
        (std::vector<std::string>{"CloseWallWindows W", "LockWindows W", "OpenWallWindows W"}));
    EXPECT_EQ(seams.walls->openedParams.front().wndrect, (WND_RECT{0, 0, 400, 200}));
}

TEST_F(WallCanvasTest, WindowMessagesForTheBoundWallPlaceMoveAndRemoveRectangles)
{
    CKOLMWnd* window = Open(1, 1, {0, 0, 100, 100});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->geometry(), QRect(0, 0, 250, 300));
    EXPECT_FALSE(Open(8, 1, {0, 0, 100, 100}, "OTHER"));

    Deliver(WM_WND_MOVED, MoveMessage("w", 1, {200, 100, 200, 100}));
    EXPECT_EQ(window->geometry(), QRect(500, 300, 500, 300));
    Deliver(WM_WND_MOVED, MoveMessage("OTHER", 1, {0, 0, 100, 100}));
    EXPECT_EQ(window->geometry(), QRect(500, 300, 500, 300));

    auto replaced = std::make_unique<MSG_REPLACED_WND>();
    replaced->wallid = "W";
    replaced->window = std::make_shared<ZOLT_WINDOW>(*window->Record());
    replaced->window->spathroad.clear();
    Deliver(WM_WND_REPLACED, std::move(replaced));
    EXPECT_FALSE(window->Signal());

    canvas.SetCurrentWindow(window);
    auto closed = std::make_unique<MSG_CLOSE_WND>();
    closed->wallid = "W";
    closed->wndid = 1;
    Deliver(WM_WND_CLOSED, std::move(closed));
    EXPECT_TRUE(canvas.Windows().empty());
    EXPECT_EQ(canvas.CurrentWindow(), nullptr);

    ASSERT_TRUE(Open(2, 1, {0, 0, 100, 100}));
    CKOLMWnd* kept = Open(3, 2, {100, 0, 100, 100});
    ASSERT_TRUE(Open(4, 1, {200, 0, 100, 100}));
    Deliver(WM_WND_CLEARED, MakeClearWindowMsg("W", {1}));
    EXPECT_EQ(canvas.Windows(), std::list<CKOLMWnd*>{kept});
}

TEST_F(WallCanvasTest, BindingAWallAndResizingSendTheSignalOriginToEveryCubeUnlessOffline)
{
    const auto resize = [this](int width) {
        canvas.resize(width, 600);
        QCoreApplication::sendPostedEvents();
    };
    const size_t before = seams.cubes->Calls().size();
    resize(900);
    work.Set("LOOP", "Origin", "7");
    ASSERT_TRUE(Open(1, 1, {0, 0, 100, 100}));
    resize(800);
    EXPECT_EQ(canvas.Windows().front()->geometry(), QRect(0, 0, 200, 300));
    std::vector<RECORDED_CUBE_CALL> calls = seams.cubes->Calls();
    calls.erase(calls.begin(), calls.begin() + static_cast<long>(before));
    EXPECT_EQ(calls, (std::vector<RECORDED_CUBE_CALL>{{"W", "", OPERATIONS{{"SignalOrigin", "1"}}},
                         {"W", "", OPERATIONS{{"SignalOrigin", "7"}}}}));

    // A wall that Wall Setting just made is bound without a size change; a wall the walls do not hold binds not.
    canvas.SelectWall("W");
    canvas.SelectWall("Unknown");
    EXPECT_EQ(seams.cubes->Calls().size(), before + 3);
    EXPECT_EQ(seams.cubes->Calls().back(), (RECORDED_CUBE_CALL{"W", "", OPERATIONS{{"SignalOrigin", "7"}}}));

    const OfflineDebugSetting offline("true");
    resize(700);
    canvas.SelectWall("W");
    EXPECT_EQ(seams.cubes->Calls().size(), before + 3);
}

TEST_F(WallCanvasTest, TheCanvasTakesDropsOfTheProcessesResourcesOnly)
{
    const auto drop = [this](const QMimeData& data) {
        QDragEnterEvent enter(QPoint(600, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas, &enter);
        QDropEvent dropped(QPointF(600, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas, &dropped);
        QCoreApplication::sendPostedEvents(&canvas);
        return enter.isAccepted();
    };
    QMimeData foreign;
    foreign.setText("KOLM_SIGNAL.s");
    EXPECT_FALSE(drop(foreign));
    EXPECT_TRUE(seams.walls->calls.empty());

    const std::unique_ptr<QMimeData> ours = MakeResourceMimeData({signal});
    EXPECT_TRUE(drop(*ours));
    EXPECT_EQ(seams.walls->calls, std::vector<std::string>{"OpenWallWindows W"});
    EXPECT_EQ(seams.walls->openedParams.front().wndrect, (WND_RECT{200, 0, 100, 100}));
}
