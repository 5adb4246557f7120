/*
 * Builds and maintains the tree from per-group entries in groups_. Each entry holds the group
 * record, the item showing it if any, its sorted members, and whether those members were loaded.
 * Items are CResourceTreeItem objects carrying a shared record, which ResourceOf reads back by
 * checking the item type. FillGroup loads members on first use and adds child items only under an
 * item that has none. RefillGroup rebuilds an item's children after a change, and DeleteItem
 * clears every entry whose item lies in the removed sub-tree before deleting it.
 */
#include "gui/shell/views/KOLMResourceTreeView.h"

#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/ResourceOrder.h"
#include "gui/shell/views/ResourceViewHelpers.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "platform/Text.h"
#include "store/manager/ZOLTResourceMgr.h"

namespace {

// An item and the shared record it shows.
class CResourceTreeItem : public QTreeWidgetItem {
public:
    // UserType marks the item so that ResourceOf can cast back to it; items of any other type
    // carry no resource.
    explicit CResourceTreeItem(ZOLT_RESOURCE_PTR shown) : QTreeWidgetItem(UserType), resource(std::move(shown)) {}

    ZOLT_RESOURCE_PTR resource;
};

bool IsInside(const QTreeWidgetItem* item, const QTreeWidgetItem* subtree)
{
    // Walks up through the parents, so an item also counts as inside itself; a null item is inside
    // nothing.
    for (; item; item = item->parent()) {
        if (item == subtree)
            return true;
    }
    return false;
}

} // namespace

ZOLT_RESOURCE_LIST::iterator CKOLMResourceTreeView::FindMember(ZOLT_RESOURCE_LIST& members, const std::string& oid)
{
    // Identifiers here match ignoring case, unlike the exact keys of groups_.
    return std::find_if(members.begin(), members.end(),
        [&oid](const ZOLT_RESOURCE_PTR& member) { return EqualsNoCase(member->oid, oid); });
}

CKOLMResourceTreeView::CKOLMResourceTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    connect(this, &QTreeWidget::itemClicked, this, &CKOLMResourceTreeView::OnClicked);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &CKOLMResourceTreeView::OnDoubleClicked);
}

ZOLT_RESOURCE_PTR CKOLMResourceTreeView::ResourceOf(const QTreeWidgetItem* item)
{
    // A null item, or any item not created as CResourceTreeItem, yields null.
    return item && item->type() == QTreeWidgetItem::UserType ? static_cast<const CResourceTreeItem*>(item)->resource
                                                             : nullptr;
}

void CKOLMResourceTreeView::Attach(std::unique_ptr<IKOLMEditResource> handler, int type,
    RESOURCE_IMAGE_LIST_PTR images, int menuId, bool groupsOnly)
{
    images_ = std::move(images);
    menuId_ = menuId;
    type_ = type;
    groupsOnly_ = groupsOnly;
    handler_ = std::move(handler);
    clear();
    groups_.clear();
    // The root record is built here with the type's text as its name; it is not fetched from the
    // resource manager.
    root_ = std::make_shared<ZOLT_RESOURCE>(GetResourceRootIdName(type), RT_GROUP, GetResourceTypeText(type));
    // The root entry must exist before the item is inserted, so that InsertResourceItem records
    // the item in it.
    EntryOf(root_);
    QTreeWidgetItem* rootItem = InsertResourceItem(root_, invisibleRootItem());
    // The root's members are loaded now, and no member list is collected.
    FillGroup(root_, rootItem, nullptr);
    setCurrentItem(rootItem);
    rootItem->setExpanded(true);
}

CKOLMResourceTreeView::TREE_GROUP_ENTRY& CKOLMResourceTreeView::EntryOf(const ZOLT_RESOURCE_PTR& group)
{
    // operator[] creates an empty entry for a new identifier; the first record given for an
    // identifier is kept and later ones are ignored.
    TREE_GROUP_ENTRY& entry = groups_[group->oid];
    if (!entry.group)
        entry.group = group;
    return entry;
}

CKOLMResourceTreeView::TREE_GROUP_ENTRY* CKOLMResourceTreeView::FindEntry(const std::string& groupId)
{
    const auto found = groups_.find(groupId);
    return found == groups_.end() ? nullptr : &found->second;
}

