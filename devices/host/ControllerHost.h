#pragma once

#include "core/diagnostics/DebugLog.h"
#include "core/host/HostExports.h"

#include <functional>
#include <memory>

// Finds a host function of the program by its export name; null when the program does not export it.
using HOST_EXPORT_LOOKUP = std::function<void*(const char* name)>;

// The look-up in the program's own export table.
void* FindProgramExport(const char* name);

// The host functions of the default controllers, process-wide: the matrix-script look-up (GetDataFromResDB),
// the offline test that the ports share (IsOffLineDebug, else one that answers false) and the module's debug
// log (a new CreateDebugLog object replacing the earlier one, else a log that writes nothing).
void HookUpControllerHost(const HOST_EXPORT_LOOKUP& findExport);

// The script look-up hooked up last; null before.
GetDataFromResDBFunc* ControllerScriptLookup();
// The module's debug log; empty before the hook-up and after the release.
std::shared_ptr<CDebugLog> ControllerDebugLog();
// Lets go of the module's debug log.
void ReleaseControllerDebugLog();
