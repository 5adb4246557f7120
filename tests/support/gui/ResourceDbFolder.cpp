/*
 * Builds a fresh Resource.db on construction and adds records as the administrator into their
 * type's root group.
 */
#include "support/gui/ResourceDbFolder.h"

#include "model/vocabulary/Vocabulary.h"
#include "store/database/ResourceDatabaseCreator.h"
#include "store/manager/ZOLTResourceMgr.h"

// current_ is built from folder, which the header declares first, so the folder exists before it
// becomes the current directory.
CResourceDbFolder::CResourceDbFolder() : current_(folder.Path())
{
    PrepareResourceDatabase(DatabasePath());
}

RESULT_STATUS StoreAsAdministrator(CZOLTResourceMgr& writer, const ZOLT_RESOURCE_PTR& resource)
{
    RESOURCE_OPRESULT_LIST results;
    VMSG_LIST messages;
    return writer.AddResources("KOLM_CLIENT.admin", GetResourceRootIdName(static_cast<uint32_t>(resource->type)),
                               {resource}, results, messages);
}
