/*
 * Builds the main frame's menu and toolbar from command ids. AddCommand registers each action in
 * commands_ by id and routes its trigger to OnCommand, so menu items and toolbar buttons share one
 * dispatch. Command looks an id up and answers null when it is absent. BuildToolBar ends by
 * disabling the adjustment commands, so every one of them must be registered before then.
 */
#include "gui/shell/ControlIds.h"
#include "gui/shell/MainFrame.h"
#include "gui/shell/ToolbarIcons.h"

#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <array>

namespace {

constexpr int kButtonSize = 80;
constexpr int kIconSize = 48;

struct TOOLBAR_BUTTON {
    int command;
    const char* label;
    const char* tooltip;
    int normalIcon;
    int disabledIcon;
};

constexpr std::array<TOOLBAR_BUTTON, 11> kToolBar{{
    {32987, "Admin", "Administrator", 280, 292},
    {32992, "Wall Setting", "Wall Setting", 291, 304},
    {32990, "Addr Setting", "Addr Setting", 279, 293},
    {32984, "Edge Fusion", "Edge Fusion", 281, 294},
    {32981, "Param Setting", "Param Setting", 284, 295},
    {32982, "Function Setting", "Function Setting", 283, 296},
    {32983, "Color Correction", "Color Correction", 282, 298},
    {32985, "Telecontroller", "Telecontroller", 288, 299},
    {32988, "Original Select", "Origin Select", 285, 300},
    {32979, "PowerOn", "PowerOn", 287, 302},
    {32980, "PowerOff", "PowerOff", 286, 303},
}};

// Enabled only while an administrator is logged in.
constexpr std::array<int, 6> kAdjustmentCommands{32984, 32982, 32986, 32983, 32981, 32985};

} // namespace

QAction* CMainFrame::AddCommand(int command, const QString& text)
{
    QAction* action = MakeCommand(command, text, this);
    connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
    addAction(action);
    // A second AddCommand with the same id replaces the map entry, while the earlier action stays
    // added to the frame.
    commands_[command] = action;
    return action;
}

QAction* CMainFrame::Command(int command) const
{
    const auto found = commands_.find(command);
    return found == commands_.end() ? nullptr : found->second;
}

void CMainFrame::BuildMenu()
{
    menuBar()->setObjectName("128");
    QMenu* system = menuBar()->addMenu("System");
    system->addAction(AddCommand(32998, "Administrator"));
    system->addSeparator();
    QAction* wallSetting = AddCommand(57600, "Wall Setting");
    wallSetting->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    system->addAction(wallSetting);
    // Dialogs that no button reaches.
    system->addAction(AddCommand(33006, "Interface Settings"));
    system->addAction(AddCommand(32991, "Matrix Script"));
    // 32986 is one of the adjustment commands but has no toolbar button. It is registered only
    // here, so BuildMenu must run before BuildToolBar, or at() in EnableAdjustmentCommands throws
    // std::out_of_range.
    system->addAction(AddCommand(32986, "Irregular Splicing"));
    system->addSeparator();
    system->addAction(AddCommand(57665, "Exit"));
    QMenu* help = menuBar()->addMenu("Help");
    help->addAction(AddCommand(57664, "&About"));
}

void CMainFrame::BuildToolBar()
{
    toolBar_ = addToolBar("Toolbar");
    toolBar_->setObjectName("261");
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(kIconSize, kIconSize));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const TOOLBAR_BUTTON& button : kToolBar) {
        QAction* action = AddCommand(button.command, button.label);
        QIcon icon(ToolbarIcon(button.normalIcon));
        // The disabled image is added for QIcon::Disabled, so a disabled button shows its own
        // image instead of a greyed copy of the normal one.
        icon.addPixmap(ToolbarIcon(button.disabledIcon), QIcon::Disabled);
        action->setIcon(icon);
        action->setToolTip(button.tooltip);
        toolBar_->addAction(action);
        // The button widget exists once the action is added. Fixing it at 80 by 80 pixels gives
        // every button the same size whatever its label's length.
        toolBar_->widgetForAction(action)->setFixedSize(kButtonSize, kButtonSize);
    }
    EnableAdjustmentCommands(false);
}

// Uses at(), so each listed id must already have been registered through AddCommand.
void CMainFrame::EnableAdjustmentCommands(bool enabled)
{
    for (int command : kAdjustmentCommands)
        commands_.at(command)->setEnabled(enabled);
}
