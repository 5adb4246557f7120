/*
 * Keeps the functions a caller installed apart from the ones the last resolve settled on; each
 * resolved member is the installed one, else the process-wide symbol of that export name.
 */
#include "spath/graph/SPathHostFunctions.h"

#include <dlfcn.h>

namespace {

SPATH_HOST_FUNCTIONS installed;
SPATH_HOST_FUNCTIONS resolved;

template <class Function>
Function* Exported(Function* given, const char* name)
{
    // RTLD_DEFAULT searches the global symbol scope. A name that is not found gives null, so that
    // member stays empty until a later resolve.
    return given ? given : reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

} // namespace

void SetSPathHostFunctions(const SPATH_HOST_FUNCTIONS& functions)
{
    installed = functions;
}

const SPATH_HOST_FUNCTIONS& ResolveSPathHostFunctions()
{
    resolved.CreateDebugLog = Exported(installed.CreateDebugLog, kCreateDebugLogExport);
    resolved.GetZOLTResouceEx = Exported(installed.GetZOLTResouceEx, kGetZOLTResouceExExport);
    return resolved;
}

const SPATH_HOST_FUNCTIONS& SPathHostFunctions()
{
    // Both tables start with every member null, so before the first resolve this answers nothing
    // even if functions were installed.
    return resolved;
}
