/*
 * Keeps the installed walls in one guarded holder. Install replaces them, and the getter hands out
 * a shared pointer to the current ones.
 */
#include "devices/processors/ProcessorEventWalls.h"

#include "platform/GuardedShared.h"

namespace {

CGuardedShared<IProcessorEventWalls>& Installed()
{
    // Built on first use, with the thread-safe start of a function-local static.
    static CGuardedShared<IProcessorEventWalls> installed;
    return installed;
}

} // namespace

void InstallProcessorEventWalls(std::shared_ptr<IProcessorEventWalls> walls)
{
    Installed().Set(std::move(walls));
}

std::shared_ptr<IProcessorEventWalls> InstalledProcessorEventWalls()
{
    return Installed().Get();
}
