/*
 * Keeps the option table behind a shared mutex: readers take a shared lock and receive copies, and
 * writers take an exclusive lock to replace or merge. The guarded pair is a function-local static,
 * so it is created on first use.
 */
#include "cubesdk/tables/SdkOptionTable.h"

#include <mutex>
#include <shared_mutex>

namespace {

struct GUARDED_OPTIONS {
    std::shared_mutex lock;
    SDK_OPTION_TABLE options;
};

GUARDED_OPTIONS& Guarded()
{
    static GUARDED_OPTIONS guarded;
    return guarded;
}

} // namespace

SDK_OPTION_TABLE DefaultSdkOptions()
{
    return {
        {"DEFAULT_CHANNEL", "DEFAULT_CHANNEL_TESTPATTERN"},
        {"SendCmdDelay", "1"},
        {"OpenCube_Interval", "0"},
        {"JointCompensation_Enable", "1"},
        {"SysDelayAfterOpenWnd", "10"},
    };
}

SDK_OPTION_TABLE SdkOptions()
{
    std::shared_lock lock(Guarded().lock);
    return Guarded().options;
}

// Returns a copy of the value, so the caller holds nothing that a later replace could invalidate.
std::optional<std::string> SdkOption(const std::string& name)
{
    std::shared_lock lock(Guarded().lock);
    const auto found = Guarded().options.find(name);
    if (found == Guarded().options.end())
        return std::nullopt;
    return found->second;
}

void ReplaceSdkOptions(SDK_OPTION_TABLE options)
{
    std::unique_lock lock(Guarded().lock);
    Guarded().options = std::move(options);
}

// Existing names are overwritten and all other names are kept. An empty change set leaves the
// table unchanged.
void SetSdkOptions(const SDK_OPTION_TABLE& changes)
{
    std::unique_lock lock(Guarded().lock);
    for (const auto& [name, value] : changes)
        Guarded().options.insert_or_assign(name, value);
}
