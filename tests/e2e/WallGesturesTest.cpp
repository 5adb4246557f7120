#include "DialogControls.h"
#include "LcdPanelFrames.h"
#include "LineWatch.h"
#include "OperatorSteps.h"
#include "ProgramRun.h"
#include "WallSession.h"
#include "XGestures.h"
#include "XServer.h"

#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/KOLMWnd.h"
#include "gui/shell/frame/MainFrame.h"
#include "gui/shell/views/KOLMResourceListView.h"
#include "gui/shell/views/KOLMSignalView.h"

#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using FRAMES = std::vector<std::vector<uint8_t>>;
using testing::IsEmpty;

constexpr int kRows = 2;
constexpr int kColumns = 4;

// An administrator at a 2 x 4 wall of "QK7140" panels on COM1 with the signal "HDMI", working the canvas with the
// pointer of the X server.
class CGestureSession : public CWallSession {
public:
    using CWallSession::CWallSession;

    void SetUp()
    {
        // What a window manager does with the maximised main window.
        Frame().setGeometry(Frame().screen()->availableGeometry());
        ASSERT_TRUE(WaitUntil([this] { return Frame().geometry() == Frame().screen()->availableGeometry(); }));
        LogInAndAddSignals({{"HDMI", "HDMI"}});
        ConfigureWall(
            Frame(), Driver(), {"Hall", "QK7140", QString::number(kRows), QString::number(kColumns), "COM1", ""});
        ExpectNothingUnexpected();
        ShowSignals();
    }

    // The signal tab clicked.
    void ShowSignals()
    {
        QTabWidget& tabs = Frame().LowerTabs();
        const int index = tabs.indexOf(&Frame().SignalView());
        XClick(*tabs.tabBar(), tabs.tabBar()->tabRect(index).center());
        ASSERT_TRUE(WaitUntil([&] { return tabs.currentIndex() == index; })) << "the signal tab did not show";
    }

    // The signal dragged from the signal list onto the cube: its window opens there.
    int DropOnCube(int row, int column)
    {
        CKOLMResourceListView& list = Frame().SignalView().List();
        QListWidgetItem* item = ListItem(list, "HDMI");
        EXPECT_TRUE(item);
        if (!item)
            return -1;
        const size_t before = Canvas().Windows().size();
        XDrag(*list.viewport(), list.visualItemRect(item).center(), Canvas(), CubeCentre(Canvas(), row, column));
        EXPECT_TRUE(WaitUntil([&] { return Canvas().Windows().size() == before + 1; })) << "the drop opened nothing";
        return Canvas().Windows().size() == before + 1 && Canvas().Windows().back()->Record()
            ? Canvas().Windows().back()->Record()->id
            : -1;
    }

    // Waits until the canvas shows the window over the cubes, which the wall holds there.
    void ExpectWindowAt(int id, int row, int column, int rows = 1, int columns = 1)
    {
        ExpectOnTheWall(id, row, column, rows, columns);
        ExpectNothingUnexpected();
    }

    CKOLMWnd& Window(int id) const { return *CanvasWindow(Canvas(), id); }
    // The middle of a window's body, below its title bar.
    QPoint Body(int id) const { return Window(id).rect().center() + QPoint(0, 10); }
    QPoint Cell() const { return {Canvas().Grid().CellWidth(), Canvas().Grid().CellHeight()}; }
    QString MoveLine(int id, int row, int column, int rows, int columns, const char* done = "moved to") const
    {
        return QString("Window %1 %2 %3, %4, %5 x %6")
            .arg(id)
            .arg(done)
            .arg(column * kPanelWidth)
            .arg(row * kPanelHeight)
            .arg(columns * kPanelWidth)
            .arg(rows * kPanelHeight);
    }
    void ClearStatus() { Frame().statusBar()->clearMessage(); }
};

FRAMES WindowFrame(int row, int column, int rows = 1, int columns = 1)
{
    return {LcdWindowFrame({row, column, rows, columns}, kRows, kColumns)};
}

