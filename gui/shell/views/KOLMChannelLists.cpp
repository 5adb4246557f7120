/*
 * Sets up the two concrete channel tables. The input table has six columns. It has click editors
 * on type and channel, plus on ID and format unless the channels are fixed, and a double-click
 * editor on the device column. Its rows point into the caller's vector, and each row's first
 * headwater fills the connection columns. The device column's width is recomputed at setup and on
 * each resize so that it takes up the spare width. The output table has three columns and no
 * records on its rows.
 */
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/ChannelCellEditors.h"
#include "gui/shell/views/KOLMChannelListView.h"
#include "gui/shell/views/KOLMHeadwaterDeviceEdit.h"
#include "gui/shell/views/ResourceViewHelpers.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <QHeaderView>
#include <QResizeEvent>

#include <algorithm>

namespace {

// Must match the position of "Connected Device" in InitColumns' list.
constexpr int kConnectedDeviceColumn = 4;

// The connected device's column takes what the other input columns leave, and at least what its title needs.
int ConnectedDeviceWidth(const QTableWidget& list)
{
    int others = 0;
    for (int column = 0; column < list.columnCount(); ++column) {
        if (column != kConnectedDeviceColumn)
            others += list.columnWidth(column);
    }
    // For example, with a 600-pixel viewport, the other columns 40+80+120+120+80 = 440 give 160;
    // with a 400-pixel viewport the title's size hint wins over -40.
    return std::max(list.horizontalHeader()->sectionSizeHint(kConnectedDeviceColumn), list.viewport()->width() - others);
}

} // namespace

void CKOLMInputChannelListView::InitColumns(bool fixedChannels)
{
    setShowGrid(true);
    SetColumns({{"SN", 40}, {"Channel ID", 80}, {"Channel format", 120}, {"Connected type", 120},
        {"Connected Device", 0}, {"Connected Channel", 80}});
    // Set after SetColumns has given the other columns their widths, which ConnectedDeviceWidth
    // adds up.
    setColumnWidth(kConnectedDeviceColumn, ConnectedDeviceWidth(*this));
    if (!fixedChannels) {
        SetClickEditor(1, std::make_unique<CKOLMLogicChannelEdit>());
        SetClickEditor(2, std::make_unique<CKOLMSignalTypeTextCombo>());
    }
    SetClickEditor(3, std::make_unique<CKOLMResourceTypeTextCombo>());
    SetDoubleClickEditor(4, std::make_unique<CKOLMHeadwaterDeviceEdit>());
    SetClickEditor(5, std::make_unique<CKOLMHeadwaterChannelEdit>());
}

void CKOLMInputChannelListView::resizeEvent(QResizeEvent* event)
{
    CKOLMChannelListView::resizeEvent(event);
    // A resize can come before InitColumns, while the device column does not exist yet.
    if (columnCount() > kConnectedDeviceColumn)
        setColumnWidth(kConnectedDeviceColumn, ConnectedDeviceWidth(*this));
}

void CKOLMInputChannelListView::FillChannels(std::vector<SPATH_INPUT_DYNAMIC>& channels)
{
    ClearRows(static_cast<int>(channels.size()));
    for (int item = 0; item < rowCount(); ++item) {
        SPATH_INPUT_DYNAMIC& channel = channels[static_cast<size_t>(item)];
        FillChannelColumns(item, channel);
        // The address stored here is what RowRecord returns to the editors, so the vector must not
        // be resized while these rows show.
        this->item(item, 0)->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(&channel)));
        if (!channel.headwater.empty())
            FillHeadwater(item, channel.headwater.front());
    }
}

// A headwater whose resource is gone still shows its type.
void CKOLMInputChannelListView::FillHeadwater(int item, const SPATH_HEADWATER& headwater)
{
    const ZOLT_RESOURCE_PTR resource = ResourceMgr().GetResource(headwater.type, headwater.oid, false);
    if (resource) {
        SetCellText(item, 3, QString::fromStdString(GetResourceTypeText(resource->type)));
        SetCellText(item, 4, QString::fromStdString(resource->name));
        // A channel of -1 leaves the cell empty.
        if (headwater.channel != -1)
            SetCellText(item, 5, QString::number(headwater.channel));
    } else if (headwater.type != 0) {
        SetCellText(item, 3, QString::fromStdString(GetResourceTypeText(headwater.type)));
    }
}

void CKOLMOutputChannelListView::InitColumns()
{
    SetColumns({{"SN", 40}, {"Chanel ID", 80}, {"Channel format", 120}});
    // RowRecord gives null for these rows, so the editors' SetValue receive a null row.
    SetClickEditor(1, std::make_unique<CKOLMLogicChannelEdit>());
    SetClickEditor(2, std::make_unique<CKOLMSignalTypeTextCombo>());
}

void CKOLMOutputChannelListView::FillChannels(const std::vector<SPATH_OUTPUT_STATIC>& channels)
{
    ClearRows(static_cast<int>(channels.size()));
    for (int item = 0; item < rowCount(); ++item)
        FillChannelColumns(item, channels[static_cast<size_t>(item)]);
}
