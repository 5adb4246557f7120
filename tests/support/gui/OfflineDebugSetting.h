/*
 * Swaps the process-wide offline debug option for a new one holding the given text, or for none,
 * and puts the saved pointer back on destruction, so nested settings unwind in reverse order.
 */
#pragma once

#include "core/options/ServerOptions.h"

#include <memory>
#include <optional>
#include <string>

// Registers "@Develop-Offline-Debug" with the value given (none: unregistered) while it lives.
class OfflineDebugSetting {
public:
    explicit OfflineDebugSetting(const std::optional<std::string>& value) : previous_(OfflineDebugOption())
    {
        OfflineDebugOption() = value ? std::make_shared<CBoolOption>("@Develop-Offline-Debug", *value) : nullptr;
    }
    ~OfflineDebugSetting() { OfflineDebugOption() = previous_; }
    OfflineDebugSetting(const OfflineDebugSetting&) = delete;
    OfflineDebugSetting& operator=(const OfflineDebugSetting&) = delete;

private:
    std::shared_ptr<CBoolOption> previous_;
};
