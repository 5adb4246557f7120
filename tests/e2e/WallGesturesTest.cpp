#include "DialogControls.h"
#include "LcdPanelFrames.h"
#include "LineWatch.h"
#include "OperatorSteps.h"
#include "ProgramRun.h"
#include "StatusWatch.h"
#include "WallSession.h"
#include "XGestures.h"
#include "XServer.h"

#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/KOLMWnd.h"
#include "gui/shell/frame/MainFrame.h"

#include <QMenuBar>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {

using FRAMES = std::vector<std::vector<uint8_t>>;

constexpr int kRows = 2;
constexpr int kColumns = 4;

FRAMES WindowFrame(int row, int column, int rows = 1, int columns = 1)
{
    return {LcdWindowFrame({row, column, rows, columns}, kRows, kColumns)};
}

// An administrator at a 2 x 4 wall of "QK7140" panels on COM1 with the signal "HDMI", working the canvas with the
// pointer of the X server.
class CGestureSession : public CWallSession {
public:
    using CWallSession::CWallSession;

    void SetUp()
    {
        FillTheScreen();
        LogInAndAddSignals({{"HDMI", "HDMI"}});
        ConfigureWall(
            Frame(), Driver(), {"Hall", "QK7140", QString::number(kRows), QString::number(kColumns), "COM1", ""});
        ExpectNothingUnexpected();
        ShowSignalsThroughX();
    }

    // Marks what the program has answered so far: the lines told to its status bar and the panels' bytes.
    void Watch()
    {
        status_.emplace(Frame());
        line_.emplace(Line(1));
    }

    // The program's answer to the gesture since the mark: the status bar is told the line (waited for) and the
    // panels got the frames.
    void ExpectAnswer(const QString& statusLine, const FRAMES& frames)
    {
        EXPECT_TRUE(status_->WaitFor(statusLine)) << "the status bar was not told \"" << statusLine.toStdString()
                                                  << "\" but \"" << status_->Lines().join("\", \"").toStdString()
                                                  << "\"";
        EXPECT_EQ(line_->Frames(), frames);
        ExpectNothingUnexpected();
    }

    // The signal dragged from the signal list onto the cube: its window opens there.
    int DropOnCube(int row, int column)
    {
        const size_t before = Canvas().Windows().size();
        Watch();
        XDropSignal("HDMI", CubeCentre(Canvas(), row, column));
        EXPECT_TRUE(WaitUntil([&] { return Canvas().Windows().size() == before + 1; })) << "the drop opened nothing";
        if (Canvas().Windows().size() != before + 1 || !Canvas().Windows().back()->Record())
            return -1;
        const int id = Canvas().Windows().back()->Record()->id;
        ExpectAnswer(QString("Window %1 opened: HDMI").arg(id), WindowFrame(row, column));
        ExpectWindowAt(id, row, column);
        return id;
    }

    // The signal dropped on the cube and its window clicked, so that it is current and shows its handles; answers
    // the window's id, -1 when none opened or it did not become current.
    int DropCurrentOnCube(int row, int column)
    {
        const int id = DropOnCube(row, column);
        if (id < 0)
            return -1;
        XClick(Window(id), Body(id));
        EXPECT_EQ(Canvas().CurrentWindow(), &Window(id)) << "it is not current";
        return Canvas().CurrentWindow() == &Window(id) ? id : -1;
    }

