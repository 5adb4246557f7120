#pragma once

#include "core/ServerConfigScope.h"
#include "core/options/ServerOptions.h"

#include <memory>

// "@Develop-Offline-Debug" on while it lives (read from a SERVERCONFIG.xml of its own), gone afterwards.
class OfflineDebugScope {
public:
    OfflineDebugScope()
    {
        OfflineDebugOption() = std::make_shared<CBoolOption>("@Develop-Offline-Debug", "false");
        OfflineDebugOption()->Validate("true");
    }
    ~OfflineDebugScope() { OfflineDebugOption().reset(); }
    OfflineDebugScope(const OfflineDebugScope&) = delete;
    OfflineDebugScope& operator=(const OfflineDebugScope&) = delete;

private:
    ServerConfigScope config_;
};
