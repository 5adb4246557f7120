#include "spath/builders/OfflineDebug.h"

#include "core/ServerOptions.h"

bool IsOfflineDebugOn()
{
    const std::shared_ptr<CBoolOption>& option = OfflineDebugOption();
    return option && option->GetFlag();
}
