/*
 * Tests the main frame's layout, status bar and screenshots over resources stored by the fixture.
 * The helpers read tab titles, the first pane's share of a two-pane splitter, and whether a
 * picture is a single colour. The tests check which pane each tab and splitter holds and that
 * splitter shares survive a resize. They check how status lines from prompts and hover hints
 * follow each other. They also check that screenshots of a sample installation and of a wall with
 * broadcast-opened windows show real content. The screenshot tests install a shared image list
 * first and reset it at the end.
 */
#include "MainFrameFixture.h"

#include "gui/shell/frame/KOLMLogoView.h"
#include "gui/shell/views/KOLMResourceTreeView.h"
#include "gui/shell/views/KOLMSignalView.h"
#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/KOLMWnd.h"
#include "gui/shell/frame/MainFrameSink.h"
#include "core/messages/MessageCodes.h"
#include "wall/windows/WindowMessages.h"
#include "gui/shell/frame/ProportionalSplitter.h"
#include "gui/shell/seams/QtUserPrompts.h"
#include "gui/shell/views/ResourceImageList.h"
#include "model/records/PlanRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "support/ResourceRecord.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include <cmath>

namespace {

QStringList TabTitles(const QTabWidget& tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs.count(); ++i)
        titles << tabs.tabText(i);
    return titles;
}

// Pane sizes {220, 780} give 0.22; only the first two panes are read.
double FirstShare(const QSplitter& splitter)
{
    const QList<int> sizes = splitter.sizes();
    return static_cast<double>(sizes[0]) / (sizes[0] + sizes[1]);
}

// True when every pixel equals the top-left one, so a blank fill reads as uniform.
bool IsUniform(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

} // namespace

TEST_F(MainFrameTest, PanesSitInTheirTabsAndTheSplittersKeepTheirSharesOnResize)
{
    EXPECT_EQ(Frame().windowTitle(), "Korvanel");
    EXPECT_EQ(TabTitles(Frame().UpperTabs()), (QStringList{"Scene", "Scheme"}));
    EXPECT_EQ(Frame().UpperTabs().currentWidget(), &Frame().SceneTree());
    EXPECT_EQ(TabTitles(Frame().LowerTabs()), (QStringList{"Signal", "Matrix"}));
    EXPECT_EQ(Frame().LowerTabs().currentWidget(), &Frame().SignalView());
    EXPECT_EQ(Frame().RightSplitter().widget(0), &Frame().Canvas());
    EXPECT_EQ(Frame().LeftSplitter().widget(1), static_cast<QWidget*>(&Frame().Logo()));
    EXPECT_EQ(Frame().statusBar()->objectName(), "59393");
    EXPECT_EQ(Frame().statusBar()->currentMessage(), "Ready");
    // Showing and then clearing a message brings back "Ready" rather than leaving the bar empty.
    Frame().statusBar()->showMessage("Administrator");
    Frame().statusBar()->clearMessage();
    EXPECT_EQ(Frame().statusBar()->currentMessage(), "Ready");

    // Both a wide and a narrow size must give the same proportions within 0.01, so the panes scale
    // with the window instead of keeping pixel widths.
    for (const QSize size : {QSize(1600, 900), QSize(1000, 700)}) {
        ShowAt(Frame(), size.width(), size.height());
        EXPECT_NEAR(FirstShare(Frame().MainSplitter()), 0.22, 0.01) << size.width();
        EXPECT_NEAR(FirstShare(Frame().LeftSplitter()), 0.70, 0.01) << size.width();
        EXPECT_NEAR(FirstShare(Frame().RightSplitter()), 0.70, 0.01) << size.width();
    }
}

TEST_F(MainFrameTest, AStatusTextFromAPaneOrFromNoWindowShowsInTheFramesStatusBar)
{
    CQtUserPrompts prompts;

    // A pane as owner and a null owner both reach the frame's status bar.
    prompts.ShowStatus(&Frame().Canvas(), "Window 3 closed");
    EXPECT_EQ(Frame().statusBar()->currentMessage(), "Window 3 closed");
    prompts.ShowStatus(nullptr, "Scene Meeting-3 applied: 2 windows");
    EXPECT_EQ(Frame().statusBar()->currentMessage(), "Scene Meeting-3 applied: 2 windows");
}

// A hint shows while the pointer is on its menu or button; when it goes, as Qt's menu bar sends an empty tip, the
// last operation's line comes back, or "Ready" before any. A line told while a hint shows replaces it at once.
TEST_F(MainFrameTest, AnOperationsLineStaysUntilTheNextOneWhateverHintsPassOverIt)
{
    CQtUserPrompts prompts;
    QAction* wallSetting = Frame().Command(32992);
    ASSERT_TRUE(wallSetting);
    wallSetting->setStatusTip("Sets the wall up");
    QAction* system = Frame().menuBar()->actions().front();
    // shown reads the bar each time it is called, not once.
    const auto shown = [this] { return Frame().statusBar()->currentMessage(); };
    // Hovering the toolbar action shows its tip; hovering the first menu action ends the hint, and
    // the line left behind must be the expected one.
    const auto hintPasses = [&](const QString& line) {
        wallSetting->showStatusText(&Frame().ToolBar());
        EXPECT_EQ(shown(), "Sets the wall up");
        system->showStatusText(Frame().menuBar());
        EXPECT_EQ(shown(), line);
    };

    // Before any operation has told a line, the hint gives way to "Ready".
    hintPasses("Ready");
    prompts.ShowStatus(&Frame().Canvas(), "Window 3 closed");
    EXPECT_EQ(shown(), "Window 3 closed");
    hintPasses("Window 3 closed");

    // The line below is told while the toolbar hint is still shown.
    wallSetting->showStatusText(&Frame().ToolBar());
    prompts.ShowStatus(nullptr, "Scene Meeting-3 applied: 2 windows");
    EXPECT_EQ(shown(), "Scene Meeting-3 applied: 2 windows");
    hintPasses("Scene Meeting-3 applied: 2 windows");
}

