/*
 * Builds the canvas's context menu, adapts it to the click, and carries out the chosen command.
 * ShowContextMenu loads menu 245, drops the window commands when no window is under the point, and
 * names the power items after the selected cube. It then passes the command picked through
 * runPopup to OnCommand. OnCommand closes windows, powers one cube or all of them, or fills the
 * wall with the selected signal.
 */
#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/KOLMWnd.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/views/ResourceCommands.h"

#include <QMenu>

std::unique_ptr<QMenu> CKOLMView::LoadCanvasMenu()
{
    auto menu = std::make_unique<QMenu>();
    // The object name carries the menu's number 245.
    menu->setObjectName("245");
    menu->addAction(MakeCommand(ID_CLOSE_CURRENT_WINDOW, "Close current window", menu.get()));
    menu->addAction(MakeCommand(ID_CLOSE_OTHER_WINDOWS, "Close other windows", menu.get()));
    menu->addAction(MakeCommand(ID_CLOSE_ALL_WINDOWS, "Close all windows", menu.get()));
    menu->addSeparator();
    QMenu* power = menu->addMenu("Cube power");
    power->addAction(MakeCommand(ID_POWER_ON_CUBE, "Power on current cube", power));
    power->addAction(MakeCommand(ID_POWER_OFF_CUBE, "Power off current cube", power));
    power->addSeparator();
    power->addAction(MakeCommand(ID_POWER_ON_ALL_CUBES, "Power all cubes", power));
    power->addAction(MakeCommand(ID_POWER_OFF_ALL_CUBES, "Power off all cubes", power));
    menu->addSeparator();
    menu->addAction(MakeCommand(ID_SINGLE_DISPLAY, "Single display", menu.get()));
    menu->addAction(MakeCommand(ID_SPLICING_DISPLAY, "Splicing display", menu.get()));
    return menu;
}

void CKOLMView::ShowContextMenu(const QPoint& point, const QPoint& globalPoint)
{
    std::unique_ptr<QMenu> menu = LoadCanvasMenu();
    // The two commands that need a window are offered only when one lies under the click.
    if (!WindowAt(point)) {
        RemoveCommand(*menu, ID_CLOSE_CURRENT_WINDOW);
        RemoveCommand(*menu, ID_CLOSE_OTHER_WINDOWS);
    }
    // With no cube selected, -1 + 1 gives "[00-00]".
    const QString label = QString::asprintf("[%.2d-%.2d]", selectedRow_ + 1, selectedColumn_ + 1);
    for (QAction* item : menu->actions()) {
        QMenu* submenu = item->menu();
        if (!submenu || !FindControl<QAction>(*submenu, ID_POWER_ON_CUBE))
            continue;
        // Positions 0 and 1 hold the per-cube power items, in the order LoadCanvasMenu adds them.
        submenu->actions().at(0)->setText("Power on " + label);
        submenu->actions().at(1)->setText("Power off " + label);
        break;
    }
    // runPopup answers 0 when nothing was chosen, and then no command runs.
    if (const int command = runPopup(*menu, globalPoint))
        OnCommand(command);
}

void CKOLMView::OnCommand(int command)
{
    // Without a bound wall, no command does anything.
    if (WallId().empty())
        return;
    switch (command) {
    case ID_CLOSE_CURRENT_WINDOW:
        if (currentWindow_ && currentWindow_->Record())
            CloseWindows({currentWindow_->Record()->id});
        return;
    case ID_CLOSE_OTHER_WINDOWS: {
        std::set<int> others;
        for (const CKOLMWnd* window : windows_) {
            if (window != currentWindow_ && window->Record())
                others.insert(window->Record()->id);
        }
        // An empty set would clear the whole wall, the current window with it.
        if (others.empty() && currentWindow_)
            return;
        CloseWindows(std::move(others));
        return;
    }
    case ID_CLOSE_ALL_WINDOWS:
        CloseWindows({});
        return;
    case ID_POWER_ON_CUBE:
    case ID_POWER_OFF_CUBE:
        // Nothing is sent when no cube is selected or no cube entry sits at the selection.
        if (const std::string cube = CubeAt(*wall_, selectedColumn_, selectedRow_); !cube.empty())
            SendCubeOperation(cube, "CubePower", command == ID_POWER_ON_CUBE ? "ON" : "OFF");
        return;
    case ID_POWER_ON_ALL_CUBES:
    case ID_POWER_OFF_ALL_CUBES:
        // An empty cube id powers every cube of the wall at once.
        SendCubeOperation(std::string(), "CubePower", command == ID_POWER_ON_ALL_CUBES ? "ON" : "OFF");
        return;
    case ID_SINGLE_DISPLAY:
    case ID_SPLICING_DISPLAY:
        FillWall(command == ID_SINGLE_DISPLAY);
        return;
    default:
        return;
    }
}

void CKOLMView::FillWall(bool openCubeWindows)
{
    ZOLT_RESOURCE_PTR signal;
    // Without a selected signal in the signal view, the wall is left as it is.
    if (!SelectedSignal(signal))
        return;
    // For single display, the cubes' OSD is told to open per-cube windows before the wall is
    // cleared.
    if (openCubeWindows)
        SendCubeOperation(std::string(), "OSDMENU", "SYSSETTING_OPENCUBEWIN");
    CloseWindows({});
    // The new window spans the whole wall in wall units, from 0,0 to its width and height.
    OpenWindow({0, 0, wall_->wallwidth, wall_->wallheight}, *signal);
}
