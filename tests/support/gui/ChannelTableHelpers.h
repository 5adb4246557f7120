#pragma once

#include "model/records/ChannelRecords.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include <list>
#include <set>
#include <string>

class CKOLMChannelListView;

SPATH_INPUT_DYNAMIC InputChannel(int number, const std::set<int>& types, const std::list<SPATH_HEADWATER>& feeds = {});
SPATH_OUTPUT_STATIC OutputChannel(int number, const std::set<int>& types = {7});

// A table's cells, row by row, in columns first to last.
QStringList RowTexts(const CKOLMChannelListView& list, int row);
QStringList ColumnTexts(const CKOLMChannelListView& list, int column);
// Clicks the cell as a mouse does, with the keys held.
void ClickCell(CKOLMChannelListView& list, int row, int column, Qt::KeyboardModifiers keys = Qt::NoModifier);
void DoubleClickCell(CKOLMChannelListView& list, int row, int column);
// The editor control shown over the table now, if any.
QLineEdit* ShownEditBox(const CKOLMChannelListView& list);
QComboBox* ShownDropDown(const CKOLMChannelListView& list);
QStringList DropDownTexts(const QComboBox& combo);
