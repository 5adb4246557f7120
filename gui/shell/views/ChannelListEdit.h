#pragma once

#include "model/records/ChannelRecords.h"

#include <QPointer>
#include <QRect>
#include <QString>

class CKOLMChannelListView;
class QComboBox;
class QLineEdit;

// An in-place editor of a channel table's cells; the table starts and ends it.
class IChannelListEdit {
public:
    virtual ~IChannelListEdit() = default;

    virtual void BeginEdit(int item, int column, const QString& text, const QRect& cell, CKOLMChannelListView& list) = 0;
    virtual void EndEdit(CKOLMChannelListView& list) = 0;
};

// An editor that shows a control of its own over the cell. The row is the record of the edited row, or null for
// a row without one (output rows), where only the cell changes.
class IKOLMListViewEdit : public IChannelListEdit {
public:
    // The value chosen (text, and the item's data for a drop-down) goes into the row.
    virtual void SetValue(SPATH_INPUT_DYNAMIC* row, CKOLMChannelListView& list, const QString& text, int data) = 0;
    virtual bool IsEditable(const SPATH_INPUT_DYNAMIC* /*row*/) const { return true; }

protected:
    bool Editing() const { return column_ >= 0; }
    int EditedItem() const { return item_; }
    int EditedColumn() const { return column_; }
    void Remember(int item, int column);
    void Forget() { Remember(-1, -1); }

private:
    int item_ = -1;
    int column_ = -1;
};

// Edit-box kind: the box gets the focus while it is shown and gives it back to the table.
class IKOLMListViewTextEdit : public IKOLMListViewEdit {
public:
    void BeginEdit(int item, int column, const QString& text, const QRect& cell, CKOLMChannelListView& list) override;
    void EndEdit(CKOLMChannelListView& list) override;

protected:
    // What the box accepts; called once, when it is made.
    virtual void StyleControl(QLineEdit& /*edit*/) {}

private:
    QPointer<QLineEdit> edit_;
};

// Drop-down kind: a list without typing; the focus stays where it is.
class IKOLMListViewTextCombo : public IKOLMListViewEdit {
public:
    void BeginEdit(int item, int column, const QString& text, const QRect& cell, CKOLMChannelListView& list) override;
    void EndEdit(CKOLMChannelListView& list) override;
    // The values offered for the row, text with the value as item data.
    virtual void FillItems(const SPATH_INPUT_DYNAMIC* row, QComboBox& control) = 0;

private:
    QPointer<QComboBox> combo_;
};
