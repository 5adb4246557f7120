/*
 * Shared pieces of the resource dialogs. They provide the text for a group field, the three bottom
 * buttons placed in dialog units, a refusal that shows a message and refocuses the offending
 * field, and adding resources to a group as the administration account.
 */
#include "gui/dialogs/ResourceDialogParts.h"

#include "gui/shell/ControlIds.h"
#include "gui/shell/DialogUnits.h"
#include "gui/shell/GuiSeams.h"
#include "gui/shell/ResourceViewHelpers.h"
#include "model/Vocabulary.h"
#include "platform/Text.h"
#include "store/AdminAccount.h"
#include "store/ZOLTResourceMgr.h"

#include <QDialog>
#include <QPushButton>

QString GroupFieldText(const ZOLT_RESOURCE& group, int memberType)
{
    // An empty oid or name, or the member type's root group matched without regard to case, shows
    // the member type's text instead of a group name.
    if (group.oid.empty() || group.name.empty()
        || EqualsNoCase(group.oid, GetResourceRootIdName(static_cast<uint32_t>(memberType))))
        return QString::fromStdString(GetResourceTypeText(memberType));
    return QString::fromStdString(group.name);
}

QPushButton* DialogButton(QDialog* dialog, int id, const QString& text)
{
    auto* button = WithControlId(new QPushButton(text, dialog), id);
    button->setAutoDefault(false);
    // No button becomes default when it takes the focus; only the button with id 1 starts as the
    // default.
    button->setDefault(id == 1);
    return button;
}

void AddDialogButtons(QDialog* dialog, int bottom, int right)
{
    const CDialogUnits units(dialog->font());
    // Positions are in dialog units measured from the bottom-right corner: the buttons start 170,
    // 106 and 46 units left of right, all sit 14 units above bottom, and all are 14 high.
    DialogButton(dialog, 32792, "Save and Continue")->setGeometry(units.Rect(right - 170, bottom - 14, 60, 14));
    DialogButton(dialog, 1, "Save and Close")->setGeometry(units.Rect(right - 106, bottom - 14, 56, 14));
    QPushButton* cancel = DialogButton(dialog, 2, "Cancel");
    cancel->setGeometry(units.Rect(right - 46, bottom - 14, 46, 14));
    // The Save and Continue button is created with its id but hidden straight away.
    FindControl<QPushButton>(*dialog, 32792)->hide();
    // Only Cancel is connected here, to reject the dialog.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

void Refuse(QWidget* dialog, const QString& text, QWidget* field)
{
    UserPrompts().ShowMessage(dialog, text);
    field->setFocus();
}

RESULT_STATUS AddToGroup(const std::string& groupId, const ZOLT_RESOURCE_LIST& resources, RESOURCE_OPRESULT_LIST& results)
{
    VMSG_LIST messages;
    // The messages the manager produces are discarded; only the status and the per-resource
    // results reach the caller.
    return ResourceMgr().AddResources(std::string(ADMIN_USER_OID), groupId, resources, results, messages);
}
