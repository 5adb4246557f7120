#include "DialogControls.h"
#include "HallScene.h"
#include "LcdPanelFrames.h"
#include "LineWatch.h"
#include "MatrixInstallation.h"
#include "OperatorSteps.h"
#include "OwnWorkFolder.h"
#include "ProgramRun.h"
#include "StatusWatch.h"
#include "XGestures.h"
#include "XServer.h"

#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/frame/MainFrame.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/KOLMResourceListView.h"
#include "gui/shell/views/KOLMResourceTreeView.h"
#include "gui/shell/views/KOLMSignalView.h"
#include "gui/shell/views/ResourceCommands.h"
#include "model/records/SceneRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using FRAMES = std::vector<std::vector<uint8_t>>;
using testing::IsEmpty;

constexpr int kRow = 0;
constexpr int kColumn = 1;
constexpr int kSceneNumber = 3;
const QString kSceneName = "Meeting";
const QString kScene = "Meeting-3";

class SceneInstallation : public CMatrixInstallation {
public:
    SceneInstallation(CMainFrame& frame, CProgramRun& program) : CMatrixInstallation(frame, program, 2) {}

    // Drops the signal on the panel 01-02: the window opens there, M1 switched and the panel asked for it, with the
    // signal origin of Config.INI (1 when it names none) that the canvas told the panels as it bound the wall.
    int OpenTheWindow()
    {
        const CLineWatch panels(Line(1));
        const CLineWatch matrix(Line(2));
        const int id = DropOnCube("HDMI", kRow, kColumn);
        if (id < 0)
            return id;
        roads_ = ExpectOnTheWall(id, kRow, kColumn);
        EXPECT_EQ(matrix.Bytes(), SwitchBytes(kRow, kColumn));
        EXPECT_EQ(panels.Frames(), FRAMES{LcdWindowFrame({kRow, kColumn, 1, 1}, 2, 2)});
        return id;
    }

    // A new scene of the wall with its window, number 3: the panels store their state under it; the scene holds
    // the window with its place and its signal.
    void SaveTheScene()
    {
        const CLineWatch panels(Line(1));
        const CLineWatch matrix(Line(2));
        AddScene(Frame(), Driver(), kSceneName, kSceneNumber);
        ExpectNothingUnexpected();
        EXPECT_EQ(panels.Frames(), FRAMES{LcdSaveSceneFrame(kSceneNumber)});
        EXPECT_THAT(matrix.Bytes(), IsEmpty());

        const std::vector<std::string> oid = Column("SELECT OID FROM KOLM_SCENE WHERE NAME = 'Meeting-3'");
        ASSERT_EQ(oid.size(), 1u);
        const auto scene =
            std::dynamic_pointer_cast<MODE_RESOURCE>(ResourceMgr().GetResource(RT_SCENE, oid.front(), true));
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->wallid, WallId());
        ASSERT_EQ(scene->window.size(), 1u);
        const MODE_WINDOW& window = scene->window.front();
        EXPECT_EQ(window.type, WT_LSP);
        EXPECT_TRUE(SameRect(window.wndrect, kColumn * kPanelWidth, kRow * kPanelHeight, kPanelWidth, kPanelHeight));
        ASSERT_FALSE(window.spathroad.empty());
        EXPECT_EQ(window.spathroad.front().src.oid, SignalId());
    }

    // "Close all windows": the window goes and its road is free; M1 keeps its switch (a matrix is switched on a
    // release only when its model asks for it) and the panels get nothing (they have no close command).
    void CloseAllWindows()
    {
        const CLineWatch panels(Line(1));
        const CLineWatch matrix(Line(2));
        CloseAll(roads_);
        EXPECT_THAT(OccupiedOutputs(), IsEmpty());
        EXPECT_THAT(matrix.Bytes(), IsEmpty());
        EXPECT_THAT(panels.Frames(), IsEmpty());
    }

    // A double click on the scene: the panels show what they stored under its number. The wall engine opens no
    // window for it, so the canvas and the matrix stay as they are.
    void RecallTheScene()
    {
        const CLineWatch panels(Line(1));
        const CLineWatch matrix(Line(2));
        const size_t windows = Canvas().Windows().size();
        ActivateScene(Frame(), kScene);
        ExpectNothingUnexpected();
        EXPECT_EQ(panels.Frames(), FRAMES{LcdLoadSceneFrame(kSceneNumber)});
        EXPECT_THAT(matrix.Bytes(), IsEmpty());
        EXPECT_EQ(Canvas().Windows().size(), windows);
        EXPECT_EQ(WallWindowCount(WallId()), windows);
    }

    // What the run before stored shows in the next run: the wall on the canvas, the signal in its group, the
    // scene and the matrix.
    void ExpectTheStoredInstallation()
    {
        EXPECT_TRUE(WaitUntil([&] { return Canvas().Wall() != nullptr; })) << "the canvas shows no wall";
        if (const std::shared_ptr<WALL_RESOURCE>& wall = Canvas().Wall()) {
            EXPECT_EQ(wall->name, "Hall");
            EXPECT_EQ(wall->row, 2);
            EXPECT_EQ(wall->column, 2);
        }
        ClickTreeItem(Frame().SignalView().Tree(), "Inputs");
        EXPECT_TRUE(ListItem(Frame().SignalView().List(), "HDMI")) << "the signal list shows no HDMI";
        EXPECT_TRUE(TreeItem(Frame().SceneTree(), kScene)) << "the scene tree shows no " << kScene.toStdString();
        EXPECT_TRUE(ListItem(Frame().MatrixList(), "M1")) << "the matrix list shows no M1";
        ExpectNothingUnexpected();
    }