QTreeWidgetItem* CKOLMResourceTreeView::InsertResourceItem(
    const ZOLT_RESOURCE_PTR& resource, QTreeWidgetItem* parent, const std::string& oidToSelect)
{
    // Non-group members are skipped only when groupsOnly_ is set, and the caller then gets null.
    if (groupsOnly_ && resource->type != RT_GROUP)
        return nullptr;
    auto* item = new CResourceTreeItem(resource);
    item->setText(0, QString::fromStdString(resource->name));
    if (images_)
        item->setIcon(0, images_->Icon(GetResourceImageIndex(*resource)));
    parent->addChild(item);
    // The identifier to select is compared ignoring case, and an empty identifier selects nothing.
    if (!oidToSelect.empty() && EqualsNoCase(oidToSelect, resource->oid))
        setCurrentItem(item);
    // Only groups that already have an entry get linked to their item, which is why callers create
    // the entry first.
    if (TREE_GROUP_ENTRY* entry = resource->type == RT_GROUP ? FindEntry(resource->oid) : nullptr)
        entry->item = item;
    return item;
}

void CKOLMResourceTreeView::LoadMembers(TREE_GROUP_ENTRY& entry) const
{
    int memberType = 0;
    ZOLT_RESOURCE_LIST subgroups;
    entry.members.clear();
    ResourceMgr().ListGroupChildren(entry.group->oid, memberType, entry.members, subgroups);
    // Sub-groups are merged into the same list before sorting, so members holds both kinds.
    entry.members.splice(entry.members.end(), subgroups);
    SortGroupMembers(entry.members);
    // Set even when nothing came back, so an empty group is not reloaded on every click.
    entry.loaded = true;
}

void CKOLMResourceTreeView::FillGroup(const ZOLT_RESOURCE_PTR& group, QTreeWidgetItem* item, ZOLT_RESOURCE_LIST* collected)
{
    TREE_GROUP_ENTRY& entry = EntryOf(group);
    entry.item = item;
    if (!entry.loaded)
        LoadMembers(entry);
    // Children are built only once per item; a second click on a filled group still collects its
    // members but adds no duplicate items.
    const bool showMembers = item->childCount() == 0;
    for (const ZOLT_RESOURCE_PTR& member : entry.members) {
        // Sub-groups are never collected, and members are gathered even when no items are added.
        if (collected && member->type != RT_GROUP)
            collected->push_back(member);
        if (!showMembers)
            continue;
        // Each sub-group gets its entry before its item is inserted, so the two are linked.
        if (member->type == RT_GROUP)
            EntryOf(member);
        InsertResourceItem(member, item);
    }
}

void CKOLMResourceTreeView::RefillGroup(const ZOLT_RESOURCE_PTR& group, const ZOLT_RESOURCE_LIST& added)
{
    TREE_GROUP_ENTRY& entry = EntryOf(group);
    // An unloaded group takes its members from the resource manager, and the added list is not
    // merged.
    if (!entry.loaded) {
        LoadMembers(entry);
    } else {
        for (const ZOLT_RESOURCE_PTR& resource : added) {
            // A known identifier replaces the record in place, so repeating an add does not
            // duplicate the member.
            if (const auto member = FindMember(entry.members, resource->oid); member != entry.members.end())
                *member = resource;
            else
                entry.members.push_back(resource);
        }
        SortGroupMembers(entry.members);
    }
    // A group with no item on screen keeps the updated members until it is next shown.
    if (!entry.item)
        return;
    // Children go through DeleteItem so that sub-group entries inside them drop their item
    // pointers; the loop below recreates the items and links them again.
    for (QTreeWidgetItem* child : entry.item->takeChildren())
        DeleteItem(child);
    for (const ZOLT_RESOURCE_PTR& member : entry.members)
        InsertResourceItem(member, entry.item, added.empty() ? std::string() : added.front()->oid);
    // A group just added is selected as if it were clicked, so that a list that follows the tree shows it and
    // takes what is added next.
    QTreeWidgetItem* selected = currentItem();
    const ZOLT_RESOURCE_PTR shown = ResourceOf(selected);
    if (!added.empty() && shown && shown->type == RT_GROUP && EqualsNoCase(shown->oid, added.front()->oid))
        ShowGroup(shown, selected);
}

void CKOLMResourceTreeView::ShowGroup(const ZOLT_RESOURCE_PTR& group, QTreeWidgetItem* item)
{
    ZOLT_RESOURCE_LIST members;
    // Members are collected only when a handler exists to receive them.
    FillGroup(group, item, handler_ ? &members : nullptr);
    if (handler_)
        handler_->OnResourceSelected(group, members);
}

void CKOLMResourceTreeView::DeleteItem(QTreeWidgetItem* item)
{
    for (auto& [oid, entry] : groups_) {
        // Entries without an item never match, because IsInside returns false for null.
        if (IsInside(entry.item, item))
            entry.item = nullptr;
    }
    delete item;
}
