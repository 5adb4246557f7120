/*
 * Handles the connected-device cell of a channel list. It opens a modal signal picker for the
 * row's first headwater record, and stores the first picked resource's identifier in that record.
 * The picked resource's name is shown in the edited cell, and for a unit the record's channel and
 * the connected-channel cell are both set to 0.
 */
#include "gui/shell/views/KOLMHeadwaterDeviceEdit.h"

#include "gui/shell/views/KOLMChannelListView.h"
#include "gui/shell/views/KOLMDlgContanier.h"
#include "gui/shell/views/KOLMSignalView.h"
#include "model/vocabulary/ResourceTypes.h"

#include <QApplication>

namespace {

constexpr int kConnectedChannelColumn = 5;

} // namespace

void CKOLMHeadwaterDeviceEdit::BeginEdit(int item, int column, const QString&, const QRect&, CKOLMChannelListView& list)
{
    SPATH_INPUT_DYNAMIC* row = list.RowRecord(item);
    // A row without a record or without any headwater entry cannot be edited; only the first
    // headwater entry is ever changed.
    if (!row || row->headwater.empty())
        return;
    SPATH_HEADWATER& headwater = row->headwater.front();
    CKOLMDlgContanier<CKOLMSignalView> picker(headwater.type, row->support, false, QApplication::activeWindow());
    if (picker.exec() != QDialog::Accepted)
        return;
    ZOLT_RESOURCE_LIST pick;
    picker.HostedView().List().GetSelection(pick);
    // An accepted dialog with nothing selected leaves the record and the cells untouched.
    if (pick.empty())
        return;
    const ZOLT_RESOURCE_PTR& chosen = pick.front();
    headwater.oid = chosen->oid;
    list.SetCellText(item, column, QString::fromStdString(chosen->name));
    // The record's channel is reset, so the cell shows it rather than the previous device's channel.
    if (headwater.type == RT_UNIT) {
        headwater.channel = 0;
        list.SetCellText(item, kConnectedChannelColumn, QStringLiteral("0"));
    }
}
