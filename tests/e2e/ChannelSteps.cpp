/*
 * Drives the device channel dialog as an administrator's mouse would: it finds the dialog's
 * device-channel view, locates rows by the text of a column, and clicks at cell centres in the
 * viewport. FeedInput works on whatever device the input table shows, so SelectChannelDevice comes
 * first. FeedInput then edits one input row in a fixed order, type before source before channel.
 * Each drop-down edit is closed by a click on the row's first cell, and the resource picker that
 * the source cell opens is answered through the modal driver.
 */
#include "ChannelSteps.h"

#include "DialogControls.h"
#include "ModalDriver.h"

#include "gui/shell/views/KOLMChannelListView.h"
#include "gui/shell/views/KOLMDeviceChannelView.h"
#include "gui/shell/views/KOLMDeviceListView.h"
#include "gui/shell/views/KOLMResourceListView.h"
#include "gui/shell/views/KOLMResourceTreeView.h"
#include "gui/shell/views/KOLMSignalView.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>

#include <gtest/gtest.h>

namespace {

// Column indexes of the input table: channel number, connected type, connected device and
// connected channel.
constexpr int kFirstColumn = 0;
constexpr int kChannelColumn = 1;
constexpr int kTypeColumn = 3;
constexpr int kDeviceColumn = 4;
constexpr int kDeviceChannelColumn = 5;

CKOLMDeviceChannelView* ChannelView(const QDialog& channels)
{
    return channels.findChild<CKOLMDeviceChannelView*>();
}

// The first row whose cell in the column has exactly the text, or -1; rows with no item in that
// column are passed over.
int RowWithText(const QTableWidget& table, int column, const QString& text)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        if (const QTableWidgetItem* cell = table.item(row, column); cell && cell->text() == text)
            return row;
    }
    return -1;
}

QPoint CellCentre(const QTableWidget& table, int row, int column)
{
    return table.visualRect(table.model()->index(row, column)).center();
}

// The drop-down that a cell's editor shows over the table.
QComboBox* ShownDropDown(const CKOLMChannelListView& table)
{
    // The cell's editor is a child of the viewport, and only a visible box counts.
    for (QComboBox* box : table.viewport()->findChildren<QComboBox*>()) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

// A click on the cell, the item chosen in the drop-down that comes up, and a click on the row's first cell, which
// ends the edit.
void ChooseInCell(CKOLMChannelListView& table, int row, int column, const QString& text)
{
    // The click must open the cell's editor, because ShownDropDown looks for it right after.
    ClickInView(table, CellCentre(table, row, column));
    QComboBox* box = ShownDropDown(table);
    // A failed assertion here ends only this helper, and the caller goes on.
    ASSERT_TRUE(box) << "no drop-down in column " << column;
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << "the drop-down of column " << column << " offers no " << text.toStdString();
    box->setCurrentIndex(index);
    // Leaving the cell commits the editor's choice, and the check that follows reads it back from
    // the table.
    ClickInView(table, CellCentre(table, row, kFirstColumn));
    EXPECT_EQ(table.CellText(row, column), text);
}

} // namespace

void SelectChannelDevice(QDialog& channels, const QString& device)
{
    CKOLMDeviceChannelView* view = ChannelView(channels);
    ASSERT_TRUE(view) << "the dialog shows no device channels";
    CKOLMDeviceListView& devices = view->DeviceList();
    // The device's name is matched in column 0 of the device list.
    const int row = RowWithText(devices, 0, device);
    ASSERT_GE(row, 0) << "the device list shows no " << device.toStdString();
    ClickInView(devices, CellCentre(devices, row, 0));
    // The view shows the inputs of the device that the click selects as it handles the click; the device shown
    // before has inputs too.
    EXPECT_EQ(devices.currentRow(), row) << device.toStdString() << " is not selected";
    EXPECT_GT(view->InputList().rowCount(), 0) << device.toStdString() << " shows no input";
}

void FeedInput(QDialog& channels, CModalDriver& driver, const INPUT_FEED& feed)
{
    CKOLMDeviceChannelView* view = ChannelView(channels);
    ASSERT_TRUE(view) << "the dialog shows no device channels";
    CKOLMInputChannelListView& table = view->InputList();
    const int row = RowWithText(table, kChannelColumn, QString::number(feed.input));
    ASSERT_GE(row, 0) << "the input table shows no input " << feed.input;

    ChooseInCell(table, row, kTypeColumn, feed.type);
    // The handler is registered before the double click that opens the picker, because the picker
    // comes up modal and only the driver can answer it. It clicks the group in the tree first when
    // one is given, then double-clicks the source.
    driver.ExpectDialog("226", [&feed](QDialog& picker) {
        auto* signalView = picker.findChild<CKOLMSignalView*>();
        ASSERT_TRUE(signalView) << "the picker shows no resources";
        if (!feed.group.isEmpty())
            ClickTreeItem(signalView->Tree(), feed.group);
        DoubleClickListItem(signalView->List(), feed.source);
        // The pick reaches the picker as a posted message.
        QCoreApplication::sendPostedEvents();
    });
    DoubleClickInView(table, CellCentre(table, row, kDeviceColumn));
    // This fails the test if the picker never came up; after that, the cell must show the picked
    // source.
    WaitForAnswers(driver);
    EXPECT_EQ(table.CellText(row, kDeviceColumn), feed.source);
    // A signal feed has no channel to choose, so its channel column is left as it is.
    if (!feed.channel.isEmpty())
        ChooseInCell(table, row, kDeviceChannelColumn, feed.channel);
}
