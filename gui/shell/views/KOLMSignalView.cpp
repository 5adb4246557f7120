#include "gui/shell/views/KOLMSignalView.h"

#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/KOLMSignalTreeUpdateResource.h"
#include "platform/Text.h"

#include <QHBoxLayout>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kTreePercent = 18;

} // namespace

CKOLMSignalView::CKOLMSignalView(QWidget* parent)
    : QWidget(parent), splitter_(new QSplitter(Qt::Horizontal, this)), tree_(new CKOLMResourceTreeView(splitter_)),
      list_(new CKOLMResourceListView(splitter_))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);
    list_->setViewMode(QListView::ListMode);
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    splitter_->setStretchFactor(0, kTreePercent);
    splitter_->setStretchFactor(1, 100 - kTreePercent);
}

void CKOLMSignalView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bar starts at 18 % of the first width the view gets, or further right where the groups' names need it,
    // up to half the width; from then on the operator moves it.
    if (!placed_ && width() > 0) {
        placed_ = true;
        // The column is as wide as its names, and never narrower than the header's section.
        const QAbstractItemView& items = *tree_;
        const int names = std::max(items.sizeHintForColumn(0), tree_->columnWidth(0)) + 2 * tree_->frameWidth() +
                          tree_->verticalScrollBar()->sizeHint().width();
        const int treeWidth =
            std::min(std::max(splitter_->width() * kTreePercent / 100, names), splitter_->width() / 2);
        splitter_->setSizes({treeWidth, splitter_->width() - treeWidth});
    }
}

void CKOLMSignalView::AttachEditHandlers(RESOURCE_IMAGE_LIST_PTR images, int type,
    const std::optional<SIGNAL_TYPE_FILTER>& filter, int listMenuId, int treeMenuId)
{
    IAdminDialogs* dialogs = AdminDialogs();
    list_->Attach(listMenuId, type, images, dialogs ? dialogs->CreateEdigSignal(this) : nullptr, filter);
    tree_->Attach(std::make_unique<CKOLMSignalTreeUpdateResource>(*list_), type, images, treeMenuId, true);
}

void CKOLMSignalView::AddResource(const MSG_RESOURCE& message)
{
    if (message.resource && list_->CurrentGroup() && EqualsNoCase(message.groupid, list_->CurrentGroup()->oid))
        list_->AddResource(message.resource);
    tree_->AddResource(message);
}