private:
    std::list<SPATH_ROAD> roads_;
};

// A double click on the scene in the scene tree, through the X server.
void RecallThroughX(CMainFrame& frame, const QString& scene)
{
    CKOLMResourceTreeView& tree = frame.SceneTree();
    QTreeWidgetItem* item = TreeItem(tree, scene);
    ASSERT_TRUE(item) << "the scene tree shows no " << scene.toStdString();
    tree.scrollToItem(item);
    XDoubleClick(*tree.viewport(), tree.visualItemRect(item).center());
}

// The scene tree's "add" command through the X server (its tab clicked, a right click on the tree, the command
// clicked in its menu); the scene dialog that opens is answered with the steps.
void AddSceneThroughX(CMainFrame& frame, CModalDriver& driver, const std::function<void(QDialog& scene)>& steps)
{
    QTabWidget& tabs = frame.UpperTabs();
    const int index = tabs.indexOf(&frame.SceneTree());
    XClick(*tabs.tabBar(), tabs.tabBar()->tabRect(index).center());
    ASSERT_EQ(tabs.currentIndex(), index) << "the scene tab did not show";
    ExpectMenuClickThroughX(driver, ID_RESOURCE_ADD);
    driver.ExpectDialog("224", [&steps](QDialog& scene) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene));
        steps(scene);
    });
    XClick(*frame.SceneTree().viewport(), QPoint(5, 5), 3);
    WaitForAnswers(driver);
}

// The signal dragged from the signal list onto the cube, through the X server.
void DropThroughX(CMainFrame& frame, const QString& signal, int row, int column)
{
    CKOLMResourceListView& list = frame.SignalView().List();
    QListWidgetItem* item = ListItem(list, signal);
    ASSERT_TRUE(item) << "the signal list shows no " << signal.toStdString();
    XDrag(*list.viewport(), list.visualItemRect(item).center(), frame.Canvas(),
        CubeCentre(frame.Canvas(), row, column));
}

} // namespace

