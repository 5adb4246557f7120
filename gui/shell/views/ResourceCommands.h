#pragma once

#include <QMenu>
#include <QPoint>

#include <memory>

// Commands of the resource views and their context menus.
inline constexpr int ID_RESOURCE_ADD = 32782;
inline constexpr int ID_RESOURCE_MODIFY = 32783;
inline constexpr int ID_RESOURCE_DELETE = 32784;
inline constexpr int ID_SORT_BY_NAME_ASC = 32785;
inline constexpr int ID_SORT_BY_NAME_DESC = 32786;
inline constexpr int ID_SORT_BY_SIGNAL_TYPE = 32787;
inline constexpr int ID_RESOURCE_ADD_GROUP = 32788;
inline constexpr int ID_RESOURCE_REFRESH = 32789;

// The first popup of menu 201 (add, modify, delete, add group, and the sort commands in a submenu), 202 or 203
// (add, modify, delete); null for any other menu.
std::unique_ptr<QMenu> LoadContextMenu(int menuId);
// Takes the command's item out of the menu.
void RemoveCommand(QMenu& menu, int command);
// Where a popup at the point opens: a point that lies on no screen has its x limited to the work area of the
// nearest screen; y is kept.
QPoint KeepPopupOnScreen(const QPoint& point);
// Shows the popup there and answers the command chosen, 0 for none.
int RunPopup(QMenu& menu, const QPoint& globalPoint);
