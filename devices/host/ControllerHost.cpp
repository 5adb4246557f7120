/*
 * Holds the default controllers' process-wide host functions: an atomic pointer to the script
 * look-up and a guarded shared debug log. HookUpControllerHost fills both, and the offline test,
 * from an export look-up.
 */
#include "devices/host/ControllerHost.h"

#include "core/diagnostics/DebugLogAgent.h"
#include "devices/host/ControllerOffline.h"
#include "platform/GuardedShared.h"

#include <dlfcn.h>

#include <atomic>

namespace {

std::atomic<GetDataFromResDBFunc*> scriptLookup{nullptr};
// Made before main, so it outlives the process-wide manager whose built-in record lets go of the log at exit.
CGuardedShared<CDebugLog> debugLog;

template <class Function>
Function* Find(const HOST_EXPORT_LOOKUP& findExport, const char* name)
{
    return reinterpret_cast<Function*>(findExport(name));
}

} // namespace

void* FindProgramExport(const char* name)
{
    // RTLD_DEFAULT searches the global symbol scope, so the program and the libraries it loaded
    // globally are both searched.
    return dlsym(RTLD_DEFAULT, name);
}

void HookUpControllerHost(const HOST_EXPORT_LOOKUP& findExport)
{
    scriptLookup = Find<GetDataFromResDBFunc>(findExport, kGetDataFromResDBExport);
    SetControllerOfflineTest(Find<IsOffLineDebugFunc>(findExport, kIsOffLineDebugExport));
    CreateDebugLogFunc* const createLog = Find<CreateDebugLogFunc>(findExport, kCreateDebugLogExport);
    // With no CreateDebugLog export, or a null result, a default CDebugLog is set instead, so
    // every hook-up leaves a log in place.
    std::shared_ptr<CDebugLog> log(createLog ? createLog() : nullptr);
    debugLog.Set(log ? std::move(log) : std::make_shared<CDebugLog>());
}

GetDataFromResDBFunc* ControllerScriptLookup()
{
    return scriptLookup;
}

std::shared_ptr<CDebugLog> ControllerDebugLog()
{
    return debugLog.Get();
}

void ReleaseControllerDebugLog()
{
    debugLog.Set(nullptr);
}
