/*
 * Connects a signal view's tree to its list. Editing opens the signal dialog with the resource and
 * its group. Selecting a group makes it the list's current group and then shows that group's
 * members in the list.
 */
#include "gui/shell/views/KOLMSignalTreeUpdateResource.h"

#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/KOLMResourceListView.h"

#include <QApplication>

void CKOLMSignalTreeUpdateResource::EditResource(
    int, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group, ZOLT_RESOURCE_LIST&)
{
    // The tree reports nothing back.
    ZOLT_RESOURCE_LIST unused;
    if (IAdminDialogs* dialogs = AdminDialogs())
        dialogs->RunSignalDialog(QApplication::activeWindow(), resource, group, unused);
}

void CKOLMSignalTreeUpdateResource::OnResourceSelected(const ZOLT_RESOURCE_PTR& group, const ZOLT_RESOURCE_LIST& members)
{
    list_.SetCurrentGroup(group);
    // The current group is set first, so later change messages about this group match the list.
    list_.SetItems(members);
}