TEST(Scenes, ASceneOfTheOpenWindowIsRecalledOnThePanelsAndTheNextRunHasTheWholeInstallation)
{
    RunInOwnWorkFolder(2, [](int run) {
        CProgramRun program({1, 2});
        program.Run([&](CMainFrame& frame) {
            SceneInstallation installation(frame, program);
            if (run == 1) {
                installation.SetUp();
                if (testing::Test::HasFailure() || installation.OpenTheWindow() < 0)
                    return;
                installation.SaveTheScene();
                installation.CloseAllWindows();
                installation.RecallTheScene();
                return;
            }
            installation.ExpectTheStoredInstallation();
            installation.RecallTheScene();
            // The stored feeds still go through M1.
            installation.OpenTheWindow();
        });
    });
}

// The panels' adapter is pulled out while the program runs. A recall of the scene then reaches no panel, and the
// status bar says that it was not applied and why: the first command finds the line gone as it writes, the next
// cannot open the port. A signal dropped on a panel opens no window, and the status bar names the port. Once an
// adapter is plugged in again, the next recall reaches the panels on it.
TEST(Scenes, WithThePanelsAdapterPulledOutARecallIsNotAppliedAndTheStatusBarNamesThePort)
{
    RunOnOwnXServer([] {
        CProgramRun program({1});
        program.Run([&](CMainFrame& frame) {
            CWallSession session(frame, program);
            session.LogInAndAddSignals({{"HDMI", "HDMI"}});
            ConfigureWall(frame, session.Driver(), {"Hall", "QK7140", "2", "2", "COM1", ""});
            AddScene(frame, session.Driver(), "Hall", 1);
            session.ExpectNothingUnexpected();
            if (testing::Test::HasFailure())
                return;

            program.Adapter(1).PullOut();
            CStatusWatch status(frame);
            for (const char* line : {"Scene Hall-1 not applied: the command did not go out on COM1",
                     "Scene Hall-1 not applied: COM1 cannot be opened or configured"}) {
                RecallThroughX(frame, "Hall-1");
                EXPECT_TRUE(status.WaitFor(line)) << "the status bar was told \""
                                                  << status.Lines().join("\", \"").toStdString() << "\"";
            }
            DropThroughX(frame, "HDMI", 0, 1);
            EXPECT_TRUE(status.WaitFor("Window could not be opened: HDMI (COM1 cannot be opened or configured)"))
                << "the status bar was told \"" << status.Lines().join("\", \"").toStdString() << "\"";
            EXPECT_EQ(WallWindowCount(session.WallId()), 0u);
            EXPECT_THAT(session.Canvas().Windows(), IsEmpty());
            session.ExpectNothingUnexpected();

            program.Adapter(1).PlugIn();
            const CLineWatch panels(program.Line(1));
            RecallThroughX(frame, "Hall-1");
            EXPECT_TRUE(status.WaitFor("Scene Hall-1 applied: 0 windows"));
            EXPECT_EQ(panels.Frames(), FRAMES{LcdLoadSceneFrame(1)});
            session.ExpectNothingUnexpected();
        });
    });
}

