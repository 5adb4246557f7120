/*
 * Applies change messages to the cached group entries and rebuilds the affected group's children;
 * a single click loads and shows a group, and a double click passes the resource to the edit
 * handler.
 */
#include "gui/shell/views/KOLMResourceTreeView.h"

#include "model/vocabulary/ResourceTypes.h"

// The tree's answers to change messages and to clicks.

void CKOLMResourceTreeView::AddResource(const MSG_RESOURCE& message)
{
    TREE_GROUP_ENTRY* entry = message.resource ? FindEntry(message.groupid) : nullptr;
    if (entry && entry->loaded)
        RefillGroup(entry->group, {message.resource});
}

void CKOLMResourceTreeView::UpdateResource(const MSG_RESOURCE& message)
{
    if (!message.resource)
        return;
    if (TREE_GROUP_ENTRY* entry = FindEntry(message.groupid)) {
        // The new record replaces the shared pointer in the members, and then the group's children
        // are redrawn in sorted order.
        if (const auto member = FindMember(entry->members, message.resource->oid); member != entry->members.end()) {
            *member = message.resource;
            RefillGroup(entry->group, {});
        }
    }
    // A renamed group also renames the record held in its own entry, which may be a different
    // object from the one in its parent's members.
    if (TREE_GROUP_ENTRY* own = message.resource->type == RT_GROUP ? FindEntry(message.resource->oid) : nullptr)
        own->group->name = message.resource->name;
}

void CKOLMResourceTreeView::RemoveResource(const MSG_RESOURCE& message)
{
    if (!message.resource)
        return;
    if (TREE_GROUP_ENTRY* entry = FindEntry(message.groupid)) {
        if (const auto member = FindMember(entry->members, message.resource->oid); member != entry->members.end()) {
            entry->members.erase(member);
            RefillGroup(entry->group, {});
        }
    }
    if (message.resource->type == RT_GROUP)
        groups_.erase(message.resource->oid);
}

void CKOLMResourceTreeView::OnClicked(QTreeWidgetItem* item)
{
    const ZOLT_RESOURCE_PTR resource = ResourceOf(item);
    if (!resource) {
        // An item that carries no record is removed from the tree when it is clicked.
        DeleteItem(item);
        return;
    }
    if (resource->type == RT_GROUP)
        ShowGroup(resource, item);
    setCurrentItem(item);
    item->setExpanded(true);
}

void CKOLMResourceTreeView::OnDoubleClicked(QTreeWidgetItem* item)
{
    const ZOLT_RESOURCE_PTR resource = ResourceOf(item);
    if (!resource)
        DeleteItem(item);
    else if (handler_)
        handler_->ActivateResource(resource);
}
