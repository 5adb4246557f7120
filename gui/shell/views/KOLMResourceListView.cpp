/*
 * Keeps items_ and the widget's rows in step, so that row i shows items_[i]. Members come from the
 * resource manager, are screened by the signal-type filter, sorted by the current sort mode and
 * then drawn. Change messages patch only the row whose identifier matches, ignoring case. A row is
 * removed together with its record; a replaced record is drawn again at the same index.
 */
#include "gui/shell/views/KOLMResourceListView.h"

#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/ResourceCommands.h"
#include "gui/shell/views/ResourceOrder.h"
#include "gui/shell/views/ResourceViewHelpers.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "platform/Text.h"
#include "store/manager/ZOLTResourceMgr.h"


CKOLMResourceListView::CKOLMResourceListView(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    connect(this, &QListWidget::itemDoubleClicked, this, &CKOLMResourceListView::OnDoubleClicked);
}

void CKOLMResourceListView::Attach(int menuId, int type, RESOURCE_IMAGE_LIST_PTR images,
    std::unique_ptr<IKOLMEditResource> handler, const std::optional<SIGNAL_TYPE_FILTER>& filter)
{
    menuId_ = menuId;
    type_ = type;
    // Without a filter the list keeps the one it already had, which starts default-constructed.
    if (filter)
        filter_ = *filter;
    // The root group record is built locally from the type's root name and is not fetched from the
    // resource manager.
    currentGroup_ = std::make_shared<ZOLT_RESOURCE>(GetResourceRootIdName(type), RT_GROUP, "");
    handler_ = std::move(handler);
    images_ = std::move(images);
    FillFromGroup(currentGroup_->oid);
}

void CKOLMResourceListView::FillFromGroup(const std::string& groupId)
{
    // memberType is an output that is ignored here, and the sub-groups returned are dropped.
    int memberType = 0;
    ZOLT_RESOURCE_LIST members;
    ZOLT_RESOURCE_LIST subgroups;
    ResourceMgr().ListGroupChildren(groupId, memberType, members, subgroups);
    SetItems(members);
}

void CKOLMResourceListView::SetItems(const ZOLT_RESOURCE_LIST& members)
{
    items_.clear();
    for (const ZOLT_RESOURCE_PTR& member : members) {
        if (PassesFilter(*member))
            items_.push_back(member);
    }
    SortItems();
}

void CKOLMResourceListView::SortItems()
{
    SortResources(items_, sortMode_);
    ShowAllItems();
}

bool CKOLMResourceListView::PassesFilter(const ZOLT_RESOURCE& resource) const
{
    return PassesSignalTypeFilter(resource, filter_, ResourceMgr());
}

void CKOLMResourceListView::AddResource(const ZOLT_RESOURCE_PTR& resource)
{
    if (!PassesFilter(*resource))
        return;
    items_.push_back(resource);
    // Appended at the end without re-sorting; the next SortItems puts it in order.
    ShowItem(static_cast<int>(items_.size()) - 1, resource);
}

bool CKOLMResourceListView::IsAboutCurrentGroup(const MSG_RESOURCE& message) const
{
    return message.resource && currentGroup_ && EqualsNoCase(message.groupid, currentGroup_->oid);
}

void CKOLMResourceListView::UpdateResource(const MSG_RESOURCE& message)
{
    // A message about another group, or one without a resource, gives -1 and changes nothing.
    const int row = IsAboutCurrentGroup(message) ? FindItem(message.resource->oid) : -1;
    if (row < 0)
        return;
    items_[row] = message.resource;
    // The old row is taken and a fresh item is inserted at the same index, so the redrawn row
    // starts unselected.
    delete takeItem(row);
    ShowItem(row, message.resource);
}

void CKOLMResourceListView::RemoveResource(const MSG_RESOURCE& message)
{
    const int row = IsAboutCurrentGroup(message) ? FindItem(message.resource->oid) : -1;
    if (row < 0)
        return;
    delete takeItem(row);
    // Both removals use the same index, which keeps row i paired with items_[i] for the rows after
    // it.
    items_.erase(items_.begin() + row);
}

int CKOLMResourceListView::FindItem(const std::string& oid) const
{
    for (size_t row = 0; row < items_.size(); ++row) {
        if (EqualsNoCase(items_[row]->oid, oid))
            return static_cast<int>(row);
    }
    return -1;
}

void CKOLMResourceListView::ShowItem(int row, const ZOLT_RESOURCE_PTR& resource)
{
    auto* item = new QListWidgetItem(QString::fromStdString(resource->name));
    if (images_)
        item->setIcon(images_->Icon(GetResourceImageIndex(*resource)));
    insertItem(row, item);
}

void CKOLMResourceListView::ShowAllItems()
{
    // clear deletes every row, so the rows are rebuilt from scratch in the order of items_.
    clear();
    for (size_t row = 0; row < items_.size(); ++row)
        ShowItem(static_cast<int>(row), items_[row]);
}

ZOLT_RESOURCE_LIST CKOLMResourceListView::SelectedResources() const
{
    ZOLT_RESOURCE_LIST selected;
    // Reads only rows that have a matching record, stopping at the shorter of the two counts.
    for (int row = 0; row < count() && row < static_cast<int>(items_.size()); ++row) {
        if (item(row)->isSelected())
            selected.push_back(items_[row]);
    }
    return selected;
}