TEST_F(MainFrameTest, ScreenshotOfASampleInstallation)
{
    // The shared image list is set before the frame is built and reset at the end, so it does not
    // carry into later tests.
    SharedResourceImageList() = std::make_shared<CResourceImageList>();
    auto cameras = Record<GROUP_RESOURCE>("KOLM_GROUP.cameras", RT_GROUP, "Cameras");
    // The group's leaf is the signal type, matching the two cameras stored in it.
    cameras->leaf = RT_SIGNAL;
    Add(cameras, GetResourceRootIdName(RT_SIGNAL));
    Add(Signal("KOLM_SIGNAL.cam1", "Cam 1", GetSignalTypeByName("VIDEO")), cameras->oid);
    Add(Signal("KOLM_SIGNAL.cam2", "Cam 2", GetSignalTypeByName("HDMI")), cameras->oid);
    Add(Scene("KOLM_SCENE.meeting3", "Meeting-3"), GetResourceRootIdName(RT_SCENE));
    Add(Scene("KOLM_SCENE.lobby", "Lobby"), GetResourceRootIdName(RT_SCENE));
    Add(Record<PLAN_RESOURCE>("KOLM_SCHEME.day", RT_SCHEME, "Day"), GetResourceRootIdName(RT_SCHEME));
    AddWall("KOLM_VWALL.hall", "Hall", 2, 3);

    ShowAt(Frame(), 1600, 900);
    CKOLMResourceTreeView& signalTree = Frame().SignalView().Tree();
    // The cameras group is the first child of the signal tree's root. setCurrentItem alone emits
    // no click, so the click is emitted by hand to fill the signal list.
    QTreeWidgetItem* group = signalTree.RootItem()->child(0);
    ASSERT_TRUE(group);
    signalTree.setCurrentItem(group);
    emit signalTree.itemClicked(group, 0);
    // Pending layout and paint events run before the frame is grabbed.
    QApplication::processEvents();
    const QImage image = Frame().grab().toImage();

    ASSERT_TRUE(SavePicture(image, "main-window.png", "Main window"));

    EXPECT_EQ(image.size(), QSize(1600, 900));
    // A picture that is not uniform shows the frame painted more than a single fill.
    EXPECT_FALSE(IsUniform(image));
    EXPECT_EQ(TabTitles(Frame().UpperTabs()), (QStringList{"Scene", "Scheme"}));
    EXPECT_EQ(TabTitles(Frame().LowerTabs()), (QStringList{"Signal", "Matrix"}));
    EXPECT_EQ(Frame().statusBar()->currentMessage(), "Ready");
    EXPECT_EQ(ShownNames(Frame().SignalView().List()), (QStringList{"Cam 1", "Cam 2"}));
    // Hall is the only wall stored, so the canvas shows it.
    EXPECT_EQ(Frame().Canvas().Wall()->name, "Hall");
    SharedResourceImageList().reset();
}

TEST_F(MainFrameTest, TheScreenshotShowsTheWallWithTheWindowsItsMessagesOpened)
{
    SharedResourceImageList() = std::make_shared<CResourceImageList>();
    Add(Signal("KOLM_SIGNAL.cam1", "Cam 1", GetSignalTypeByName("VIDEO")), GetResourceRootIdName(RT_SIGNAL));
    AddWall("KOLM_VWALL.hall", "Hall", 2, 3);
    ShowAt(Frame(), 1600, 900);
    // With 2 rows of 3 cells of 1920 x 1080, window 1 covers the top-left cell. Window 2 starts at
    // 1920,1080, the second column of the second row, and is two cells wide.
    for (const auto& [id, rect] : {std::pair{1, WND_RECT{0, 0, 1920, 1080}}, {2, WND_RECT{1920, 1080, 3840, 1080}}}) {
        auto message = std::make_unique<MSG_OPEN_WND>();
        message->code = MESSAGE_OPEN_WINDOW;
        message->wallid = "KOLM_VWALL.hall";
        message->window = std::make_shared<ZOLT_WINDOW>();
        message->window->id = id;
        // The type equals the id, so the colour check below can tell the two windows apart by
        // type.
        message->window->type = id;
        message->window->wndrect = rect;
        SPATH_ROAD road;
        road.src.oid = "KOLM_SIGNAL.cam1";
        road.src.type = RT_SIGNAL;
        message->window->spathroad.push_back(road);
        // The message goes to the frame's sink as a broadcast, the same way a message from the
        // server arrives.
        VMSG_PTR broadcast = std::move(message);
        Frame().Sink().OnBroadcastMessage(broadcast);
    }
    QApplication::processEvents();
    const QImage image = Frame().grab().toImage();
    ASSERT_TRUE(SavePicture(image, "main-window-wall.png", "Main window with a wall"));

    // Both broadcasts must have produced a window on the canvas.
    ASSERT_EQ(Frame().Canvas().Windows().size(), 2u);
    for (const CKOLMWnd* window : Frame().Canvas().Windows()) {
        EXPECT_EQ(window->Signal()->name, "Cam 1");
        // Each window's centre is mapped into frame coordinates, which index the grabbed image
        // directly because it is the frame's size.
        const QPoint body = window->mapTo(&Frame(), window->rect().center());
        // A type 1 window must paint one fill colour and the other type a different one.
        EXPECT_EQ(image.pixelColor(body), window->Record()->type == 1 ? QColor(100, 149, 237) : QColor(255, 127, 80));
    }
    SharedResourceImageList().reset();
}
