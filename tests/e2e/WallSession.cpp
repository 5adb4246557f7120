/*
 * Helpers that read the wall engine's window records under its lock and the signal-path finder's
 * output use counts, plus a session that drives the main frame through drops, menus and X
 * gestures. After each action the session checks that the canvas, the status bar, the wall's
 * record and the use counts agree. The modal driver answers what the program opens; most steps end
 * with ExpectNothingUnexpected, so a modal that nobody expected fails the step that caused it.
 */
#include "WallSession.h"

#include "DialogControls.h"
#include "OperatorSteps.h"
#include "ProgramRun.h"
#include "XGestures.h"

#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/KOLMWnd.h"
#include "gui/shell/frame/MainFrame.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/KOLMResourceListView.h"
#include "gui/shell/views/KOLMSignalView.h"
#include "spath/graph/SPathDevice.h"
#include "spath/graph/SPathVistor.h"

#include "support/RawSqlite.h"

#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::IsEmpty;

std::shared_ptr<ZOLT_WINDOW> WallWindow(const std::string& wallId, int windowId)
{
    std::shared_ptr<ZOLT_WINDOW> found;
    // The record is copied inside the locked callback, so the returned copy outlives the lock;
    // with duplicate ids the last match wins.
    WallOperations().LockWindows(wallId, [&](const WINDOW_REF_LIST& windows) {
        for (const INNER_ZOLT_WINDOW* window : windows) {
            if (window->id == windowId)
                found = std::make_shared<ZOLT_WINDOW>(*window);
        }
    });
    return found;
}

size_t WallWindowCount(const std::string& wallId)
{
    size_t count = 0;
    // The size is read while the lock is held, the same way WallWindow reads its window.
    WallOperations().LockWindows(wallId, [&](const WINDOW_REF_LIST& windows) { count = windows.size(); });
    return count;
}

std::vector<int> UseCountsAlong(const std::list<SPATH_ROAD>& roads)
{
    std::vector<int> counts;
    for (const SPATH_ROAD& road : roads) {
        for (const SPATH_ROUTING& hop : road.routing) {
            const std::shared_ptr<CSPathDevice> device = CSPathVistor::GetInstance().FindDevice(hop.oid);
            // An unknown device or output counts as -1, so Each(Ge(1)) and Each(0) in the callers
            // fail on such a hop instead of skipping it; counts run road by road, then hop by hop.
            const std::shared_ptr<dynamic_outport_link> output = device ? device->GetOutportLink(hop.outport) : nullptr;
            counts.push_back(output ? output->useCount : -1);
        }
    }
    return counts;
}

std::vector<std::string> OccupiedOutputs()
{
    std::vector<std::string> occupied;
    for (const auto& [name, device] : CSPathVistor::GetInstance().devices) {
        for (const auto& [number, output] : device->outports) {
            // Only non-null outputs in use are listed, named as the device name, a colon and the
            // output number, e.g. "dev:3".
            if (output && output->useCount > 0)
                occupied.push_back(name + ":" + std::to_string(number));
        }
    }
    return occupied;
}

bool SameRect(const WND_RECT& rect, int x, int y, int width, int height)
{
    return rect.left == x && rect.top == y && rect.width == width && rect.height == height;
}

void CWallSession::LogInAndAddSignals(const std::vector<std::pair<QString, QString>>& inputs)
{
    LogInAsAdmin(frame_, driver_, KORVANEL_DEFAULT_ADMIN_PASSWORD);
    AddSignalGroup(frame_, driver_, "Inputs");
    for (const auto& [name, type] : inputs)
        AddSignal(frame_, driver_, "Inputs", name, type);
    ExpectNothingUnexpected();
}

int CWallSession::DropOnCube(const QString& signal, int row, int column, const QString& notDone)
{
    // The count before the drop lets the wait demand exactly one new window, not just any window.
    const size_t before = Canvas().Windows().size();
    DropSignal(frame_, signal, CubeCentre(Canvas(), row, column));
    EXPECT_TRUE(WaitUntil([&] { return Canvas().Windows().size() == before + 1; }))
        << "no window of " << signal.toStdString() << " opened on the canvas";
    ExpectNothingUnexpected();
    // An unexpected count still reports stray modals first, then answers -1 without looking at a
    // window.
    if (Canvas().Windows().size() != before + 1)
        return -1;
    // The last window in the canvas list is taken as the one the drop opened.
    const CKOLMWnd* window = Canvas().Windows().back();
    EXPECT_EQ(window->geometry(), CubeCells(Canvas(), row, column));
    const int id = window->Record() ? window->Record()->id : -1;
    // With id 5, signal "Cam1" and an empty notDone, the expected text is "Window 5 opened: Cam1".
    EXPECT_EQ(StatusText(), QString("Window %1 opened: %2").arg(id).arg(signal) + notDone);
    return id;
}

