#pragma once

#include "platform/ResultStatus.h"
#include "store/tables/ZOLTResourceTable.h"

#include <string>

// Stores a resource that a dialog edited: a new one is added into the group as the administrator, an existing one
// is changed in place. Answers the resource manager's status.
RESULT_STATUS StoreEditedResource(const ZOLT_RESOURCE_PTR& resource, bool isNew, const std::string& groupId);
