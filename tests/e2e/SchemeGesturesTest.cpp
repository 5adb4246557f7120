#include "DialogControls.h"
#include "HallScene.h"
#include "OperatorSteps.h"
#include "ProgramRun.h"
#include "StatusWatch.h"
#include "WallSession.h"
#include "XGestures.h"
#include "XServer.h"

#include "gui/shell/frame/MainFrame.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/views/KOLMResourceTreeView.h"
#include "gui/shell/views/ResourceCommands.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using std::chrono::milliseconds;

// The running scheme's scenes reach the panels: frames keep coming.
bool FramesFlow(const PtySerialLine& panels)
{
    return panels.WaitForBytes(panels.ReceivedUpToNow().size() + 4 * 16, milliseconds(10000));
}

// Paused or stopped: the runner finishes the item it had begun, so at most that scene's frame (one serves every
// panel of the wall) may still come; then nothing more.
bool FramesStop(const PtySerialLine& panels)
{
    const size_t before = panels.ReceivedUpToNow().size();
    bool silent = false;
    for (int wait = 0; wait < 10 && !(silent = panels.StaysSilent(milliseconds(300))); ++wait) {
    }
    return silent && panels.Received().size() <= before + 16;
}

// In the running scheme's dialog: "Execute", then ten clicks at a person's speed, each of which pauses or resumes
// the run while the dialog follows the running row, then "Exit".
void PauseAndResumeTenTimesThenExit(QDialog& run, const PtySerialLine& panels)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&run));
    QPushButton& execute = *FindControl<QPushButton>(run, 1);
    QPushButton& exit = *FindControl<QPushButton>(run, 2);
    XClick(execute, execute.rect().center());
    ASSERT_TRUE(WaitUntil([&] { return execute.text() == "Pause"; })) << "Execute did not start the scheme";
    EXPECT_TRUE(FramesFlow(panels));
    for (int click = 1; click <= 10; ++click) {
        SCOPED_TRACE(click);
        const bool pausing = click % 2 == 1;
        XClick(execute, execute.rect().center());
        EXPECT_TRUE(WaitUntil([&] { return execute.text() == (pausing ? "Execute" : "Pause"); }))
            << "the click was lost";
        EXPECT_TRUE(pausing ? FramesStop(panels) : FramesFlow(panels));
    }
    XClick(exit, exit.rect().center());
    EXPECT_TRUE(WaitUntil([&] { return !run.isVisible(); })) << "Exit left the dialog open";
}

// In the scheme's edit dialog: the delay row double-clicked, its delay dialog confirmed with OK as it shows, then
// Save; the dialog closes once the scheme is stored.
void ConfirmTheDelayAsShownThenSave(QDialog& scheme, CModalDriver& driver)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scheme));
    auto* rows = FindControl<QTreeWidget>(scheme, 32800);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->topLevelItemCount(), 2);
    QTreeWidgetItem* delayRow = rows->topLevelItem(1);
    ASSERT_EQ(delayRow->text(2).toStdString(), "1Hour 30Min. ");
    driver.ExpectDialog("241", [](QDialog& delay) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&delay));
        EXPECT_EQ(FindControl<QLineEdit>(delay, 32782)->text().toStdString(), "90");
        EXPECT_EQ(FindControl<QComboBox>(delay, 32794)->currentText().toStdString(), "Min.");
        QPushButton& ok = *FindControl<QPushButton>(delay, 1);
        XClick(ok, ok.rect().center());
    });
    XDoubleClick(*rows->viewport(), rows->visualItemRect(delayRow).center());
    WaitForAnswers(driver);
    EXPECT_EQ(delayRow->text(2).toStdString(), "1Hour 30Min. ");
    QPushButton& save = *FindControl<QPushButton>(scheme, 1);
    XClick(save, save.rect().center());
    EXPECT_TRUE(WaitUntil([&] { return scheme.result() == QDialog::Accepted && !scheme.isVisible(); }))
        << "Save did not store the scheme";
}

// In the running scheme's dialog: "Execute" with the panels' adapter pulled out, then the adapter plugged in again,
// then "Exit". Each scene load tells the status bar what the panels did while the run goes on.
void ExecuteWhileTheAdapterIsOutThenPlugItIn(QDialog& run, CProgramRun& program, const CStatusWatch& status)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&run));
    QPushButton& execute = *FindControl<QPushButton>(run, 1);
    XClick(execute, execute.rect().center());
    EXPECT_TRUE(status.WaitFor("Scene Hall-1 not applied: COM1 cannot be opened or configured"))
        << "the status bar was told \"" << status.Lines().join("\", \"").toStdString() << "\"";
    EXPECT_EQ(execute.text(), "Pause");

    program.Adapter(1).PlugIn();
    EXPECT_TRUE(status.WaitFor("Scene Hall-1 applied: 0 windows"))
        << "the status bar was told \"" << status.Lines().join("\", \"").toStdString() << "\"";
    EXPECT_TRUE(FramesFlow(program.Line(1)));
    QPushButton& exit = *FindControl<QPushButton>(run, 2);
    XClick(exit, exit.rect().center());
    EXPECT_TRUE(WaitUntil([&] { return !run.isVisible(); })) << "Exit left the dialog open";
}

} // namespace

