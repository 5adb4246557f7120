#pragma once

#include "platform/ResultStatus.h"
#include "store/tables/ZOLTResourceTable.h"

#include <QString>

#include <string>

// Stores a resource that a dialog edited: a new one is added into the group as the administrator, an existing one
// is changed in place. Answers the resource manager's status.
RESULT_STATUS StoreEditedResource(const ZOLT_RESOURCE_PTR& resource, bool isNew, const std::string& groupId);

// Why the resource manager refused to store a resource, for a message: "its name is taken", or "the resource manager
// answered 0x40001:0xffffffff".
QString StoreRefusal(const RESULT_STATUS& status);
