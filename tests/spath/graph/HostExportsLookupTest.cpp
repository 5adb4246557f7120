#include "spath/graph/ResourceLookups.h"
#include "spath/graph/SPathFinder.h"
#include "spath/graph/SPathHostFunctions.h"
#include "spath/graph/SPathVistor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace {

// Loads a module that exports the host functions into the global scope, as the executable exports them, and
// starts the route visitor without installed functions; 0 when it found both by name.
int FindExportsOfALoadedModule()
{
    if (!dlopen(SPATH_HOST_MODULE, RTLD_NOW | RTLD_GLOBAL)) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    SetSPathHostFunctions({});
    CSPathVistor::GetInstance().Init();
    const int* createDebugLogCalls = static_cast<const int*>(dlsym(RTLD_DEFAULT, "createDebugLogCalls"));
    int signalType = 0;
    std::string model;
    const bool found = GetSignalTypeAndModel("KOLM_SIGNAL.MODULE", signalType, model);
    std::fprintf(stderr, "debug logs made %d, signal found %d, type %d, model '%s', logger %d\n",
                 createDebugLogCalls ? *createDebugLogCalls : -1, found, signalType, model.c_str(),
                 CSPathFinder::GetInstance().debugLog != nullptr);
    const bool ok = createDebugLogCalls && *createDebugLogCalls == 1 && found && signalType == 7 &&
                    model == "from the module" && CSPathFinder::GetInstance().debugLog;
    return ok ? 0 : 2;
}

// A loaded module cannot be taken out of the global scope again, so the look-up runs in a child process.
TEST(HostExportsLookupTest, WithoutInstalledFunctionsTheVisitorFindsTheExportedOnesByName)
{
    EXPECT_EXIT(std::_Exit(FindExportsOfALoadedModule()), ::testing::ExitedWithCode(0), "");
}

} // namespace
