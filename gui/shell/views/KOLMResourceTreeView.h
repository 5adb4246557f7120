#pragma once

#include "gui/shell/seams/KOLMEditResource.h"
#include "gui/shell/views/ResourceImageList.h"
#include "store/manager/ResourceMessages.h"

#include <QMenu>
#include <QTreeWidget>

#include <map>
#include <memory>
#include <string>
#include <utility>

// A tree of the groups of one resource type and their members, under a root group that the tree makes itself.
// A group's members are loaded from the resource manager when the group is first clicked, kept sorted (sub-groups
// first, then by name) and shared with the manager's answers. Adding and modifying go to the edit handler, which
// the tree owns; group editing to the group dialog.
class CKOLMResourceTreeView : public QTreeWidget {
    Q_OBJECT

public:
    explicit CKOLMResourceTreeView(QWidget* parent = nullptr);

    // Context menu 0 is none; groups only: only groups become items. Builds and fills the root, selected and
    // expanded.
    void Attach(std::unique_ptr<IKOLMEditResource> handler, int type, RESOURCE_IMAGE_LIST_PTR images, int menuId,
        bool groupsOnly);

    // Change messages; a group whose members were never loaded is left alone: it loads them when it is clicked.
    void AddResource(const MSG_RESOURCE& message);
    void UpdateResource(const MSG_RESOURCE& message);
    void RemoveResource(const MSG_RESOURCE& message);

    // The group that holds the selected item: from the item itself or from its parent up to the root.
    std::pair<ZOLT_RESOURCE_PTR, QTreeWidgetItem*> FindOwnerGroup(bool startAtParent) const;
    // Loads the group's members when they are not loaded, shows them under the item when it has no children yet,
    // and appends the non-group members to collected when given.
    void FillGroup(const ZOLT_RESOURCE_PTR& group, QTreeWidgetItem* item, ZOLT_RESOURCE_LIST* collected);
    // Merges the resources given (or loads the members), sorts them and shows them again under the group's item,
    // selecting the first resource given.
    void RefillGroup(const ZOLT_RESOURCE_PTR& group, const ZOLT_RESOURCE_LIST& added);
    // Null when the tree shows only groups and the resource is none.
    QTreeWidgetItem* InsertResourceItem(
        const ZOLT_RESOURCE_PTR& resource, QTreeWidgetItem* parent, const std::string& oidToSelect = "");

    void OnCommand(int command);
    std::unique_ptr<QMenu> ContextMenu() const;

    const ZOLT_RESOURCE_PTR& RootGroup() const { return root_; }
    QTreeWidgetItem* RootItem() const { return topLevelItem(0); }
    // The resource an item shows; null for none.
    static ZOLT_RESOURCE_PTR ResourceOf(const QTreeWidgetItem* item);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct TREE_GROUP_ENTRY {
        ZOLT_RESOURCE_PTR group;
        // Null while the group has no item on screen.
        QTreeWidgetItem* item = nullptr;
        ZOLT_RESOURCE_LIST members;
        // The members were loaded; an empty group counts as loaded once it was.
        bool loaded = false;
    };

    void OnClicked(QTreeWidgetItem* item);
    // Fills the group's item and hands its non-group members to the handler.
    void ShowGroup(const ZOLT_RESOURCE_PTR& group, QTreeWidgetItem* item);
    void OnDoubleClicked(QTreeWidgetItem* item);
    static ZOLT_RESOURCE_LIST::iterator FindMember(ZOLT_RESOURCE_LIST& members, const std::string& oid);
    TREE_GROUP_ENTRY& EntryOf(const ZOLT_RESOURCE_PTR& group);
    TREE_GROUP_ENTRY* FindEntry(const std::string& groupId);
    void LoadMembers(TREE_GROUP_ENTRY& entry) const;
    // Deletes an item with its sub-tree; the groups shown in it keep their entries without an item.
    void DeleteItem(QTreeWidgetItem* item);
    void DeleteSelected();
    void Modify();
    void Refresh();

    int menuId_ = 0;
    int type_ = 0;
    bool groupsOnly_ = false;
    ZOLT_RESOURCE_PTR root_;
    // Keyed by the group's identifier, compared exactly.
    std::map<std::string, TREE_GROUP_ENTRY> groups_;
    std::unique_ptr<IKOLMEditResource> handler_;
    RESOURCE_IMAGE_LIST_PTR images_;
};
