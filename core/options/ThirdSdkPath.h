#pragma once

#include "core/options/LocalSysOpt.h"

// The option 3RD_SDK_PATH: a ";"-separated list of folders. Applying a value puts the existing folders of
// the list, the folder "ext_sdk" of the option work path and its sub-folders in front of PATH, each group
// sorted and without repeats. PATH is only a search path for child processes: dlopen does not read it,
// so plug-ins are loaded by absolute path.
class C3RdSdkPath : public CLocalSysOpt {
public:
    C3RdSdkPath();

    RESULT_STATUS Validate(const std::string& value) override;
};
