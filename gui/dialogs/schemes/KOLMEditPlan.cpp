/*
 * Opens the scheme dialog from the scheme tree. Adding or editing opens it to edit, with the given
 * group, and activating opens it to execute.
 */
#include "gui/dialogs/schemes/KOLMEditPlan.h"

#include "gui/dialogs/parts/ModalDialog.h"
#include "gui/dialogs/schemes/KOLMPlanDlg.h"
#include "gui/shell/seams/GuiSeams.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <QApplication>

void CKOLMEditPlan::EditResource(int, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group,
    ZOLT_RESOURCE_LIST&)
{
    CKOLMPlanDlg dialog(resource, group, false, QApplication::activeWindow());
    RunModalDialog(dialog);
}

void CKOLMEditPlan::ActivateResource(const ZOLT_RESOURCE_PTR& resource)
{
    if (!resource || resource->type != RT_SCHEME)
        return;
    ZOLT_RESOURCE_PTR scheme = resource;
    // A resource that is not already a plan is reread from the manager by its identifier; if that
    // read fails, nothing is run and no dialog opens.
    if (!std::dynamic_pointer_cast<PLAN_RESOURCE>(scheme))
        scheme = std::dynamic_pointer_cast<PLAN_RESOURCE>(ResourceMgr().GetResource(RT_SCHEME, resource->oid, true));
    if (!scheme)
        return;
    // Run mode gets no group, so the dialog makes an empty one for itself.
    CKOLMPlanDlg dialog(scheme, nullptr, true, QApplication::activeWindow());
    RunModalDialog(dialog);
}