// A scheme of one scene run from the scheme tree while the panels' adapter is pulled out: every load reaches no
// panel and the status bar says that the scene was not applied and why, while the dialog keeps running. Once the
// adapter is plugged in again, the loads reach the panels and the status bar says that the scene was applied.
TEST(SchemeGestures, WithThePanelsAdapterPulledOutARunningSchemeSaysItsSceneWasNotAppliedUntilItIsBack)
{
    RunWithTheHallScene([](CMainFrame& frame, CProgramRun& program, CWallSession& session) {
        AddSchemeWithZeroDelays(frame, session.Driver(), "Tour", {"Hall-1"});
        session.ExpectNothingUnexpected();
        if (testing::Test::HasFailure())
            return;

        program.Adapter(1).PullOut();
        CStatusWatch status(frame);
        session.Driver().ExpectDialog(
            "240", [&](QDialog& run) { ExecuteWhileTheAdapterIsOutThenPlugItIn(run, program, status); });
        CKOLMResourceTreeView& schemes = frame.SchemeTree();
        QTreeWidgetItem* tour = TreeItem(schemes, "Tour");
        ASSERT_TRUE(tour);
        XDoubleClick(*schemes.viewport(), schemes.visualItemRect(tour).center());
        WaitForAnswers(session.Driver());
        EXPECT_TRUE(FramesStop(program.Line(1))) << "the scheme still sends";
        session.ExpectNothingUnexpected();
    });
}

// Two scenes of a 2 x 2 wall of "QK7140" panels, each followed by a delay of 0 s, run in a loop: the panels get a
// "LoadMode" frame about every 5 ms while the dialog selects each running row.
TEST(SchemeGestures, PauseAndExitTakeEveryClickOfAPersonWhileAZeroDelaySchemeRuns)
{
    RunOnOwnXServer([] {
        CProgramRun program({1});
        program.Run([&](CMainFrame& frame) {
            CWallSession session(frame, program);
            session.LogInAndAddSignals({{"HDMI", "HDMI"}});
            ConfigureWall(frame, session.Driver(), {"Hall", "QK7140", "2", "2", "COM1", ""});
            AddScene(frame, session.Driver(), "Hall", 1);
            AddScene(frame, session.Driver(), "Hall", 2);
            AddSchemeWithZeroDelays(frame, session.Driver(), "Tour", {"Hall-1", "Hall-2"});
            session.ExpectNothingUnexpected();
            if (testing::Test::HasFailure())
                return;

            const PtySerialLine& panels = program.Line(1);
            session.Driver().ExpectDialog("240", [&](QDialog& run) { PauseAndResumeTenTimesThenExit(run, panels); });
            CKOLMResourceTreeView& schemes = frame.SchemeTree();
            QTreeWidgetItem* tour = TreeItem(schemes, "Tour");
            ASSERT_TRUE(tour);
            XDoubleClick(*schemes.viewport(), schemes.visualItemRect(tour).center());
            WaitForAnswers(session.Driver());
            EXPECT_TRUE(FramesStop(panels)) << "the scheme still sends";
            session.ExpectNothingUnexpected();
        });
    });
}

// A scheme of a scene and a delay of 90 "Min.", edited from the scheme tree's context menu: the delay row opened with
// a double click, its delay dialog confirmed with OK and the scheme saved, each through the X server. The stored
// delay is still 90 minutes.
TEST(SchemeGestures, ADelayOfNinetyMinutesOpenedAndConfirmedStaysNinetyMinutes)
{
    RunWithTheHallScene([](CMainFrame& frame, CProgramRun&, CWallSession& session) {
        AddScheme(frame, session.Driver(), "Tour", {"Hall-1"}, "90", "Min.");
        session.ExpectNothingUnexpected();
        const std::string storedDelays = "SELECT MILLISECONDS FROM SCHEME_EVENT WHERE TYPE = 'Delay'";
        ASSERT_EQ(session.Column(storedDelays), std::vector<std::string>{"5400000"});

        CKOLMResourceTreeView& schemes = frame.SchemeTree();
        QTreeWidgetItem* tour = TreeItem(schemes, "Tour");
        ASSERT_TRUE(tour);
        ExpectMenuClickThroughX(session.Driver(), ID_RESOURCE_MODIFY);
        session.Driver().ExpectDialog(
            "240", [&](QDialog& scheme) { ConfirmTheDelayAsShownThenSave(scheme, session.Driver()); });
        XClick(*schemes.viewport(), schemes.visualItemRect(tour).center(), 3);
        WaitForAnswers(session.Driver());
        session.ExpectNothingUnexpected();
        EXPECT_EQ(session.Column(storedDelays), std::vector<std::string>{"5400000"});
    });
}
