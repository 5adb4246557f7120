/*
 * Builds the resource views' context menus from command ids and runs them. LoadContextMenu
 * assembles a menu, and a caller may take commands out with RemoveCommand before showing it.
 * RunPopup then opens the menu at a point moved toward a screen by KeepPopupOnScreen and turns the
 * chosen action back into its command id.
 */
#include "gui/shell/views/ResourceCommands.h"

#include "gui/shell/seams/ControlIds.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

void AddEditCommands(QMenu& menu)
{
    menu.addAction(MakeCommand(ID_RESOURCE_ADD, "Add", &menu));
    menu.addAction(MakeCommand(ID_RESOURCE_MODIFY, "Modify", &menu));
    menu.addAction(MakeCommand(ID_RESOURCE_DELETE, "Delete", &menu));
}

void AddGroupAndSortCommands(QMenu& menu)
{
    menu.addAction(MakeCommand(ID_RESOURCE_ADD_GROUP, "Add group", &menu));
    QMenu* sort = menu.addMenu("Sort");
    sort->addAction(MakeCommand(ID_SORT_BY_NAME_ASC, "By name ascending", sort));
    sort->addAction(MakeCommand(ID_SORT_BY_NAME_DESC, "By name descending", sort));
    sort->addAction(MakeCommand(ID_SORT_BY_SIGNAL_TYPE, "By signal type", sort));
}

// Squared distance from the point to the nearest edge of the rectangle, 0 when it lies inside. The
// three-way max keeps only the gap on the side where the point lies; for example, with right()
// 1919 and x 2000, dx is 81.
int DistanceSquared(const QRect& area, const QPoint& point)
{
    const int dx = std::max({area.left() - point.x(), 0, point.x() - area.right()});
    const int dy = std::max({area.top() - point.y(), 0, point.y() - area.bottom()});
    return dx * dx + dy * dy;
}

} // namespace

std::unique_ptr<QMenu> LoadContextMenu(int menuId)
{
    if (menuId != 201 && menuId != 202 && menuId != 203)
        return nullptr;
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QString::number(menuId));
    AddEditCommands(*menu);
    // Only menu 201 gets the group and sort commands; 202 and 203 have just add, modify and
    // delete.
    if (menuId == 201)
        AddGroupAndSortCommands(*menu);
    return menu;
}

void RemoveCommand(QMenu& menu, int command)
{
    if (auto* action = FindControl<QAction>(menu, command))
        menu.removeAction(action);
}

QPoint KeepPopupOnScreen(const QPoint& point)
{
    // A point already on some screen is returned unchanged.
    if (QGuiApplication::screenAt(point))
        return point;
    const QScreen* nearest = nullptr;
    int nearestDistance = std::numeric_limits<int>::max();
    // With no screens at all, nearest stays null and the point is returned as it came.
    for (const QScreen* screen : QGuiApplication::screens()) {
        const int distance = DistanceSquared(screen->geometry(), point);
        if (distance < nearestDistance) {
            nearest = screen;
            nearestDistance = distance;
        }
    }
    if (!nearest)
        return point;
    const QRect work = nearest->availableGeometry();
    // Only x is pulled into the nearest screen's work area; a point above or below every screen
    // keeps its y.
    return QPoint(std::clamp(point.x(), work.left(), work.right()), point.y());
}

int RunPopup(QMenu& menu, const QPoint& globalPoint)
{
    const QAction* chosen = menu.exec(KeepPopupOnScreen(globalPoint));
    // A dismissed menu returns no action, which is answered as command 0.
    return chosen ? CommandId(*chosen) : 0;
}