// Runs the steps in the program on an X server of its own, once the session is set up.
void RunGestureSession(const std::function<void(CGestureSession&, CProgramRun&)>& steps)
{
    RunOnOwnXServer([&steps] {
        CProgramRun program({1});
        program.Run([&](CMainFrame& frame) {
            CGestureSession session(frame, program);
            session.SetUp();
            if (!testing::Test::HasFailure())
                steps(session, program);
        });
    });
}

} // namespace

TEST(WallGestures, ThePointerDropsResizesDragsClosesAndSpansWindowsOnThePanels)
{
    RunGestureSession([](CGestureSession& session, CProgramRun& program) {
        CKOLMView& canvas = session.Canvas();

        // A drop on a cube opens a window of one cube.
        std::optional<CLineWatch> line(program.Line(1));
        const int id = session.DropOnCube(0, 0);
        ASSERT_GE(id, 0);
        session.ExpectWindowAt(id, 0, 0);
        EXPECT_EQ(session.StatusText(), QString("Window %1 opened: HDMI").arg(id));
        EXPECT_EQ(line->Frames(), WindowFrame(0, 0));

        // Clicked, it is current and shows its handles: its bottom-right handle dragged one cube right and one
        // down makes it a window of 2 x 2 panels.
        CKOLMWnd& window = session.Window(id);
        XClick(window, session.Body(id));
        ASSERT_TRUE(WaitUntil([&] { return canvas.CurrentWindow() == &window; })) << "it is not current";
        XMoveTo(window, session.Body(id));
        // The motion reaches the window after xdotool has ended.
        EXPECT_TRUE(WaitUntil([&] { return window.cursor().shape() == Qt::SizeAllCursor; }))
            << "over its body the cursor is " << window.cursor().shape();
        const QPoint handle = window.rect().bottomRight() - QPoint(1, 1);
        XMoveTo(window, handle);
        EXPECT_TRUE(WaitUntil([&] { return window.cursor().shape() == Qt::SizeFDiagCursor; }))
            << "over its bottom-right handle the cursor is " << window.cursor().shape();
        line.emplace(program.Line(1));
        XDrag(window, handle, window, handle + session.Cell());
        session.ExpectWindowAt(id, 0, 0, 2, 2);
        EXPECT_EQ(session.StatusText(), session.MoveLine(id, 0, 0, 2, 2, "resized to"));
        EXPECT_EQ(line->Frames(), WindowFrame(0, 0, 2, 2));

        // Its body dragged onto the next cube, then past the wall's right edge: it lands on the last cube corner
        // at which it fits.
        line.emplace(program.Line(1));
        const QPoint grip = window.mapTo(&canvas, session.Body(id));
        XDrag(window, session.Body(id), canvas, grip + QPoint(session.Cell().x(), 0));
        session.ExpectWindowAt(id, 0, 1, 2, 2);
        EXPECT_EQ(session.StatusText(), session.MoveLine(id, 0, 1, 2, 2));
        EXPECT_EQ(line->Frames(), WindowFrame(0, 1, 2, 2));
        line.emplace(program.Line(1));
        const QPoint pastTheEdge = CubeCentre(canvas, 0, kColumns - 1) + QPoint(session.Cell().x() / 2, 0);
        XDrag(window, session.Body(id), canvas, pastTheEdge);
        session.ExpectWindowAt(id, 0, 2, 2, 2);
        EXPECT_EQ(session.StatusText(), session.MoveLine(id, 0, 2, 2, 2));
        EXPECT_EQ(line->Frames(), WindowFrame(0, 2, 2, 2));

        // "Close current window" from its context menu.
        line.emplace(program.Line(1));
        ExpectMenuClickThroughX(session.Driver(), ID_CLOSE_CURRENT_WINDOW);
        XClick(window, session.Body(id), 3);
        EXPECT_TRUE(WaitUntil([&] { return canvas.Windows().empty(); })) << "the window stayed";
        EXPECT_EQ(WallWindowCount(session.WallId()), 0u);
        EXPECT_EQ(session.StatusText(), QString("Window %1 closed").arg(id));
        EXPECT_THAT(line->Frames(), IsEmpty());
        session.ExpectNothingUnexpected();

        // A rubber band over parts of the four cubes at the wall's right end opens the signal selected in the
        // list on the four whole panels.
        line.emplace(program.Line(1));
        const QPoint quarter = session.Cell() / 4;
        XDrag(canvas, CubeCentre(canvas, 0, 2) - quarter, canvas, CubeCentre(canvas, 1, 3) + quarter);
        ASSERT_TRUE(WaitUntil([&] { return canvas.Windows().size() == 1; })) << "the rubber band opened nothing";
        const int banded = canvas.Windows().front()->Record()->id;
        session.ExpectWindowAt(banded, 0, 2, 2, 2);
        EXPECT_EQ(line->Frames(), WindowFrame(0, 2, 2, 2));

        // The cubes it touches are its own: each of two double clicks goes through the wall's move request and
        // the window stays on its panels, the first spanning it, the second giving it its own size back.
        for (int click = 1; click <= 2; ++click) {
            SCOPED_TRACE(click);
            session.ClearStatus();
            line.emplace(program.Line(1));
            XDoubleClick(session.Window(banded), session.Body(banded));
            EXPECT_TRUE(WaitUntil([&] { return session.StatusText() == session.MoveLine(banded, 0, 2, 2, 2); }))
                << session.StatusText().toStdString();
            EXPECT_EQ(session.Window(banded).savedRect.isEmpty(), click == 2);
            session.ExpectWindowAt(banded, 0, 2, 2, 2);
            EXPECT_EQ(line->Frames(), WindowFrame(0, 2, 2, 2));
        }
    });
}

