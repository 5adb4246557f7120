#pragma once

#include "wall/support/BridgeHookState.h"

#include <cstddef>
#include <string>

// Puts the hooks of the test module among the program's exports (once per process) and answers from them while
// it lives: "normal" as given, every send captured. Build it before the window lists that are to find the hooks.
class CapturingBridgeHooks {
public:
    explicit CapturingBridgeHooks(bool normal = true);
    ~CapturingBridgeHooks();
    CapturingBridgeHooks(const CapturingBridgeHooks&) = delete;
    CapturingBridgeHooks& operator=(const CapturingBridgeHooks&) = delete;

    void SetNormal(bool normal) { state_.normal = normal; }
    size_t SendCount() const { return state_.sent.size(); }
    const std::string& LastTag() const { return state_.sent.back().first; }
    const std::string& LastData() const { return state_.sent.back().second; }

private:
    BRIDGE_HOOK_STATE& state_;
};