void CWallSession::DropRefused(const QString& signal, int row, int column)
{
    const size_t before = Canvas().Windows().size();
    // The message is registered before the drop because the program shows it modally while
    // handling the drop.
    driver_.ExpectMessage("No Channel");
    DropSignal(frame_, signal, CubeCentre(Canvas(), row, column));
    WaitForAnswers(driver_);
    EXPECT_EQ(Canvas().Windows().size(), before) << "a window opened";
    // The wall is compared with the canvas's count from before the drop, so the two are expected
    // to agree beforehand.
    EXPECT_EQ(WallWindowCount(WallId()), before);
    ExpectNothingUnexpected();
}

std::list<SPATH_ROAD> CWallSession::ExpectOnTheWall(int id, int row, int column, int rows, int columns)
{
    // The wall's record is the program's answer; the canvas follows it as the wall's message arrives. A window
    // being dragged is drawn wherever the pointer takes it, so the canvas alone may show it there too early.
    std::shared_ptr<ZOLT_WINDOW> window;
    // Polls until the record's rectangle matches; window keeps the last read even on timeout, so
    // the failure message can say where it lies. For row 1, column 2 and 1x1 the rectangle is
    // 3840,1080 1920x1080.
    const bool held = WaitUntil([&] {
        window = WallWindow(WallId(), id);
        return window && SameRect(window->wndrect, column * kPanelWidth, row * kPanelHeight, columns * kPanelWidth,
                             rows * kPanelHeight);
    });
    EXPECT_TRUE(window) << "the wall holds no window " << id;
    if (!window)
        return {};
    EXPECT_TRUE(held) << "the wall holds window " << id << " at " << window->wndrect.left << ","
                      << window->wndrect.top << " " << window->wndrect.width << "x" << window->wndrect.height;
    const QRect cells = CubeCells(Canvas(), row, column, rows, columns);
    EXPECT_TRUE(WaitUntil([&] {
        const CKOLMWnd* shown = CanvasWindow(Canvas(), id);
        return shown && shown->geometry() == cells;
    })) << "the canvas does not show window " << id << " on the cubes from " << row << ", " << column;
    // A non-empty list proves the road passes through a device; Ge(1) proves each of its outputs
    // is taken.
    const std::vector<int> counts = UseCountsAlong(window->spathroad);
    EXPECT_THAT(counts, testing::Not(IsEmpty())) << "the window has no road through a device";
    EXPECT_THAT(counts, testing::Each(testing::Ge(1)));
    return window->spathroad;
}

void CWallSession::CloseAll(const std::list<SPATH_ROAD>& roads)
{
    // The context menu is opened on cube 0,0.
    ChooseCanvasCommand(frame_, driver_, CubeCentre(Canvas(), 0, 0), ID_CLOSE_ALL_WINDOWS);
    EXPECT_TRUE(WaitUntil([&] { return Canvas().Windows().empty(); })) << "windows stayed on the canvas";
    EXPECT_EQ(WallWindowCount(WallId()), 0u);
    // The same roads are checked again: every output on them must be back at zero.
    EXPECT_THAT(UseCountsAlong(roads), testing::Each(0));
    ExpectNothingUnexpected();
}

void CWallSession::FillTheScreen()
{
    // ASSERT stops the test when the frame never settles on the screen's available area.
    frame_.setGeometry(frame_.screen()->availableGeometry());
    ASSERT_TRUE(WaitUntil([this] { return frame_.geometry() == frame_.screen()->availableGeometry(); }));
}

void CWallSession::ShowSignalsThroughX()
{
    QTabWidget& tabs = frame_.LowerTabs();
    const int index = tabs.indexOf(&frame_.SignalView());
    // XClick returns after the program has handled the release, so the tab index can be checked
    // right away.
    XClick(*tabs.tabBar(), tabs.tabBar()->tabRect(index).center());
    ASSERT_EQ(tabs.currentIndex(), index) << "the signal tab did not show";
}

void CWallSession::XDropSignal(const QString& signal, const QPoint& canvasPoint)
{
    CKOLMResourceListView& list = frame_.SignalView().List();
    QListWidgetItem* item = ListItem(list, signal);
    // Without the item the ASSERT returns before any drag starts.
    ASSERT_TRUE(item) << "the signal list shows no " << signal.toStdString();
    XDrag(*list.viewport(), list.visualItemRect(item).center(), Canvas(), canvasPoint);
}

void CWallSession::ExpectNothingUnexpected()
{
    EXPECT_THAT(driver_.TakeUnexpected(), IsEmpty());
}

QString CWallSession::StatusText() const
{
    return frame_.statusBar()->currentMessage();
}

CKOLMView& CWallSession::Canvas() const
{
    return frame_.Canvas();
}

std::string CWallSession::WallId() const
{
    // Empty when the canvas shows no wall.
    return Canvas().Wall() ? Canvas().Wall()->oid : std::string();
}

PtySerialLine& CWallSession::Line(uint16_t comPort) const
{
    return program_.Line(comPort);
}

std::vector<std::string> CWallSession::Column(const std::string& sql) const
{
    // Runs the query directly against the running program's database file.
    return RawColumn(program_.DatabasePath(), sql);
}
