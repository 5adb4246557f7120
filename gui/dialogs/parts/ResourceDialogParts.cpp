/*
 * Builds the pieces the resource dialogs share: controls placed in dialog units, the group and
 * name rows, the signal-type list and the save/cancel buttons. It also checks the typed name and
 * adds resources to a group. Each control is sized from the font it has at the time PlaceControl
 * is called. Refuse is the common path for rejected input: a message over the dialog, then the
 * focus back on the field concerned.
 */
#include "gui/dialogs/parts/ResourceDialogParts.h"

#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/DialogUnits.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/ResourceViewHelpers.h"
#include "model/vocabulary/Vocabulary.h"
#include "platform/Text.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "store/rows/AdminAccount.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString GroupFieldText(const ZOLT_RESOURCE& group, int memberType)
{
    // The root comparison ignores case, so a root identifier stored in another case still shows
    // the type's text.
    if (group.oid.empty() || group.name.empty()
        || EqualsNoCase(group.oid, GetResourceRootIdName(static_cast<uint32_t>(memberType))))
        return QString::fromStdString(GetResourceTypeText(memberType));
    return QString::fromStdString(group.name);
}

void PlaceControl(QWidget* control, int x, int y, int width, int height)
{
    control->setGeometry(CDialogUnits(control->font()).Rect(x, y, width, height));
}

QLineEdit* AddGroupAndNameRows(QDialog* dialog, const QString& groupCaption, const QString& groupText)
{
    // The rows are 18 units apart. Each label, at y 10 and 28, sits two units below its 12-unit
    // field at 8 and 26.
    PlaceControl(WithControlId(new QLabel(groupCaption, dialog), 34010), 7, 10, 50, 8);
    auto* groupField = WithControlId(new QLineEdit(groupText, dialog), 32790);
    groupField->setReadOnly(true);
    PlaceControl(groupField, 60, 8, 140, 12);
    PlaceControl(WithControlId(new QLabel("Name", dialog), 34011), 7, 28, 50, 8);
    auto* name = WithControlId(new QLineEdit(dialog), 32793);
    PlaceControl(name, 60, 26, 140, 12);
    name->setFocus();
    return name;
}

std::optional<std::string> NameToSave(QDialog* dialog, QLineEdit* nameField)
{
    const QString name = nameField->text();
    // Only an exactly empty text is refused; a name of spaces passes and is returned as typed,
    // untrimmed.
    if (name.isEmpty()) {
        Refuse(dialog, "Name can't be empty!", nameField);
        return std::nullopt;
    }
    return name.toStdString();
}

void AddOfferedSignalTypes(QComboBox& box)
{
    // This order is the order of the drop-down, and each item's data is its numeric code, so
    // callers read the code rather than the shown name.
    for (const int code : {1, 6, 7, 5, 8, 128})
        box.addItem(QString::fromStdString(GetSignalTypeName(static_cast<uint32_t>(code))), code);
}

void AddLabelledControl(QDialog* dialog, int labelId, const QString& label, QWidget* control, int x, int y, int width)
{
    // The label is 50 wide and 2 units lower than the control; with x at 7 the control starts at
    // 61.
    PlaceControl(WithControlId(new QLabel(label, dialog), labelId), x, y + 2, 50, 8);
    PlaceControl(control, x + 54, y, width, 14);
}

QComboBox* ComboControl(QDialog* dialog, int id, bool editable)
{
    auto* box = WithControlId(new QComboBox(dialog), id);
    box->setEditable(editable);
    // NoInsert keeps typed text out of the list even for an editable box, so the current text can
    // differ from every item.
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QPushButton* DialogButton(QDialog* dialog, int id, const QString& text)
{
    auto* button = WithControlId(new QPushButton(text, dialog), id);
    button->setAutoDefault(false);
    // With auto-default off, a focused button does not take Enter; only the button with id 1 is
    // the default.
    button->setDefault(id == 1);
    return button;
}

void AddDialogButtons(QDialog* dialog, int bottom, int right)
{
    // With right at 300, cancel spans 254 to 300, save 194 to 250 and the hidden save-and-continue
    // 130 to 190, each 14 high and ending at bottom.
    QPushButton* more = DialogButton(dialog, 32792, "Save and Continue");
    PlaceControl(more, right - 170, bottom - 14, 60, 14);
    more->hide();
    PlaceControl(DialogButton(dialog, 1, "Save and Close"), right - 106, bottom - 14, 56, 14);
    QPushButton* cancel = DialogButton(dialog, 2, "Cancel");
    PlaceControl(cancel, right - 46, bottom - 14, 46, 14);
    // Cancel goes through reject, so a dialog that overrides reject gets its own handling on
    // cancel.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

void Refuse(QWidget* dialog, const QString& text, QWidget* field)
{
    UserPrompts().ShowMessage(dialog, text);
    field->setFocus();
}

RESULT_STATUS AddToGroup(const std::string& groupId, const ZOLT_RESOURCE_LIST& resources, RESOURCE_OPRESULT_LIST& results)
{
    // The messages the manager fills in are dropped; only the status and the per-item results
    // reach the caller.
    VMSG_LIST messages;
    return ResourceMgr().AddResources(std::string(ADMIN_USER_OID), groupId, resources, results, messages);
}
