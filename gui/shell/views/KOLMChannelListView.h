#pragma once

#include "gui/shell/views/ChannelListEdit.h"
#include "model/records/ChannelRecords.h"

#include <QTableWidget>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The names of the signal types by ascending code joined by "/" ("DRGB/HDMI"); "UNKNOWN" for a code without a
// name, empty for no type.
std::string FormatSignalTypes(const std::set<int>& types);

// A channel table whose cells are edited in place: a click (or a double click) on a cell starts the editor of its
// column, and the edit ends, writing its value, at the next click, when the focus leaves the table and its
// editors or comes back to the table, on scrolling and when the table goes.
class CKOLMChannelListView : public QTableWidget {
    Q_OBJECT

public:
    explicit CKOLMChannelListView(QWidget* parent = nullptr);
    ~CKOLMChannelListView() override;

    // Starts the editor on the cell; without an editor, item or column, ends the edit in progress.
    void BeginEdit(IChannelListEdit* editor, int item, int column);
    void EndEdit() { BeginEdit(nullptr, -1, -1); }

    // The record an input row carries; null for an output row or no row.
    SPATH_INPUT_DYNAMIC* RowRecord(int item) const;
    QString CellText(int item, int column) const;
    void SetCellText(int item, int column, const QString& text);

protected:
    struct COLUMN {
        const char* title;
        int width;
    };
    void SetColumns(const std::vector<COLUMN>& columns);
    void SetClickEditor(int column, std::unique_ptr<IChannelListEdit> editor);
    void SetDoubleClickEditor(int column, std::unique_ptr<IChannelListEdit> editor);
    // Ends any edit and empties the table, ready for rows of count cells.
    void ClearRows(int rows);
    // A row's number, its channel number and its formats in columns 0 to 2.
    void FillChannelColumns(int item, const SPATH_BASE_CHANNEL& channel);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    using EDITORS = std::map<int, std::unique_ptr<IChannelListEdit>>;
    void StartEditAt(const QPoint& point, Qt::KeyboardModifiers modifiers, const EDITORS& editors);
    bool HoldsFocusOf(const QWidget* widget) const;

    IChannelListEdit* showing_ = nullptr;
    EDITORS clickEditors_;
    EDITORS doubleClickEditors_;
};

// The input ports of a device: format and connection of each, and what feeds it.
class CKOLMInputChannelListView : public CKOLMChannelListView {
    Q_OBJECT

public:
    using CKOLMChannelListView::CKOLMChannelListView;

    // Fixed channels: "Channel ID" and "Channel format" cannot be edited.
    void InitColumns(bool fixedChannels);
    // The rows carry the records, which must outlive them.
    void FillChannels(std::vector<SPATH_INPUT_DYNAMIC>& channels);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillHeadwater(int item, const SPATH_HEADWATER& headwater);
};

// The output ports of a matrix; a value chosen in a cell changes the cell only.
class CKOLMOutputChannelListView : public CKOLMChannelListView {
    Q_OBJECT

public:
    using CKOLMChannelListView::CKOLMChannelListView;

    void InitColumns();
    void FillChannels(const std::vector<SPATH_OUTPUT_STATIC>& channels);
};
