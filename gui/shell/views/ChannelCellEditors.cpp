/*
 * Defines the cell editors of the channel list, each editing one field of an SPATH_INPUT_DYNAMIC
 * row. The combo editors store each item's code as its data, and SetValue writes the text or that
 * data back into the row; a null row is ignored. The resource-type editor keeps exactly one
 * headwater and, when the type changes, resets it and clears the next two cells. The
 * headwater-channel editor then offers the upstream device's output numbers, read through
 * ResourceMgr.
 */
#include "gui/shell/views/ChannelCellEditors.h"

#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/KOLMChannelListView.h"
#include "gui/shell/views/ResourceViewHelpers.h"
#include "model/helpers/DecimalInt.h"
#include "model/records/CubeRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <set>

namespace {

int DecimalOf(const QString& text)
{
    return DecimalToInt32(text.toStdString());
}

void AddItems(QComboBox& control, std::initializer_list<int> codes, std::string (*textOf)(int))
{
    // The code rides along as item data, which SetValue later receives as data.
    for (const int code : codes)
        control.addItem(QString::fromStdString(textOf(code)), code);
}

std::string SignalTypeText(int code)
{
    return GetSignalTypeName(static_cast<uint32_t>(code));
}

// The upstream device's normal output numbers, ascending and each once.
std::set<int> UpstreamOutputNumbers(const SPATH_HEADWATER& headwater)
{
    const ZOLT_RESOURCE_PTR resource = ResourceMgr().GetResource(headwater.type, headwater.oid, true);
    const std::vector<SPATH_OUTPUT_STATIC>* outputs = nullptr;
    // Only matrices and cubes give outputs here; any other type, or a missing resource, gives an
    // empty set.
    if (const auto* matrix = dynamic_cast<const MATRIX_RESOURCE*>(resource.get()))
        outputs = &matrix->outport;
    else if (const auto* cube = dynamic_cast<const CUBE_RESOURCE*>(resource.get()))
        outputs = &cube->outport;
    std::set<int> numbers;
    if (outputs) {
        for (const SPATH_OUTPUT_STATIC& output : *outputs)
            numbers.insert(output.logicno);
    }
    return numbers;
}

} // namespace

void CKOLMLogicChannelEdit::StyleControl(QLineEdit& edit)
{
    // The edit owns the validator, which accepts digits only, including an empty field.
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), &edit));
}

void CKOLMLogicChannelEdit::SetValue(SPATH_INPUT_DYNAMIC* row, CKOLMChannelListView&, const QString& text, int)
{
    if (row)
        row->logicno = DecimalOf(text);
}

void CKOLMSignalTypeTextCombo::FillItems(const SPATH_INPUT_DYNAMIC*, QComboBox& control)
{
    // Items appear in this order, each carrying its code as data.
    AddItems(control, {1, 6, 7, 5, 8, 128}, SignalTypeText);
}

void CKOLMSignalTypeTextCombo::SetValue(SPATH_INPUT_DYNAMIC* row, CKOLMChannelListView&, const QString&, int data)
{
    // The row's support is replaced by just the chosen code.
    if (row)
        row->support = {data};
}

void CKOLMResourceTypeTextCombo::FillItems(const SPATH_INPUT_DYNAMIC*, QComboBox& control)
{
    AddItems(control, {RT_SIGNAL, RT_MATRIX, RT_UNIT}, GetResourceTypeText);
}

void CKOLMResourceTypeTextCombo::SetValue(
    SPATH_INPUT_DYNAMIC* row, CKOLMChannelListView& list, const QString&, int data)
{
    if (!row)
        return;
    if (row->headwater.empty())
        row->headwater.emplace_back();
    // A row always ends with exactly one headwater: an empty list gets a default one and extras
    // are dropped.
    row->headwater.resize(1);
    SPATH_HEADWATER& headwater = row->headwater.front();
    // Choosing the same type again keeps the device and channel already set.
    if (headwater.type == data)
        return;
    // The cells of the two columns after this one are cleared, since they belonged to the old
    // type.
    list.SetCellText(EditedItem(), EditedColumn() + 1, {});
    list.SetCellText(EditedItem(), EditedColumn() + 2, {});
    // The empty id keeps the channel editor disabled until a device is chosen, and the channel is
    // set to -1.
    headwater = SPATH_HEADWATER{"", data, -1};
}

bool CKOLMHeadwaterChannelEdit::IsEditable(const SPATH_INPUT_DYNAMIC* row) const
{
    if (!row || row->headwater.empty())
        return false;
    const SPATH_HEADWATER& headwater = row->headwater.front();
    // Only a named upstream device of a type other than RT_SIGNAL or RT_MDEVICE has channels to
    // choose.
    return headwater.type != RT_SIGNAL && headwater.type != RT_MDEVICE && !headwater.oid.empty();
}

void CKOLMHeadwaterChannelEdit::FillItems(const SPATH_INPUT_DYNAMIC* row, QComboBox& control)
{
    // A row that cannot be edited leaves the combo without items.
    if (!IsEditable(row))
        return;
    for (const int number : UpstreamOutputNumbers(row->headwater.front()))
        control.addItem(QString::number(number), number);
}

void CKOLMHeadwaterChannelEdit::SetValue(SPATH_INPUT_DYNAMIC* row, CKOLMChannelListView&, const QString& text, int)
{
    // A row without a headwater is left unchanged.
    if (row && !row->headwater.empty())
        row->headwater.front().channel = DecimalOf(text);
}
