#pragma once

#include "model/records/ResourceRecords.h"
#include "platform/ResultStatus.h"
#include "support/CurrentDirectory.h"
#include "support/TempDir.h"

#include <string>

// A fresh Resource.db made by the store's own creation in a temporary folder, which is the current directory
// while it lives, so a resource manager of a program without the work-path export opens it.
class CResourceDbFolder {
public:
    CResourceDbFolder();

    std::string DatabasePath() const { return folder.File("Resource.db"); }

    TempDir folder;

private:
    CurrentDirectory current_;
};

class CZOLTResourceMgr;

// Adds the record through the manager as the dialogs add it: as the administrator, in its type's root group.
RESULT_STATUS StoreAsAdministrator(CZOLTResourceMgr& writer, const ZOLT_RESOURCE_PTR& resource);
