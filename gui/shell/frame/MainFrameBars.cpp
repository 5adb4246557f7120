/*
 * Builds the frame's menu and its eleven-button toolbar from a fixed table, and registers every
 * command as an action of the frame in commands_. All toolbar buttons get one size and a shared
 * caption style. The adjustment commands start disabled.
 */
#include "gui/shell/frame/MainFrame.h"
#include "gui/shell/frame/ToolbarCaptionStyle.h"
#include "gui/shell/frame/ToolbarIcons.h"
#include "gui/shell/seams/ControlIds.h"

#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <array>

namespace {

constexpr int kButtonSize = 80;

// One toolbar entry: its command id, the action text, the caption, the tooltip, and the toolbar
// icon ids for the enabled and disabled look.
struct TOOLBAR_BUTTON {
    int command;
    const char* label;
    // The label as the button shows it, in lines that fit the button's width.
    const char* caption;
    const char* tooltip;
    int normalIcon;
    int disabledIcon;
};

constexpr std::array<TOOLBAR_BUTTON, 11> kToolBar{{
    {32987, "Admin", "Admin", "Administrator", 280, 292},
    {32992, "Wall Setting", "Wall\nSetting", "Wall Setting", 291, 304},
    {32990, "Addr Setting", "Addr\nSetting", "Addr Setting", 279, 293},
    {32984, "Edge Fusion", "Edge\nFusion", "Edge Fusion", 281, 294},
    {32981, "Param Setting", "Param\nSetting", "Param Setting", 284, 295},
    {32982, "Function Setting", "Function\nSetting", "Function Setting", 283, 296},
    {32983, "Color Correction", "Color\nCorrection", "Color Correction", 282, 298},
    {32985, "Telecontroller", "Tele-\ncontroller", "Telecontroller", 288, 299},
    {32988, "Original Select", "Original\nSelect", "Origin Select", 285, 300},
    {32979, "PowerOn", "PowerOn", "PowerOn", 287, 302},
    {32980, "PowerOff", "PowerOff", "PowerOff", 286, 303},
}};

// 80 x 80 pixels, where every caption shows whole under its icon at the window's font; a larger font makes every
// button as large as its longest caption needs.
QSize ButtonSize(const QWidget& toolBar, const QStyle& style)
{
    const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth);
    QSize size(kButtonSize, kButtonSize);
    for (const TOOLBAR_BUTTON& button : kToolBar) {
        // Example with assumed measures: a frame of 1 and a caption 90 pixels wide give a width of
        // 92, so every button becomes 92 wide. The height grows only when the icon, the caption's
        // lines and 2 together exceed 80.
        const QSize caption = toolBar.fontMetrics().size(Qt::TextShowMnemonic, button.caption);
        size = size.expandedTo(
            QSize(caption.width(), kToolbarIconSize + caption.height()) + QSize(2 * frame, 2 * frame));
    }
    return size;
}

// Enabled only while an administrator is logged in.
constexpr std::array<int, 6> kAdjustmentCommands{32984, 32982, 32986, 32983, 32981, 32985};

} // namespace

QAction* CMainFrame::AddCommand(int command, const QString& text)
{
    QAction* action = MakeCommand(command, text, this);
    // The command id is captured by value, so each action reports its own id to OnCommand.
    connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
    // Also added to the frame, so a shortcut, or an action outside the menu and the toolbar, still
    // triggers while the window is active.
    addAction(action);
    // A repeated id replaces the map entry, so Command and EnableAdjustmentCommands then reach
    // only the later action.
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
    // Fires from anywhere in the frame, because AddCommand also adds the action to the window.
    wallSetting->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    system->addAction(wallSetting);
    // Dialogs that no button reaches.
    system->addAction(AddCommand(33006, "Interface Settings"));
    system->addAction(AddCommand(32991, "Matrix Script"));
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
    toolBar_->setIconSize(QSize(kToolbarIconSize, kToolbarIconSize));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Made after the toolbar, so that its buttons go before their style does.
    auto* captionStyle = new CToolbarCaptionStyle;
    captionStyle->setParent(this);
    const QSize buttonSize = ButtonSize(*toolBar_, *captionStyle);
    for (const TOOLBAR_BUTTON& button : kToolBar) {
        QAction* action = AddCommand(button.command, button.label);
        QIcon icon(ToolbarIcon(button.normalIcon));
        // A greyed adjustment button shows this disabled pixmap instead of Qt's generated grey.
        icon.addPixmap(ToolbarIcon(button.disabledIcon), QIcon::Disabled);
        action->setIcon(icon);
        action->setIconText(button.caption);
        action->setToolTip(button.tooltip);
        toolBar_->addAction(action);
        QWidget* shown = toolBar_->widgetForAction(action);
        // The fixed size from ButtonSize overrides the toolbar's own sizing, so all eleven buttons
        // match.
        shown->setFixedSize(buttonSize);
        shown->setStyle(captionStyle);
    }
    // Runs last, after BuildMenu registered 32986 and the loop registered the rest.
    EnableAdjustmentCommands(false);
}

void CMainFrame::EnableAdjustmentCommands(bool enabled)
{
    // commands_.at throws std::out_of_range for an id that was never registered.
    for (int command : kAdjustmentCommands)
        commands_.at(command)->setEnabled(enabled);
}
