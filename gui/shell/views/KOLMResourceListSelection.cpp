/*
 * Answers selection queries from the live rows while the list's window is open and from a saved
 * copy after it closes. It also forwards double clicks to the handler and starts copy drags, and
 * both of these update the saved copy.
 */
#include "gui/shell/views/KOLMResourceListView.h"

#include "gui/shell/views/ResourceDrag.h"

#include <QDrag>

bool CKOLMResourceListView::GetFirstSelected(ZOLT_RESOURCE_PTR& resource) const
{
    const ZOLT_RESOURCE_LIST selection = closed_ ? savedSelection_ : SelectedResources();
    if (selection.empty())
        return false;
    resource = selection.front();
    return true;
}

bool CKOLMResourceListView::GetSelection(ZOLT_RESOURCE_LIST& resources) const
{
    if (closed_)
        resources = savedSelection_;
    else
        resources.splice(resources.end(), SelectedResources());
    return !resources.empty();
}

void CKOLMResourceListView::SaveSelectionOnClose()
{
    savedSelection_ = SelectedResources();
    closed_ = true;
}

void CKOLMResourceListView::OnDoubleClicked(QListWidgetItem* clicked)
{
    const int clickedRow = row(clicked);
    if (clickedRow < 0 || clickedRow >= static_cast<int>(items_.size()))
        return;
    const ZOLT_RESOURCE_PTR resource = items_[clickedRow];
    // The double-clicked resource replaces the saved selection even while the window is still
    // open.
    savedSelection_ = {resource};
    if (handler_)
        handler_->ActivateResource(resource);
}

void CKOLMResourceListView::startDrag(Qt::DropActions)
{
    BeginDrag();
}

void CKOLMResourceListView::BeginDrag()
{
    // The dragged set also becomes the saved selection, so it can still be read after the drop.
    savedSelection_ = SelectedResources();
    if (savedSelection_.empty())
        return;
    auto* drag = new QDrag(this);
    // The drag object, parented to the list, takes ownership of the released mime data.
    drag->setMimeData(MakeResourceMimeData(savedSelection_).release());
    if (const QListWidgetItem* dragged = currentItem())
        drag->setPixmap(dragged->icon().pixmap(16, 16));
    drag->exec(Qt::CopyAction);
}
