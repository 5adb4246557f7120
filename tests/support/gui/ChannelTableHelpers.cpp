/*
 * Builds channel records for table tests and drives a CKOLMChannelListView as a user would. Cell
 * texts are read through CellText; clicks are sent by QTest to the viewport at a cell's centre;
 * open editors are found among the viewport's children.
 */
#include "support/gui/ChannelTableHelpers.h"

#include "gui/shell/views/KOLMChannelListView.h"

#include <QCoreApplication>
#include <QTest>

// Only the number, supported types and feeds are set; every other field keeps its default.
SPATH_INPUT_DYNAMIC InputChannel(int number, const std::set<int>& types, const std::list<SPATH_HEADWATER>& feeds)
{
    SPATH_INPUT_DYNAMIC input;
    input.logicno = number;
    input.support = types;
    input.headwater = feeds;
    return input;
}

SPATH_OUTPUT_STATIC OutputChannel(int number, const std::set<int>& types)
{
    SPATH_OUTPUT_STATIC output;
    output.logicno = number;
    output.support = types;
    return output;
}

QStringList RowTexts(const CKOLMChannelListView& list, int row)
{
    QStringList texts;
    for (int column = 0; column < list.columnCount(); ++column)
        texts << list.CellText(row, column);
    return texts;
}

QStringList ColumnTexts(const CKOLMChannelListView& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts << list.CellText(row, column);
    return texts;
}

namespace {

QPoint CellCentre(CKOLMChannelListView& list, int row, int column)
{
    // Pending events are handled first, so the rectangle read below reflects layout changes still
    // queued.
    QCoreApplication::processEvents();
    return list.visualRect(list.model()->index(row, column)).center();
}

template <class Control>
Control* ShownControl(const CKOLMChannelListView& list)
{
    // findChildren searches the whole subtree under the viewport; the first control that is not
    // hidden is taken, hidden ones are passed by, and none shown gives null.
    for (Control* control : list.viewport()->findChildren<Control*>()) {
        if (!control->isHidden())
            return control;
    }
    return nullptr;
}

} // namespace

void ClickCell(CKOLMChannelListView& list, int row, int column, Qt::KeyboardModifiers keys)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, keys, CellCentre(list, row, column));
}

void DoubleClickCell(CKOLMChannelListView& list, int row, int column)
{
    const QPoint at = CellCentre(list, row, column);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

QLineEdit* ShownEditBox(const CKOLMChannelListView& list)
{
    return ShownControl<QLineEdit>(list);
}

QComboBox* ShownDropDown(const CKOLMChannelListView& list)
{
    return ShownControl<QComboBox>(list);
}

QStringList DropDownTexts(const QComboBox& combo)
{
    QStringList texts;
    for (int index = 0; index < combo.count(); ++index)
        texts << combo.itemText(index);
    return texts;
}
