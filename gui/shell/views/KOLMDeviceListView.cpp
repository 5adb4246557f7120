/*
 * Lists devices by name in one stretched column with single row selection. SetDevices copies the
 * list, takes ownership of the handler and selects the first row. Each selection change passes the
 * newly selected device to the handler's EditResource, with a null third argument and a results
 * list that is then dropped.
 */
#include "gui/shell/views/KOLMDeviceListView.h"

#include <QHeaderView>

CKOLMDeviceListView::CKOLMDeviceListView(QWidget* parent) : QTableWidget(0, 1, parent)
{
    auto* header = new QTableWidgetItem("Device");
    header->setTextAlignment(Qt::AlignCenter);
    setHorizontalHeaderItem(0, header);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the newly selected range is passed on; the deselected one is not used.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this](const QItemSelection& selected) { OnSelectionChanged(selected); });
}

void CKOLMDeviceListView::SetDevices(const ZOLT_RESOURCE_LIST& devices, std::unique_ptr<IKOLMEditResource> handler)
{
    devices_.assign(devices.begin(), devices.end());
    handler_ = std::move(handler);
    // Clearing the selection and rows first makes selecting row 0 below a real selection change,
    // so the handler hears of the first device even if row 0 was selected before.
    clearSelection();
    setRowCount(0);
    setRowCount(static_cast<int>(devices_.size()));
    for (int row = 0; row < rowCount(); ++row)
        setItem(row, 0, new QTableWidgetItem(QString::fromStdString(devices_[static_cast<size_t>(row)]->name)));
    if (rowCount() > 0) {
        setCurrentCell(0, 0);
        scrollToItem(item(0, 0));
    }
}

// Only the newly selected device is handed on: the one left behind needs nothing.
void CKOLMDeviceListView::OnSelectionChanged(const QItemSelection& selected)
{
    // A pure deselection, with nothing newly selected, is ignored, as is any change before a
    // handler is set.
    if (!handler_ || selected.indexes().isEmpty())
        return;
    const int row = selected.indexes().front().row();
    // Guards against a row beyond devices_.
    if (row < 0 || row >= static_cast<int>(devices_.size()))
        return;
    const ZOLT_RESOURCE_PTR& device = devices_[static_cast<size_t>(row)];
    ZOLT_RESOURCE_LIST results;
    // The results list is not read afterwards.
    handler_->EditResource(device->type, device, nullptr, results);
}
