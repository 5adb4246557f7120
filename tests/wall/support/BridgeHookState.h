#pragma once

#include <string>
#include <utility>
#include <vector>

// What the sibling-platform hooks of the test module answer and what they were sent.
struct BRIDGE_HOOK_STATE {
    bool normal = false;
    std::vector<std::pair<std::string, std::string>> sent;
};

// Exported by the module beside the two hooks.
inline constexpr const char* kBridgeHookStateExport = "WallBridgeHookState";
using WallBridgeHookStateFunc = BRIDGE_HOOK_STATE*();
