/*
 * Builds and saves resource group records. The dialog turns the given parent and group into group
 * records and creates a fresh one when there is no group. On Save it either adds the group under
 * the parent or modifies it in place, and a failed save leaves the dialog open.
 */
#include "gui/dialogs/editors/KOLMGroupDlg.h"

#include "gui/dialogs/parts/ResourceDialogParts.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/DialogUnits.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/ResourceViewHelpers.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

std::shared_ptr<GROUP_RESOURCE> GroupRecord(std::string oid, std::string name, int memberType)
{
    auto group = std::make_shared<GROUP_RESOURCE>();
    group->oid = std::move(oid);
    group->type = RT_GROUP;
    group->name = std::move(name);
    group->leaf = memberType;
    return group;
}

// The record itself when it is a group record; a plain record is taken over as a group of the member type.
std::shared_ptr<GROUP_RESOURCE> AsGroup(const ZOLT_RESOURCE_PTR& resource, int memberType)
{
    if (auto group = std::dynamic_pointer_cast<GROUP_RESOURCE>(resource))
        return group;
    return resource ? GroupRecord(resource->oid, resource->name, memberType) : nullptr;
}

} // namespace

CKOLMGroupDlg::CKOLMGroupDlg(const ZOLT_RESOURCE_PTR& parent, int memberType, QWidget* owner)
    : CKOLMGroupDlg(nullptr, parent, memberType, owner)
{
}

CKOLMGroupDlg::CKOLMGroupDlg(
    const ZOLT_RESOURCE_PTR& group, const ZOLT_RESOURCE_PTR& parent, int memberType, QWidget* owner)
    : QDialog(owner),
      parent_(parent ? AsGroup(parent, memberType) : GroupRecord("", "", memberType)),
      group_(AsGroup(group, memberType)),
      memberType_(memberType),
      isNew_(!group_)
{
    if (isNew_)
        group_ = GroupRecord(NewResourceOid(RT_GROUP), "", memberType);
    setObjectName("222");
    setWindowTitle("Resource Group");
    BuildControls();
    name_->setText(QString::fromStdString(group_->name));
}

void CKOLMGroupDlg::BuildControls()
{
    name_ = AddGroupAndNameRows(this, "Parent group", GroupFieldText(*parent_, memberType_));
    AddDialogButtons(this, 52, 200);
    const CDialogUnits units(font());
    resize(units.X(207), units.Y(59));
    // The button with id 1 runs OnSave rather than closing the dialog.
    connect(FindControl<QPushButton>(*this, 1), &QPushButton::clicked, this, &CKOLMGroupDlg::OnSave);
}

void CKOLMGroupDlg::OnSave()
{
    const std::optional<std::string> name = NameToSave(this, name_);
    if (!name)
        return;
    // The name is set before the store call, so after a failure the record already holds the typed
    // name.
    group_->name = *name;
    RESULT_STATUS status;
    if (isNew_) {
        RESOURCE_OPRESULT_LIST results;
        status = AddToGroup(parent_->oid, {group_}, results);
    } else {
        status = ResourceMgr().ModifyResource(group_, true);
    }
    if (status.Failed()) {
        Refuse(this, "Failed to save the resource group!", name_);
        return;
    }
    // Only a successful save ends the dialog as accepted.
    accept();
}