    // The wall holds the window over the cubes and the canvas shows it there (each waited for).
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

private:
    std::optional<CStatusWatch> status_;
    std::optional<CLineWatch> line_;
};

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
    RunGestureSession([](CGestureSession& session, CProgramRun&) {
        CKOLMView& canvas = session.Canvas();

        // A drop on a cube opens a window of one cube. Clicked, it is current and shows its handles: its
        // bottom-right handle dragged one cube right and one down makes it a window of 2 x 2 panels.
        const int id = session.DropCurrentOnCube(0, 0);
        ASSERT_GE(id, 0);
        CKOLMWnd& window = session.Window(id);
        EXPECT_EQ(window.cursor().shape(), Qt::SizeAllCursor)
            << "over its body the cursor is " << window.cursor().shape();
        const QPoint handle = window.rect().bottomRight() - QPoint(1, 1);
        XMoveTo(window, handle);
        EXPECT_EQ(window.cursor().shape(), Qt::SizeFDiagCursor)
            << "over its bottom-right handle the cursor is " << window.cursor().shape();
        session.Watch();
        XDrag(window, handle, window, handle + session.Cell());
        session.ExpectAnswer(session.MoveLine(id, 0, 0, 2, 2, "resized to"), WindowFrame(0, 0, 2, 2));
        session.ExpectWindowAt(id, 0, 0, 2, 2);

        // Its body dragged onto the next cube, then past the wall's right edge: it lands on the last cube corner
        // at which it fits.
        session.Watch();
        const QPoint grip = window.mapTo(&canvas, session.Body(id));
        XDrag(window, session.Body(id), canvas, grip + QPoint(session.Cell().x(), 0));
        session.ExpectAnswer(session.MoveLine(id, 0, 1, 2, 2), WindowFrame(0, 1, 2, 2));
        session.ExpectWindowAt(id, 0, 1, 2, 2);
        session.Watch();
        const QPoint pastTheEdge = CubeCentre(canvas, 0, kColumns - 1) + QPoint(session.Cell().x() / 2, 0);
        XDrag(window, session.Body(id), canvas, pastTheEdge);
        session.ExpectAnswer(session.MoveLine(id, 0, 2, 2, 2), WindowFrame(0, 2, 2, 2));
        session.ExpectWindowAt(id, 0, 2, 2, 2);

        // "Close current window" from its context menu.
        session.Watch();
        ExpectMenuClickThroughX(session.Driver(), ID_CLOSE_CURRENT_WINDOW);
        XClick(window, session.Body(id), 3);
        session.ExpectAnswer(QString("Window %1 closed").arg(id), {});
        EXPECT_EQ(WallWindowCount(session.WallId()), 0u);
        EXPECT_TRUE(WaitUntil([&] { return canvas.Windows().empty(); })) << "the window stayed";

        // A rubber band over parts of the four cubes at the wall's right end opens the signal selected in the
        // list on the four whole panels.
        session.Watch();
        const QPoint quarter = session.Cell() / 4;
        XDrag(canvas, CubeCentre(canvas, 0, 2) - quarter, canvas, CubeCentre(canvas, 1, 3) + quarter);
        ASSERT_TRUE(WaitUntil([&] { return canvas.Windows().size() == 1; })) << "the rubber band opened nothing";
        const int banded = canvas.Windows().front()->Record()->id;
        session.ExpectAnswer(QString("Window %1 opened: HDMI").arg(banded), WindowFrame(0, 2, 2, 2));
        session.ExpectWindowAt(banded, 0, 2, 2, 2);

        // The cubes it touches are its own: each of two double clicks goes through the wall's move request and
        // the window stays on its panels, the first spanning it, the second giving it its own size back. Both
        // tell the status bar the same line.
        for (int click = 1; click <= 2; ++click) {
            SCOPED_TRACE(click);
            session.Watch();
            XDoubleClick(session.Window(banded), session.Body(banded));
            session.ExpectAnswer(session.MoveLine(banded, 0, 2, 2, 2), WindowFrame(0, 2, 2, 2));
            EXPECT_EQ(session.Window(banded).savedRect.isEmpty(), click == 2);
            session.ExpectWindowAt(banded, 0, 2, 2, 2);
        }
    });
}

// A panel shows one window: a window dragged or resized onto a panel that shows another stays where it was, and the
// status bar names the window in its way, never the window itself.
TEST(WallGestures, AWindowDraggedOrResizedOntoAnotherWindowsPanelStaysAndTheStatusBarNamesThatWindow)
{
    RunGestureSession([](CGestureSession& session, CProgramRun&) {
        CKOLMView& canvas = session.Canvas();
        const int first = session.DropOnCube(0, 0);
        const int second = session.DropOnCube(0, 2);
        ASSERT_GE(first, 0);
        ASSERT_GE(second, 0);

        // The second window's body dragged onto the first window's panel.
        session.Watch();
        session.Driver().ExpectMessage("No Channel");
        const QPoint grip = session.Window(second).mapTo(&canvas, session.Body(second));
        XDrag(session.Window(second), session.Body(second), canvas, grip - QPoint(2 * session.Cell().x(), 0));
        WaitForAnswers(session.Driver());
        session.ExpectAnswer(QString("No Channel: cube 01-01 is taken by window %1").arg(first), {});
        session.ExpectWindowAt(second, 0, 2);
        session.ExpectWindowAt(first, 0, 0);

        // The first window's bottom-right handle dragged two panels right, over a free panel onto the second's.
        CKOLMWnd& window = session.Window(first);
        XClick(window, session.Body(first));
        ASSERT_EQ(canvas.CurrentWindow(), &window) << "it is not current";
        const QPoint handle = window.rect().bottomRight() - QPoint(1, 1);
        session.Watch();
        session.Driver().ExpectMessage("No Channel");
        XDrag(window, handle, window, handle + QPoint(2 * session.Cell().x(), 0));
        WaitForAnswers(session.Driver());
        session.ExpectAnswer(QString("No Channel: cube 01-03 is taken by window %1").arg(second), {});
        session.ExpectWindowAt(first, 0, 0);
        session.ExpectWindowAt(second, 0, 2);
    });
}

