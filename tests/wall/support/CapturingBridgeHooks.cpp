#include "wall/support/CapturingBridgeHooks.h"

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace {

// A loaded module cannot be taken out of the global scope again, so it stays for the process.
BRIDGE_HOOK_STATE& LoadedHookState()
{
    static BRIDGE_HOOK_STATE* state = [] {
        void* module = dlopen(WALL_BRIDGE_MODULE, RTLD_NOW | RTLD_GLOBAL);
        auto* find = module ? reinterpret_cast<WallBridgeHookStateFunc*>(dlsym(module, kBridgeHookStateExport)) : nullptr;
        if (!find) {
            std::fprintf(stderr, "the bridge hook module does not load: %s\n", dlerror());
            std::abort();
        }
        return find();
    }();
    return *state;
}

} // namespace

CapturingBridgeHooks::CapturingBridgeHooks(bool normal) : state_(LoadedHookState())
{
    state_.normal = normal;
    state_.sent.clear();
}

CapturingBridgeHooks::~CapturingBridgeHooks()
{
    state_.normal = false;
    state_.sent.clear();
}