// A scene saved while the panels' adapter is pulled out: Save, clicked through the X server, is refused with a
// message that says the cubes did not store it and why (first the line found gone as the command is written, then
// the port that cannot be opened), the dialog stays open and no scene is stored. Once an adapter is plugged in
// again, the same Save stores the scene in the panels and in the database, and its recall reaches the panels.
TEST(Scenes, WithThePanelsAdapterPulledOutASaveStoresNothingAndSaysWhyAndOnceItIsBackTheSameSaveStoresTheScene)
{
    RunOnOwnXServer([] {
        CProgramRun program({1});
        program.Run([&](CMainFrame& frame) {
            CWallSession session(frame, program);
            session.LogInAndAddSignals({});
            ConfigureWall(frame, session.Driver(), {"Hall", "QK7140", "2", "2", "COM1", ""});
            session.ExpectNothingUnexpected();
            if (testing::Test::HasFailure())
                return;
            const std::string storedScenes = "SELECT NAME FROM KOLM_SCENE WHERE NAME = 'Hall-1'";

            program.Adapter(1).PullOut();
            CStatusWatch status(frame);
            AddSceneThroughX(frame, session.Driver(), [&](QDialog& scene) {
                TypeInto(scene, 32793, "Hall");
                ChooseItem(scene, 1086, "1");
                QPushButton& save = *FindControl<QPushButton>(scene, 1);
                const char* reasons[] = {"the command did not go out on COM1", "COM1 cannot be opened or configured"};
                for (const char* reason : reasons) {
                    session.Driver().ExpectMessage(QString("The cubes did not store scene Hall-1: %1. Nothing was "
                                                           "saved; save again once the cubes can be reached.")
                                                       .arg(reason));
                    XClick(save, save.rect().center());
                    EXPECT_TRUE(WaitUntil([&] { return session.Driver().AllAnswered(); }))
                        << "Save said nothing of " << reason;
                    EXPECT_TRUE(scene.isVisible());
                    EXPECT_THAT(session.Column(storedScenes), IsEmpty());
                }

                program.Adapter(1).PlugIn();
                const CLineWatch panels(program.Line(1));
                XClick(save, save.rect().center());
                EXPECT_TRUE(status.WaitFor("Scene Hall-1 saved"))
                    << "the status bar was told \"" << status.Lines().join("\", \"").toStdString() << "\"";
                EXPECT_EQ(panels.Frames(), FRAMES{LcdSaveSceneFrame(1)});
                EXPECT_EQ(scene.result(), QDialog::Accepted);
            });
            EXPECT_EQ(session.Column(storedScenes), std::vector<std::string>{"Hall-1"});
            EXPECT_TRUE(WaitUntil([&] { return TreeItem(frame.SceneTree(), "Hall-1") != nullptr; }))
                << "the scene tree shows no Hall-1";
            session.ExpectNothingUnexpected();

            const CLineWatch panels(program.Line(1));
            RecallThroughX(frame, "Hall-1");
            EXPECT_TRUE(status.WaitFor("Scene Hall-1 applied: 0 windows"))
                << "the status bar was told \"" << status.Lines().join("\", \"").toStdString() << "\"";
            EXPECT_EQ(panels.Frames(), FRAMES{LcdLoadSceneFrame(1)});
            session.ExpectNothingUnexpected();
        });
    });
}

// A second scene saved through the X server under the name and SN of a stored one: the panels store it under the
// SN, in place of what the stored scene had there, and the database refuses its record as the name is taken. The
// message says both; the dialog stays open, and the stored scene keeps its record.
TEST(Scenes, ASceneSavedUnderATakenNameSaysThePanelsHoldItButItsRecordWasNotSaved)
{
    RunWithTheHallScene([](CMainFrame& frame, CProgramRun& program, CWallSession& session) {
        const std::string storedScenes = "SELECT OID || ' ' || NAME FROM KOLM_SCENE";
        const std::vector<std::string> stored = session.Column(storedScenes);
        ASSERT_EQ(stored.size(), 1u);

        const CLineWatch panels(program.Line(1));
        AddSceneThroughX(frame, session.Driver(), [&](QDialog& scene) {
            TypeInto(scene, 32793, "Hall");
            ChooseItem(scene, 1086, "1");
            session.Driver().ExpectMessage(
                "The cubes stored scene Hall-1 under SN 1, but its record was not saved: its name is taken.");
            QPushButton& save = *FindControl<QPushButton>(scene, 1);
            XClick(save, save.rect().center());
            EXPECT_TRUE(WaitUntil([&] { return session.Driver().AllAnswered(); })) << "Save said nothing";
            EXPECT_TRUE(scene.isVisible());
            QPushButton& cancel = *FindControl<QPushButton>(scene, 2);
            XClick(cancel, cancel.rect().center());
            EXPECT_TRUE(WaitUntil([&] { return !scene.isVisible(); })) << "Cancel left the dialog open";
        });
        EXPECT_EQ(panels.Frames(), FRAMES{LcdSaveSceneFrame(1)});
        EXPECT_EQ(session.Column(storedScenes), stored);
        session.ExpectNothingUnexpected();
    });
}
