#include "gui/dialogs/parts/StoreResource.h"

#include "gui/shell/seams/GuiSeams.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "store/rows/AdminAccount.h"

RESULT_STATUS StoreEditedResource(const ZOLT_RESOURCE_PTR& resource, bool isNew, const std::string& groupId)
{
    if (!isNew)
        return ResourceMgr().ModifyResource(resource);
    RESOURCE_OPRESULT_LIST results;
    VMSG_LIST messages;
    return ResourceMgr().AddResources(std::string(ADMIN_USER_OID), groupId, {resource}, results, messages);
}
