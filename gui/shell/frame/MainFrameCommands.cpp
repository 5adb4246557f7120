/*
 * Dispatches the main frame's numeric commands: two send cube power on or off, eight open cube
 * dialogs, and the rest open the login, matrix script, wall and interface dialogs, the About box,
 * or close the window. Every dialog handler reaches the dialogs through AdminDialogs() and does
 * nothing when it answers null. Commands that need a wall take it from canvas_ through
 * CheckedWall, which tells the user when none is set. Closing is queued, so the window closes from
 * the event loop after the command handler has returned.
 */
#include "gui/shell/canvas/CanvasGrid.h"
#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/frame/AboutDlg.h"
#include "gui/shell/frame/MainFrame.h"
#include "gui/shell/seams/CubeCommandPath.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/seams/ShellState.h"

#include <QAction>
#include <QMetaObject>

namespace {

constexpr int kOk = 1;

} // namespace

void CMainFrame::OnCommand(int command)
{
    switch (command) {
    case 32979:
        return SendCubePower("ON");
    case 32980:
        return SendCubePower("OFF");
    case 32981:
    case 32982:
    case 32983:
    case 32984:
    case 32985:
    case 32986:
    case 32988:
    case 32990:
        return RunCubeDialog(command);
    case 32987:
    case 32998:
        return RunAdminLogin();
    case 32991:
        return RunMatrixScriptEditor();
    case 32992:
    case 57600:
        return RunWallConfig();
    case 33006:
        return RunInterfaceSettings();
    case 57664:
        return RunAbout();
    case 57665:
        // Queued so the close runs after OnCommand and its caller have returned, not inside the
        // command's own handling.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    // Ids not listed here are ignored.
    default:
        return;
    }
}

// Returns the canvas's wall or null, and shows the message only on null, so callers just return on
// null without warning again.
std::shared_ptr<WALL_RESOURCE> CMainFrame::CheckedWall()
{
    std::shared_ptr<WALL_RESOURCE> wall = canvas_->Wall();
    if (!wall)
        UserPrompts().ShowMessage(this, "Please configure video wall!");
    return wall;
}

void CMainFrame::RunCubeDialog(int command)
{
    // A missing wall has already been reported by CheckedWall; a missing dialogs factory returns
    // silently.
    const std::shared_ptr<WALL_RESOURCE> wall = CheckedWall();
    IAdminDialogs* dialogs = AdminDialogs();
    if (!wall || !dialogs)
        return;
    // The origin dialog reads the wall only.
    const std::string cubeId = command == 32988 ? std::string()
                                                : CubeAt(*wall, canvas_->SelectedColumn(), canvas_->SelectedRow());
    // Command 32988 gets an empty cube id; the others get the cube at the canvas's selected column
    // and row.
    dialogs->RunCubeDialog(command, this, wall, cubeId);
}

void CMainFrame::SendCubePower(const std::string& value)
{
    // Also leaves the shared command address at this wall with an empty target, so a later
    // SendCubeCommand goes to every cube of the wall until a target is set.
    if (const std::shared_ptr<WALL_RESOURCE> wall = CheckedWall())
        SendCubeCommandToAllCubes(wall->oid, "CubePower", value);
}

void CMainFrame::RunAdminLogin()
{
    if (IAdminDialogs* dialogs = AdminDialogs())
        dialogs->RunAdminLogin(this);
    // A logout inside the dialog disables them again, whatever the dialog ended with.
    EnableAdjustmentCommands(AdminLoggedIn());
}

void CMainFrame::RunWallConfig()
{
    IAdminDialogs* dialogs = AdminDialogs();
    if (!dialogs)
        return;
    // A copy of the pointer: the dialog may replace it with the saved record, and the canvas is
    // not touched unless the dialog ends with OK.
    std::shared_ptr<WALL_RESOURCE> wall = canvas_->Wall();
    // Selection needs a non-null wall even after OK, since the canvas had none to begin with.
    if (dialogs->RunWallConfig(this, wall) == kOk && wall)
        canvas_->SelectWall(wall->oid);
}

void CMainFrame::RunInterfaceSettings()
{
    IAdminDialogs* dialogs = AdminDialogs();
    // Ending the interface settings with OK closes the main frame, queued as in OnCommand.
    if (dialogs && dialogs->RunInterfaceSettings(this) == kOk)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void CMainFrame::RunMatrixScriptEditor()
{
    if (IAdminDialogs* dialogs = AdminDialogs())
        dialogs->RunMatrixScriptEditor(this);
}

void CMainFrame::RunAbout()
{
    // The dialog lives on the stack, so it is destroyed when RunDialog returns.
    CAboutDlg about(this);
    UserPrompts().RunDialog(about);
}
