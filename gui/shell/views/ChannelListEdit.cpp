/*
 * Runs the two kinds of in-place cell editor. BeginEdit asks IsEditable about the row, places a
 * control over the cell with PlaceControl and remembers the cell. EndEdit writes the text into the
 * table cell and hands it to SetValue with the row's record, but only if the control is still
 * shown; it then forgets the cell and hides the control. A remembered column of -1 means no edit
 * is in progress, so a second EndEdit does nothing. Each control is made once and reused for later
 * cells.
 */
#include "gui/shell/views/ChannelListEdit.h"

#include "gui/shell/views/KOLMChannelListView.h"

#include <QComboBox>
#include <QLineEdit>


namespace {

// Editor controls are made hidden on the table's viewport at first use, then moved over each cell they edit.
template <class Control>
Control& PlaceControl(QPointer<Control>& control, const QRect& cell, CKOLMChannelListView& list)
{
    // QPointer turns null if the viewport destroyed the control, so a control is remade in that
    // case as well as on first use.
    if (!control) {
        control = new Control(list.viewport());
        control->hide();
        control->setFont(list.font());
    }
    control->setGeometry(cell);
    return *control;
}

} // namespace

void IKOLMListViewEdit::Remember(int item, int column)
{
    item_ = item;
    column_ = column;
}

void IKOLMListViewTextEdit::BeginEdit(
    int item, int column, const QString& text, const QRect& cell, CKOLMChannelListView& list)
{
    if (!IsEditable(list.RowRecord(item)))
        return;
    // Checked before PlaceControl makes the box, so StyleControl runs only on a freshly made box.
    const bool made = !edit_;
    QLineEdit& edit = PlaceControl(edit_, cell, list);
    if (made)
        StyleControl(edit);
    Remember(item, column);
    edit.setText(text);
    edit.show();
    edit.selectAll();
    edit.setFocus();
}

void IKOLMListViewTextEdit::EndEdit(CKOLMChannelListView& list)
{
    if (!Editing() || !edit_)
        return;
    // Data is 0 because an edit box has no item data; the cell text is set before the record.
    if (!edit_->isHidden()) {
        const QString text = edit_->text();
        list.SetCellText(EditedItem(), EditedColumn(), text);
        SetValue(list.RowRecord(EditedItem()), list, text, 0);
    }
    // Forgotten before hiding and refocusing, so an EndEdit reached again through those focus
    // changes returns at the Editing check.
    Forget();
    edit_->clear();
    edit_->hide();
    // Handing the focus back makes the table run its focusInEvent, which finds nothing left to
    // end.
    list.setFocus();
}

void IKOLMListViewTextCombo::BeginEdit(
    int item, int column, const QString& text, const QRect& cell, CKOLMChannelListView& list)
{
    const SPATH_INPUT_DYNAMIC* row = list.RowRecord(item);
    if (!IsEditable(row))
        return;
    QComboBox& combo = PlaceControl(combo_, cell, list);
    combo.clear();
    FillItems(row, combo);
    // Nothing is chosen until an item starting with the cell text is found; for example, cell text
    // "hd" picks an item "HDMI", since the case is ignored.
    combo.setCurrentIndex(-1);
    Remember(item, column);
    for (int index = 0; index < combo.count(); ++index) {
        if (combo.itemText(index).startsWith(text, Qt::CaseInsensitive)) {
            combo.setCurrentIndex(index);
            break;
        }
    }
    combo.show();
}

void IKOLMListViewTextCombo::EndEdit(CKOLMChannelListView& list)
{
    if (!Editing() || !combo_)
        return;
    const int chosen = combo_->currentIndex();
    // chosen stays -1 when nothing matched and nothing was picked; the cell and the record are
    // then left as they were.
    if (!combo_->isHidden() && chosen >= 0) {
        const QString text = combo_->itemText(chosen);
        list.SetCellText(EditedItem(), EditedColumn(), text);
        SetValue(list.RowRecord(EditedItem()), list, text, combo_->itemData(chosen).toInt());
    }
    Forget();
    combo_->hide();
}
