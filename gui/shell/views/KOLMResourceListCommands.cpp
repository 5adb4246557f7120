/*
 * Carries out the resource list's menu commands. Adding and modifying go to the edit handler
 * together with the current group, deleting goes to the resource manager, sorting and refreshing
 * re-sort the items already held, and a new group goes to the group dialog. A right click builds
 * the popup and passes the chosen command straight to OnCommand.
 */
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/KOLMResourceListView.h"
#include "gui/shell/views/ResourceCommands.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "store/rows/AdminAccount.h"

#include <QApplication>
#include <QContextMenuEvent>

void CKOLMResourceListView::OnCommand(int command)
{
    ZOLT_RESOURCE_LIST noResults;
    switch (command) {
    case ID_RESOURCE_ADD:
        if (handler_)
            handler_->EditResource(type_, nullptr, currentGroup_, noResults);
        break;
    case ID_RESOURCE_MODIFY:
        if (const ZOLT_RESOURCE_LIST selected = SelectedResources(); handler_ && !selected.empty())
            handler_->EditResource(type_, selected.front(), currentGroup_, noResults);
        break;
    case ID_RESOURCE_DELETE:
        DeleteSelected();
        break;
    case ID_SORT_BY_NAME_ASC:
    case ID_SORT_BY_NAME_DESC:
    case ID_SORT_BY_SIGNAL_TYPE:
        // The three sort commands are taken as consecutive identifiers, so the mode is the offset
        // from name-ascending: ascending gives 0, descending 1 and signal type 2.
        sortMode_ = command - ID_SORT_BY_NAME_ASC;
        SortItems();
        break;
    case ID_RESOURCE_ADD_GROUP:
        if (IAdminDialogs* dialogs = AdminDialogs())
            dialogs->RunGroupDialog(QApplication::activeWindow(), nullptr, currentGroup_, type_);
        break;
    case ID_RESOURCE_REFRESH:
        // Refresh only re-sorts and redraws the records already in the list; it does not ask the
        // resource manager again.
        SortItems();
        break;
    default:
        break;
    }
}

// No confirmation: the items go when the resource manager's deletion messages come back.
void CKOLMResourceListView::DeleteSelected()
{
    RESOURCE_OPRESULT_LIST results;
    VMSG_LIST messages;
    // Deletion runs as the admin user, and the per-resource results and messages are discarded
    // here.
    ResourceMgr().DeleteResources(std::string(ADMIN_USER_OID), SelectedResources(), results, messages);
}

std::unique_ptr<QMenu> CKOLMResourceListView::ContextMenu() const
{
    std::unique_ptr<QMenu> menu = LoadContextMenu(menuId_);
    // Matrices are added and deleted only deliberately, with Shift or Ctrl held down.
    if (menu && type_ == RT_MATRIX && !(UserPrompts().KeyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        RemoveCommand(*menu, ID_RESOURCE_DELETE);
        RemoveCommand(*menu, ID_RESOURCE_ADD);
    }
    return menu;
}

void CKOLMResourceListView::contextMenuEvent(QContextMenuEvent* event)
{
    if (std::unique_ptr<QMenu> menu = ContextMenu())
        OnCommand(RunPopup(*menu, event->globalPos()));
}
