/*
 * Reads the offline-debug flag and treats a missing option as off.
 */
#include "spath/builders/OfflineDebug.h"

#include "core/options/ServerOptions.h"

bool IsOfflineDebugOn()
{
    const std::shared_ptr<CBoolOption>& option = OfflineDebugOption();
    return option && option->GetFlag();
}
