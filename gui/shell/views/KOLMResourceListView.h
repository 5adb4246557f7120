#pragma once

#include "gui/shell/seams/KOLMEditResource.h"
#include "gui/shell/views/ResourceImageList.h"
#include "gui/shell/views/SignalTypeFilter.h"
#include "store/manager/ResourceMessages.h"

#include <QListWidget>
#include <QMenu>

#include <memory>
#include <optional>
#include <vector>

// A flat list of the members of one group of one resource type. It shares the records with the resource manager's
// answers (never copies them): item i shows Items()[i]. It reads and deletes through the resource manager and
// leaves adding, modifying and double clicks to its edit handler, which it owns. It is also where resources are
// dragged from.
class CKOLMResourceListView : public QListWidget {
    Q_OBJECT

public:
    explicit CKOLMResourceListView(QWidget* parent = nullptr);

    // Context menu 0 is none; a filter given replaces the list's own. The current group becomes the type's root
    // group, whose members are then shown.
    void Attach(int menuId, int type, RESOURCE_IMAGE_LIST_PTR images, std::unique_ptr<IKOLMEditResource> handler,
        const std::optional<SIGNAL_TYPE_FILTER>& filter);
    // Shows the group's members (not its sub-groups) from the resource manager.
    void FillFromGroup(const std::string& groupId);
    // Shows the members that pass the filter, sorted; the current group is the caller's to set.
    void SetItems(const ZOLT_RESOURCE_LIST& members);
    void SortItems();
    bool PassesFilter(const ZOLT_RESOURCE& resource) const;
    // Appends the resource unsorted when it passes the filter.
    void AddResource(const ZOLT_RESOURCE_PTR& resource);
    // For a message about the current group: the item with the resource's identifier (any case) shows the new
    // record in place, or goes.
    void UpdateResource(const MSG_RESOURCE& message);
    void RemoveResource(const MSG_RESOURCE& message);

    // While the list's window is open, the selected items in list order; once it has closed, the saved selection.
    bool GetFirstSelected(ZOLT_RESOURCE_PTR& resource) const;
    bool GetSelection(ZOLT_RESOURCE_LIST& resources) const;
    // The window holding the list has closed: its selection is saved, and answered from then on.
    void SaveSelectionOnClose();
    // Drags the selected resources, copy only; returns when they were dropped or the drag was cancelled.
    void BeginDrag();

    void OnCommand(int command);
    // The popup that a right click shows; null without a context menu.
    std::unique_ptr<QMenu> ContextMenu() const;

    int Type() const { return type_; }
    const ZOLT_RESOURCE_PTR& CurrentGroup() const { return currentGroup_; }
    void SetCurrentGroup(ZOLT_RESOURCE_PTR group) { currentGroup_ = std::move(group); }
    int SortMode() const { return sortMode_; }
    const std::vector<ZOLT_RESOURCE_PTR>& Items() const { return items_; }
    const ZOLT_RESOURCE_LIST& SavedSelection() const { return savedSelection_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void OnDoubleClicked(QListWidgetItem* item);
    void ShowItem(int row, const ZOLT_RESOURCE_PTR& resource);
    void ShowAllItems();
    ZOLT_RESOURCE_LIST SelectedResources() const;
    // The row of the first item whose resource has the identifier (any case); -1 when none.
    int FindItem(const std::string& oid) const;
    bool IsAboutCurrentGroup(const MSG_RESOURCE& message) const;
    void DeleteSelected();

    int menuId_ = 0;
    int type_ = 0;
    std::vector<ZOLT_RESOURCE_PTR> items_;
    ZOLT_RESOURCE_PTR currentGroup_;
    std::unique_ptr<IKOLMEditResource> handler_;
    int sortMode_ = 0;
    ZOLT_RESOURCE_LIST savedSelection_;
    bool closed_ = false;
    SIGNAL_TYPE_FILTER filter_;
    RESOURCE_IMAGE_LIST_PTR images_;
};
