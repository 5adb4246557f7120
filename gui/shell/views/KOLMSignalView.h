#pragma once

#include "gui/shell/views/KOLMResourceListView.h"
#include "gui/shell/views/KOLMResourceTreeView.h"

#include <QSplitter>
#include <QWidget>

#include <optional>

// A tree of the groups of one resource type beside a list of the clicked group's members, split at 18 % of
// the width or where the groups' names fit. The main window shows the signals in one; the picker shows any type.
class CKOLMSignalView : public QWidget {
    Q_OBJECT

public:
    explicit CKOLMSignalView(QWidget* parent = nullptr);

    // The list gets the administration dialogs' signal handler, the tree one that shows a clicked group's members
    // in the list. The context menus are 0 (none) unless given: the main window passes 201 for the list and 203
    // for the tree, so its signal and group dialogs can be reached.
    void AttachEditHandlers(RESOURCE_IMAGE_LIST_PTR images, int type, const std::optional<SIGNAL_TYPE_FILTER>& filter,
        int listMenuId = 0, int treeMenuId = 0);
    // A resource added: into the list when it belongs to the list's group, and into the tree.
    void AddResource(const MSG_RESOURCE& message);

    CKOLMResourceTreeView& Tree() { return *tree_; }
    CKOLMResourceListView& List() { return *list_; }
    QSplitter& Splitter() { return *splitter_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSplitter* splitter_;
    CKOLMResourceTreeView* tree_;
    CKOLMResourceListView* list_;
    bool placed_ = false;
};