// A panel shows one window: a window dragged or resized onto a panel that shows another stays where it was, and the
// status bar names the window in its way, never the window itself.
TEST(WallGestures, AWindowDraggedOrResizedOntoAnotherWindowsPanelStaysAndTheStatusBarNamesThatWindow)
{
    RunGestureSession([](CGestureSession& session, CProgramRun& program) {
        CKOLMView& canvas = session.Canvas();
        const int first = session.DropOnCube(0, 0);
        const int second = session.DropOnCube(0, 2);
        ASSERT_GE(first, 0);
        ASSERT_GE(second, 0);

        // The second window's body dragged onto the first window's panel.
        CLineWatch line(program.Line(1));
        session.Driver().ExpectMessage("No Channel");
        const QPoint grip = session.Window(second).mapTo(&canvas, session.Body(second));
        XDrag(session.Window(second), session.Body(second), canvas, grip - QPoint(2 * session.Cell().x(), 0));
        WaitForAnswers(session.Driver());
        EXPECT_EQ(session.StatusText(), QString("No Channel: cube 01-01 is taken by window %1").arg(first));
        session.ExpectWindowAt(second, 0, 2);
        session.ExpectWindowAt(first, 0, 0);

        // The first window's bottom-right handle dragged two panels right, over a free panel onto the second's.
        CKOLMWnd& window = session.Window(first);
        XClick(window, session.Body(first));
        ASSERT_TRUE(WaitUntil([&] { return canvas.CurrentWindow() == &window; })) << "it is not current";
        const QPoint handle = window.rect().bottomRight() - QPoint(1, 1);
        session.Driver().ExpectMessage("No Channel");
        XDrag(window, handle, window, handle + QPoint(2 * session.Cell().x(), 0));
        WaitForAnswers(session.Driver());
        EXPECT_EQ(session.StatusText(), QString("No Channel: cube 01-03 is taken by window %1").arg(second));
        session.ExpectWindowAt(first, 0, 0);
        session.ExpectWindowAt(second, 0, 2);
        EXPECT_THAT(line.Frames(), IsEmpty());
    });
}
