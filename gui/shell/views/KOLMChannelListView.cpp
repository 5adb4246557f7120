/*
 * Runs a QTableWidget as a channel table whose cells are edited in place. Per-column editors live
 * in a click map and a double-click map. StartEditAt starts one after a plain left click on the
 * current row, and showing_ keeps the one started. A mouse press, a double click, a scroll, the
 * focus coming back and the focus leaving for a widget outside the table each end any edit first.
 * So at most one editor is open, and its value is written before the table moves or changes. Rows
 * keep their record pointer in column 0's UserRole data, which RowRecord reads back.
 */
#include "gui/shell/views/KOLMChannelListView.h"

#include "model/vocabulary/Vocabulary.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

std::string FormatSignalTypes(const std::set<int>& types)
{
    // The slash goes only between names, so one type gives its name alone.
    std::string text;
    for (const int type : types) {
        if (!text.empty())
            text += '/';
        text += GetSignalTypeName(static_cast<uint32_t>(type));
    }
    return text;
}

CKOLMChannelListView::CKOLMChannelListView(QWidget* parent) : QTableWidget(parent)
{
    // Qt's own cell editing is off; only the editors started here change cells.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->hide();
}

CKOLMChannelListView::~CKOLMChannelListView()
{
    EndEdit();
}

void CKOLMChannelListView::BeginEdit(IChannelListEdit* editor, int item, int column)
{
    if (!editor || item < 0 || column < 0) {
        // showing_ is cleared before EndEdit runs, so an EndEdit reached again from inside it
        // finds nothing to end.
        if (IChannelListEdit* ending = std::exchange(showing_, nullptr))
            ending->EndEdit(*this);
        return;
    }
    // The previous editor is not ended here; the mouse handlers end it before calling this.
    const QRect cell = visualRect(model()->index(item, column));
    editor->BeginEdit(item, column, CellText(item, column), cell, *this);
    // Kept even when the editor refused the row; its EndEdit then returns at once, as it
    // remembered no cell.
    showing_ = editor;
}

SPATH_INPUT_DYNAMIC* CKOLMChannelListView::RowRecord(int item) const
{
    const QTableWidgetItem* first = this->item(item, 0);
    // Null when column 0 has no item or its item carries no pointer, as in output rows.
    return first ? static_cast<SPATH_INPUT_DYNAMIC*>(first->data(Qt::UserRole).value<void*>()) : nullptr;
}

QString CKOLMChannelListView::CellText(int item, int column) const
{
    const QTableWidgetItem* cell = this->item(item, column);
    return cell ? cell->text() : QString();
}

void CKOLMChannelListView::SetCellText(int item, int column, const QString& text)
{
    // Out-of-range cells are ignored; a cell without an item gets a new one, so empty cells can
    // take text.
    if (item < 0 || item >= rowCount() || column < 0 || column >= columnCount())
        return;
    if (QTableWidgetItem* cell = this->item(item, column))
        cell->setText(text);
    else
        setItem(item, column, new QTableWidgetItem(text));
}

void CKOLMChannelListView::SetColumns(const std::vector<COLUMN>& columns)
{
    setColumnCount(static_cast<int>(columns.size()));
    for (int column = 0; column < columnCount(); ++column) {
        auto* header = new QTableWidgetItem(columns[static_cast<size_t>(column)].title);
        header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setHorizontalHeaderItem(column, header);
        // Never narrower than its title at the list's font.
        setColumnWidth(column,
            std::max(columns[static_cast<size_t>(column)].width, horizontalHeader()->sectionSizeHint(column)));
    }
}

void CKOLMChannelListView::SetClickEditor(int column, std::unique_ptr<IChannelListEdit> editor)
{
    // Replaces and destroys any editor set earlier for the column.
    clickEditors_[column] = std::move(editor);
}

void CKOLMChannelListView::SetDoubleClickEditor(int column, std::unique_ptr<IChannelListEdit> editor)
{
    doubleClickEditors_[column] = std::move(editor);
}

void CKOLMChannelListView::ClearRows(int rows)
{
    // Ended before the rows go, so the editor writes into the old cell and record while both still
    // exist.
    EndEdit();
    clearContents();
    setRowCount(rows);
}

void CKOLMChannelListView::FillChannelColumns(int item, const SPATH_BASE_CHANNEL& channel)
{
    // Numbered from 1: row 0 shows "1".
    SetCellText(item, 0, QString::number(item + 1));
    SetCellText(item, 1, QString::number(channel.logicno));
    SetCellText(item, 2, QString::fromStdString(FormatSignalTypes(channel.support)));
}

void CKOLMChannelListView::mousePressEvent(QMouseEvent* event)
{
    // Ended before the base handler moves the current row, so the value lands in the cell that was
    // edited.
    EndEdit();
    QTableWidget::mousePressEvent(event);
    // Runs after the base handler, so currentRow already reflects this click.
    if (event->button() == Qt::LeftButton)
        StartEditAt(event->position().toPoint(), event->modifiers(), clickEditors_);
}

void CKOLMChannelListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    EndEdit();
    QTableWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        StartEditAt(event->position().toPoint(), event->modifiers(), doubleClickEditors_);
}

// Shift and Ctrl clicks only select; a click that did not make its row the current one starts nothing either.
void CKOLMChannelListView::StartEditAt(const QPoint& point, Qt::KeyboardModifiers modifiers, const EDITORS& editors)
{
    const int item = rowAt(point.y());
    const int column = columnAt(point.x());
    if (item < 0 || column < 0 || (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) || currentRow() != item)
        return;
    const auto editor = editors.find(column);
    if (editor != editors.end())
        BeginEdit(editor->second.get(), item, column);
}

void CKOLMChannelListView::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    // Covers the focus coming back from an edit box or from elsewhere; the base handler runs
    // first.
    EndEdit();
}

// The editors' controls, and a drop-down's pop-up, are the table's own; the focus going anywhere else ends the edit.
void CKOLMChannelListView::focusOutEvent(QFocusEvent* event)
{
    if (!HoldsFocusOf(QApplication::focusWidget()))
        EndEdit();
    QTableWidget::focusOutEvent(event);
}

bool CKOLMChannelListView::HoldsFocusOf(const QWidget* widget) const
{
    // Walks up the parent chain: true for the table itself and for any widget under it, such as a
    // control on its viewport.
    for (; widget; widget = widget->parentWidget()) {
        if (widget == this)
            return true;
    }
    return false;
}

void CKOLMChannelListView::scrollContentsBy(int dx, int dy)
{
    // Ended before scrolling, because the control sits at the cell's old position and would not
    // follow it.
    EndEdit();
    QTableWidget::scrollContentsBy(dx, dy);
}
