/*
 * Drives the main frame's commands, toolbar, menu and key bindings and checks what the GUI seams
 * record: dialogs opened with their owner, wall and cube, prompt messages shown, and cube calls
 * made. Commands are reached either by triggering the frame's QAction for a numeric id or by
 * calling OnCommand with it. The adjustment commands follow the administrator login state, which
 * tests set directly through SetAdminLoggedIn or from inside the login dialog through the dialogs
 * seam's whileOpen hook. Walls are added with AddWall, and the canvas binds the first one by name,
 * which gives the cube commands their wall.
 */
#include "MainFrameFixture.h"

#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/frame/ToolbarIcons.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/ShellState.h"
#include "platform/Version.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Commands that start disabled and are enabled only while an administrator is logged in.
const std::vector<int> kAdjustmentCommands{32984, 32982, 32986, 32983, 32981, 32985};
// Commands that are enabled from the start, without any login.
const std::vector<int> kAlwaysEnabled{32988, 32990, 32992, 32987, 32979, 32980};

QImage DisabledImage(const QAction& action)
{
    // Renders the icon in its disabled mode at 48 x 48 and converts it to ARGB32, so it can be
    // compared pixel for pixel with a toolbar image.
    return action.icon().pixmap(48, 48, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool ShowsDisabledIcon(CMainFrame& frame, int command, int disabledIcon)
{
    QAction* action = frame.Command(command);
    QWidget* button = frame.ToolBar().widgetForAction(action);
    // True only when the toolbar has a button for the command, that button is disabled, and the
    // action's disabled rendering equals the given toolbar icon exactly.
    return button && !button->isEnabled()
        && DisabledImage(*action) == ToolbarIcon(disabledIcon).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST_F(MainFrameTest, StartsWithTheAdjustmentCommandsDisabledAndTheirButtonsShowingTheDisabledIcons)
{
    for (int command : kAdjustmentCommands)
        EXPECT_FALSE(Frame().Command(command)->isEnabled()) << command;
    for (int command : kAlwaysEnabled)
        EXPECT_TRUE(Frame().Command(command)->isEnabled()) << command;
    // Checked for the first and the last of the adjustment commands.
    EXPECT_TRUE(ShowsDisabledIcon(Frame(), 32984, 294));
    EXPECT_TRUE(ShowsDisabledIcon(Frame(), 32985, 299));
}

TEST_F(MainFrameTest, ToolBarHoldsElevenButtonsWithTheirLabelsTooltipsAndSize)
{
    const QList<QAction*> actions = Frame().ToolBar().actions();
    ASSERT_EQ(actions.size(), 11);
    EXPECT_EQ(actions[0]->text(), "Admin");
    EXPECT_EQ(actions[0]->toolTip(), "Administrator");
    // Label and tooltip differ for this button, so both are checked.
    EXPECT_EQ(actions[8]->text(), "Original Select");
    EXPECT_EQ(actions[8]->toolTip(), "Origin Select");
    EXPECT_EQ(CommandId(*actions[10]), 32980);
    auto* button = qobject_cast<QToolButton*>(Frame().ToolBar().widgetForAction(actions[1]));
    ASSERT_TRUE(button);
    // Buttons are 80 x 80, with the text under the icon.
    EXPECT_EQ(button->size(), QSize(80, 80));
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

TEST_F(MainFrameTest, LoginEnablesTheAdjustmentCommandsExactlyWhenAnAdministratorIsLoggedIn)
{
    struct CASE {
        const char* name;
        bool loggedInBefore;
        // Empty when the dialog is cancelled and leaves the login state as it was.
        std::optional<bool> loginSets;
        bool enabled;
    };
    const CASE cases[] = {
        {"logged in", false, true, true},
        {"logged out inside the dialog", true, false, false},
        {"cancelled", false, std::nullopt, false},
    };
    for (const CASE& c : cases) {
        SetAdminLoggedIn(c.loggedInBefore);
        // whileOpen runs while the dialog is open, so the login state changes as if from inside
        // the dialog; c is captured by reference and outlives the trigger below.
        seams.dialogs->whileOpen = [&c](const OPENED_DIALOG&) {
            if (c.loginSets)
                SetAdminLoggedIn(*c.loginSets);
        };
        // Opens the AdminLogin dialog; afterwards every adjustment command has to match the state
        // the dialog left.
        Frame().Command(32987)->trigger();
        for (int command : kAdjustmentCommands)
            EXPECT_EQ(Frame().Command(command)->isEnabled(), c.enabled) << c.name << " " << command;
    }
    // One dialog per case; the first is checked to be the login dialog owned by the frame.
    EXPECT_EQ(seams.dialogs->opened.size(), 3u);
    EXPECT_EQ(seams.dialogs->opened[0].name, "AdminLogin");
    EXPECT_EQ(seams.dialogs->opened[0].owner, &Frame());
}

TEST_F(MainFrameTest, WithoutAWallPowerAndOriginSelectOnlyAskForAWall)
{
    // With no wall added, each of these commands shows one prompt owned by the frame and does
    // nothing else.
    for (int command : {32979, 32988, 32990}) {
        seams.prompts->messages.clear();
        Frame().OnCommand(command);
        ASSERT_EQ(seams.prompts->messages.size(), 1u) << command;
        EXPECT_EQ(seams.prompts->messages[0], "Please configure video wall!");
        EXPECT_EQ(seams.prompts->messageOwners[0], &Frame());
    }
    EXPECT_TRUE(seams.cubes->Calls().empty());
    EXPECT_TRUE(seams.dialogs->opened.empty());
}

TEST_F(MainFrameTest, PowerGoesToEveryCubeOfTheCanvasWallWhateverCubeIsSelected)
{
    const auto hall = AddWall("KOLM_VWALL.hall", "Hall", 2, 3);
    // A cube is selected to show that the power commands ignore the selection.
    Frame().Canvas().SelectCube(1, 0);

    // These two commands switch cube power on and then off; each call carries an empty cube id, so
    // it is sent to the whole wall.
    Frame().Command(32979)->trigger();
    Frame().Command(32980)->trigger();

    // The canvas told the cubes the signal origin as it bound the wall.
    EXPECT_EQ(seams.cubes->Calls(), (std::vector<RECORDED_CUBE_CALL>{{hall->oid, "", {{"SignalOrigin", "1"}}},
                                        {hall->oid, "", {{"CubePower", "ON"}}},
                                        {hall->oid, "", {{"CubePower", "OFF"}}}}));
    EXPECT_TRUE(seams.prompts->messages.empty());
}

TEST_F(MainFrameTest, CubeDialogsStartAtTheSelectedCubeWhenTheWallListsIt)
{
    struct CASE {
        int command;
        int column;
        int row;
        std::string cubeId;
    };
    // Column and row -1 mean no cube is selected; both that and a cell the wall does not list give
    // an empty cube id.
    const CASE cases[] = {
        {32990, 1, 0, CubeId("Hall", 1, 0)},
        {32981, 2, 1, CubeId("Hall", 2, 1)},
        {32990, -1, -1, ""},
        // The wall's list names no cube there.
        {32990, 5, 0, ""},
        // The origin dialog takes the wall only.
        {32988, 1, 0, ""},
    };
    const auto hall = AddWall("KOLM_VWALL.hall", "Hall", 2, 3);
    for (const CASE& c : cases) {
        seams.dialogs->opened.clear();
        // SelectCube is called in every case, so the selection left by the previous case never
        // carries over.
        Frame().Canvas().SelectCube(c.column, c.row);
        Frame().OnCommand(c.command);
        ASSERT_EQ(seams.dialogs->opened.size(), 1u) << c.command;
        EXPECT_EQ(seams.dialogs->opened[0].command, c.command);
        EXPECT_EQ(seams.dialogs->opened[0].cubeId, c.cubeId) << c.command << " " << c.column << "," << c.row;
        ASSERT_TRUE(seams.dialogs->opened[0].wall);
        EXPECT_EQ(seams.dialogs->opened[0].wall->oid, hall->oid);
    }
}

TEST_F(MainFrameTest, CanvasBindsTheFirstWallByName)
{
    AddWall("KOLM_VWALL.b", "B-Wall", 1, 1);
    // Added out of name order, so binding the first wall added would pick B-Wall instead.
    AddWall("KOLM_VWALL.a", "A-Wall", 1, 1);

    ASSERT_TRUE(Frame().Canvas().Wall());
    EXPECT_EQ(Frame().Canvas().Wall()->name, "A-Wall");
    // Binding a wall selects no cube, so column and row are -1.
    EXPECT_EQ(Frame().Canvas().SelectedColumn(), -1);
    EXPECT_EQ(Frame().Canvas().SelectedRow(), -1);
}

TEST_F(MainFrameTest, WallSettingRebindsTheCanvasOnlyToASavedWallThatTheWallsHold)
{
    const auto first = AddWall("KOLM_VWALL.a", "A-Wall", 1, 1);
    auto saved = std::make_shared<WALL_RESOURCE>();
    saved->oid = "KOLM_VWALL.new";
    // The wall that the wall dialog reports as saved when it is accepted.
    seams.dialogs->savedWall = saved;

    // Cancelled, then saved but not yet held by the walls: the first wall stays.
    Frame().OnCommand(32992);
    // From here on every dialog ends as accepted.
    seams.dialogs->result = 1;
    Frame().OnCommand(57600);
    EXPECT_EQ(Frame().Canvas().Wall()->oid, first->oid);

    // Once the walls hold the saved oid, an accepted wall setting rebinds the canvas to that very
    // object.
    seams.walls->walls[saved->oid] = saved;
    Frame().OnCommand(32992);
    EXPECT_EQ(Frame().Canvas().Wall(), saved);
    // Three dialogs opened: the cancelled wall setting, the one opened by command 57600, and the
    // accepted wall setting.
    ASSERT_EQ(seams.dialogs->opened.size(), 3u);
    EXPECT_EQ(seams.dialogs->opened[0].name, "WallConfig");
    EXPECT_EQ(seams.dialogs->opened[0].wall->oid, first->oid);
}

TEST_F(MainFrameTest, WallSettingOpensWithoutAWall)
{
    Frame().OnCommand(32992);
    ASSERT_EQ(seams.dialogs->opened.size(), 1u);
    // Without a wall the dialog still opens, with a null wall and no prompt, unlike the cube
    // commands.
    EXPECT_EQ(seams.dialogs->opened[0].wall, nullptr);
    EXPECT_TRUE(seams.prompts->messages.empty());
}

TEST_F(MainFrameTest, CtrlNOpensTheWallConfigurationAndNoOtherKeyIsBound)
{
    const auto hall = AddWall("KOLM_VWALL.hall", "Hall", 2, 3);
    Frame().show();
    // Shown and made the active window so that the key clicks reach the frame's shortcuts.
    QApplication::setActiveWindow(&Frame());

    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);
    // Ctrl+O and Ctrl+S open nothing.
    EXPECT_TRUE(seams.dialogs->opened.empty());

    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(seams.dialogs->opened.size(), 1u);
    EXPECT_EQ(seams.dialogs->opened[0].name, "WallConfig");
    EXPECT_EQ(seams.dialogs->opened[0].wall->oid, hall->oid);
}

TEST_F(MainFrameTest, TheDialogsNoButtonReachesAreInTheSystemMenu)
{
    QStringList items;
    // Lists the first menu of the bar; its empty texts are separators.
    for (const QAction* action : Frame().menuBar()->actions()[0]->menu()->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{"Administrator", "", "Wall Setting", "Interface Settings", "Matrix Script",
                         "Irregular Splicing", "", "Exit"}));

    // Each dialog ends as accepted.
    seams.dialogs->result = 1;
    Frame().Command(32991)->trigger();
    SetAdminLoggedIn(true);
    // Logged in first; this command opens the AdminLogin dialog, the second dialog recorded.
    Frame().Command(32998)->trigger();
    // Irregular splicing is a cube dialog: without a wall it asks for one.
    Frame().Command(32986)->trigger();
    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Please configure video wall!"});
    Frame().Command(33006)->trigger();
    // The shutdown has not happened yet; it runs only once the posted events are processed.
    EXPECT_EQ(shutdowns, 0);
    QCoreApplication::sendPostedEvents();

    ASSERT_EQ(seams.dialogs->opened.size(), 3u);
    EXPECT_EQ(seams.dialogs->opened[0].name, "MatrixScriptEditor");
    EXPECT_EQ(seams.dialogs->opened[1].name, "AdminLogin");
    EXPECT_EQ(seams.dialogs->opened[2].name, "InterfaceSettings");
    // The interface settings ended with OK: the frame closed and shut the server down.
    EXPECT_EQ(shutdowns, 1);
}

TEST_F(MainFrameTest, InterfaceSettingsEndingWithOkCloseTheFrameAndEndTheMessageLoopWithCodeOne)
{
    seams.dialogs->result = 1;
    Frame().show();
    // A zero timer triggers the command from inside exec() below, so the frame has a running loop
    // to end.
    QTimer::singleShot(0, &Frame(), [this] { Frame().Command(33006)->trigger(); });
    // Ends a message loop that the frame failed to end, instead of waiting for ever.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    // Ten seconds before the guard ends the loop itself.
    guard.start(10000);

    // exec() returns the code the frame ended the loop with; 99 would mean the guard fired
    // instead.
    EXPECT_EQ(QCoreApplication::exec(), 1);
    EXPECT_EQ(shutdowns, 1);
    EXPECT_FALSE(Frame().isVisible());
    ASSERT_EQ(seams.dialogs->opened.size(), 1u);
    EXPECT_EQ(seams.dialogs->opened[0].name, "InterfaceSettings");
    EXPECT_EQ(seams.dialogs->opened[0].owner, &Frame());
}

TEST_F(MainFrameTest, AboutShowsTheVersionInBoxHundred)
{
    QString text;
    seams.prompts->inspectDialog = [&text](QDialog& dialog) {
        // inspectDialog is handed the About dialog, and the label with id 65535 holds the text
        // that must contain the version.
        text = FindControl<QLabel>(dialog, 65535)->text();
    };
    Frame().Command(57664)->trigger();

    // The prompts seam records the About dialog under the name "100".
    EXPECT_EQ(seams.prompts->dialogs, std::vector<QString>{"100"});
    EXPECT_TRUE(text.contains(FileVersion())) << text.toStdString();
}
