#include "core/host/HostExports.h"
#include "tests/wall/support/BridgeHookState.h"

// Loaded into the wall tests: the sibling-platform hooks under their export names, answering from one state.

namespace {

BRIDGE_HOOK_STATE state;

} // namespace

extern "C" {

BRIDGE_HOOK_STATE* WallBridgeHookState()
{
    return &state;
}

uint64_t ZOLT2RYXSendData(const std::string& tag, const std::string& data)
{
    state.sent.emplace_back(tag, data);
    return 0;
}

bool ZOLT2RYXIsNormal()
{
    return state.normal;
}
}
