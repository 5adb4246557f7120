#pragma once

#include "core/host/HostExports.h"

#include <cstdint>
#include <string>
#include <vector>

// What the probe module got from the exports of the program that loaded it, each export found by name. The
// values start as the module's own, so an answer that leaves them is seen.
struct HOST_EXPORTS_PROBE {
    std::vector<std::string> missing;
    std::string workPath;

    uint64_t unknownSignalStatus = 0;
    ZOLT_RESOURCE_PTR unknownSignal;
    uint64_t storedSignalStatus = 0;
    ZOLT_RESOURCE_PTR storedSignal;
    uint64_t briefSignalStatus = 0;
    ZOLT_RESOURCE_PTR briefSignal;

    uint64_t emptyKeysStatus = 1;
    std::string emptyKeysValue = "untouched";
    uint64_t nullKeyStatus = 1;
    std::string nullKeyValue = "untouched";
    uint64_t scriptStatus = 1;
    std::string script;
    uint64_t noScriptStatus = 1;
    std::string noScriptValue = "untouched";

    uint32_t fromFive = 5;
    uint32_t fromTwo = 2;
    uint64_t registerRecv = 0;
    bool normal = true;
};

// The module's entry: asks the program's exports about the stored signal and fills the probe.
using ProbeHostExportsFunc = void(const std::string& storedSignalId, HOST_EXPORTS_PROBE& probe);
inline constexpr const char* kProbeHostExportsEntry = "ProbeHostExports";
