/*
 * Runs the tree's menu commands, each working relative to the group that owns the current item.
 * That group is found by walking up the parents toward the root. Adding puts the new resource in
 * that group and a new group goes under it. Modify edits the current item within its parent's
 * group. Delete removes the item at once and then asks the resource manager, and refresh reloads
 * the owning group's members. A right click first selects and expands the item under the cursor,
 * so the command acts on that item.
 */
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/KOLMResourceTreeView.h"
#include "gui/shell/views/ResourceCommands.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "store/rows/AdminAccount.h"

#include <QApplication>
#include <QContextMenuEvent>

namespace {

// Nothing happens when no admin dialogs are available; callers pass a null group for a new group
// and the group itself for modifying.
void RunGroupDialog(const ZOLT_RESOURCE_PTR& group, const ZOLT_RESOURCE_PTR& parent, int type)
{
    if (IAdminDialogs* dialogs = AdminDialogs())
        dialogs->RunGroupDialog(QApplication::activeWindow(), group, parent, type);
}

} // namespace

std::pair<ZOLT_RESOURCE_PTR, QTreeWidgetItem*> CKOLMResourceTreeView::FindOwnerGroup(bool startAtParent) const
{
    QTreeWidgetItem* item = currentItem();
    if (startAtParent && item)
        item = item->parent();
    // The first item looked at counts even when it is the root; the walk ends at the root.
    for (; item; item = item->parent()) {
        const ZOLT_RESOURCE_PTR resource = ResourceOf(item);
        if (resource && resource->type == RT_GROUP)
            return {resource, item};
        if (item == RootItem())
            break;
    }
    // With no current item, or no group found on the way up, the answer is the tree's own root
    // group and root item. Example: with a signal selected under group G, false gives G; with G
    // itself selected, false gives G and true gives G's parent group.
    return {root_, RootItem()};
}

void CKOLMResourceTreeView::OnCommand(int command)
{
    ZOLT_RESOURCE_LIST noResults;
    switch (command) {
    case ID_RESOURCE_ADD:
        if (handler_)
            handler_->EditResource(type_, nullptr, FindOwnerGroup(false).first, noResults);
        break;
    case ID_RESOURCE_MODIFY:
        Modify();
        break;
    case ID_RESOURCE_DELETE:
        DeleteSelected();
        break;
    case ID_RESOURCE_ADD_GROUP:
        RunGroupDialog(nullptr, FindOwnerGroup(false).first, type_);
        break;
    case ID_RESOURCE_REFRESH:
        Refresh();
        break;
    default:
        break;
    }
}

void CKOLMResourceTreeView::Modify()
{
    QTreeWidgetItem* selected = currentItem();
    // The root item cannot be modified.
    if (!handler_ || !selected || selected == RootItem())
        return;
    const ZOLT_RESOURCE_PTR resource = ResourceOf(selected);
    // The search starts at the parent, so a selected group is edited as a child of its parent
    // rather than of itself.
    const ZOLT_RESOURCE_PTR group = FindOwnerGroup(true).first;
    ZOLT_RESOURCE_LIST noResults;
    if (resource && resource->type == RT_GROUP)
        RunGroupDialog(resource, group, type_);
    else if (resource)
        handler_->EditResource(type_, resource, group, noResults);
}

// No confirmation; the item goes at once, even when the resource manager then keeps the resource.
void CKOLMResourceTreeView::DeleteSelected()
{
    ZOLT_RESOURCE_LIST deleted;
    QTreeWidgetItem* selected = currentItem();
    // The root item cannot be deleted.
    if (selected == RootItem())
        return;
    // An item without a record is not sent, and the manager is then called with an empty list.
    if (const ZOLT_RESOURCE_PTR resource = ResourceOf(selected)) {
        DeleteItem(selected);
        // A deleted group's entry and its loaded members go too; the entries of sub-groups below
        // it stay, and DeleteItem has already cleared their item pointers.
        if (resource->type == RT_GROUP)
            groups_.erase(resource->oid);
        deleted.push_back(resource);
    }
    RESOURCE_OPRESULT_LIST results;
    VMSG_LIST messages;
    ResourceMgr().DeleteResources(std::string(ADMIN_USER_OID), deleted, results, messages);
}

void CKOLMResourceTreeView::Refresh()
{
    // Starting at the parent means that, with group G selected, the refresh reloads G's parent
    // group, whose children include G.
    const auto [group, item] = FindOwnerGroup(true);
    TREE_GROUP_ENTRY& entry = EntryOf(group);
    // Marking the entry unloaded makes RefillGroup fetch the members again, and pointing the entry
    // at the item found gives it an item to rebuild even if it had none.
    entry.loaded = false;
    entry.item = item;
    RefillGroup(group, {});
}

std::unique_ptr<QMenu> CKOLMResourceTreeView::ContextMenu() const
{
    return LoadContextMenu(menuId_);
}

void CKOLMResourceTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu = ContextMenu();
    if (!menu)
        return;
    // The global position is mapped into viewport coordinates because itemAt works in viewport
    // space.
    if (QTreeWidgetItem* item = itemAt(viewport()->mapFromGlobal(event->globalPos()))) {
        setCurrentItem(item);
        item->setExpanded(true);
    }
    OnCommand(RunPopup(*menu, event->globalPos()));
}
