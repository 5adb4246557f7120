/*
 * Routes a dialog's edited resource to the resource manager, and turns a refusal into a phrase for
 * the user's message.
 */
#include "gui/dialogs/parts/StoreResource.h"

#include "gui/shell/seams/GuiSeams.h"
#include "platform/ResultStatusText.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "store/rows/AdminAccount.h"
#include "store/rows/ResDbStatus.h"

RESULT_STATUS StoreEditedResource(const ZOLT_RESOURCE_PTR& resource, bool isNew, const std::string& groupId)
{
    // An existing resource is modified with no group; groupId matters only for a new one.
    if (!isNew)
        return ResourceMgr().ModifyResource(resource);
    RESOURCE_OPRESULT_LIST results;
    VMSG_LIST messages;
    return ResourceMgr().AddResources(std::string(ADMIN_USER_OID), groupId, {resource}, results, messages);
}

QString StoreRefusal(const RESULT_STATUS& status)
{
    if (status == ResDbStatus(RESDB_NAME_NOT_UNIQUE))
        return "its name is taken";
    return QString::fromStdString("the resource manager answered " + ResultStatusText(status));
}