// The panels' adapter is pulled out: the wall still takes a resize, a drag and a double click and keeps the window
// at its new place, and the status bar says each time that the panels did not take it and why: the first command
// finds the line gone as it writes, the next cannot open the port. The canvas shows the window where the wall holds
// it. Once the adapter is back, the next drag reaches the panels.
TEST(WallGestures, WithThePanelsAdapterPulledOutAMoveResizeOrDoubleClickSaysThePanelsDidNotTakeIt)
{
    RunGestureSession([](CGestureSession& session, CProgramRun& program) {
        CKOLMView& canvas = session.Canvas();
        const int id = session.DropCurrentOnCube(0, 0);
        ASSERT_GE(id, 0);
        CKOLMWnd& window = session.Window(id);
        const QString notTaken = ", but the panels on COM1 did not take it: ";
        const QString cannotOpen = notTaken + "COM1 cannot be opened or configured";
        program.Adapter(1).PullOut();

        session.Watch();
        const QPoint handle = window.rect().bottomRight() - QPoint(1, 1);
        XDrag(window, handle, window, handle + session.Cell());
        session.ExpectAnswer(
            session.MoveLine(id, 0, 0, 2, 2, "resized to") + notTaken + "the command did not go out on COM1", {});
        session.ExpectWindowAt(id, 0, 0, 2, 2);

        session.Watch();
        const QPoint grip = window.mapTo(&canvas, session.Body(id));
        XDrag(window, session.Body(id), canvas, grip + QPoint(session.Cell().x(), 0));
        session.ExpectAnswer(session.MoveLine(id, 0, 1, 2, 2) + cannotOpen, {});
        session.ExpectWindowAt(id, 0, 1, 2, 2);

        session.Watch();
        XDoubleClick(window, session.Body(id));
        session.ExpectAnswer(session.MoveLine(id, 0, 1, 2, 2) + cannotOpen, {});
        session.ExpectWindowAt(id, 0, 1, 2, 2);
        EXPECT_TRUE(SaveScreenshotWhenAsked(session.Frame()));

        program.Adapter(1).PlugIn();
        session.Watch();
        const QPoint back = window.mapTo(&canvas, session.Body(id));
        XDrag(window, session.Body(id), canvas, back - QPoint(session.Cell().x(), 0));
        session.ExpectAnswer(session.MoveLine(id, 0, 0, 2, 2), WindowFrame(0, 0, 2, 2));
        session.ExpectWindowAt(id, 0, 0, 2, 2);
    });
}

// For a drop that opened nothing the status bar is the only trace. Its line stays while the pointer passes over the
// menu bar, whose hint may cover it only while the pointer is there, until the next drop's line replaces it, failed
// or not; before any line the status bar says "Ready".
TEST(WallGestures, ADropsLineStaysInTheStatusBarWhenThePointerPassesOverTheMenuBarUntilTheNextDropsLine)
{
    RunGestureSession([](CGestureSession& session, CProgramRun& program) {
        CKOLMView& canvas = session.Canvas();
        QMenuBar& menuBar = *session.Frame().menuBar();
        QAction* system = menuBar.actions().front();
        const auto passOverTheMenuBar = [&](const QString& line) {
            XMoveTo(menuBar, menuBar.actionGeometry(system).center());
            EXPECT_EQ(menuBar.activeAction(), system) << "the pointer is not on \"System\"";
            XMoveTo(canvas, CubeCentre(canvas, 1, 3));
            EXPECT_TRUE(WaitUntil([&] { return session.StatusText() == line; }))
                << "after the menu bar the status bar says \"" << session.StatusText().toStdString() << "\"";
        };
        passOverTheMenuBar("Ready");

        // The first drop finds the line gone as it writes, the next cannot open the port.
        program.Adapter(1).PullOut();
        for (const QString reason : {"the command did not go out on COM1", "COM1 cannot be opened or configured"}) {
            session.Watch();
            session.XDropSignal("HDMI", CubeCentre(canvas, 0, 0));
            const QString failed = "Window could not be opened: HDMI (" + reason + ")";
            session.ExpectAnswer(failed, {});
            EXPECT_TRUE(canvas.Windows().empty());
            passOverTheMenuBar(failed);
        }

        program.Adapter(1).PlugIn();
        const int id = session.DropOnCube(0, 0);
        ASSERT_GE(id, 0);
        passOverTheMenuBar(QString("Window %1 opened: HDMI").arg(id));
    });
}
