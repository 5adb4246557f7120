/*
 * Runs inside a loaded module and reports on the host program's exported functions.
 * ProbeHostExports first collects every name from kHostExportNames that dlsym cannot resolve and
 * returns if any is missing. Otherwise it looks each export up by name and calls it with fixed
 * inputs, storing each status as its raw value and each output in the probe record.
 */
#include "tests/modules/HostExportsProbe.h"

#include "model/vocabulary/ResourceTypes.h"

#include <dlfcn.h>

// Loaded into the exports' tests: a module that finds the program's host functions by name, as the program's
// modules do, and calls them.

namespace {

// The dlsym result is dereferenced without a check, so the name must resolve and the function type
// must match the export's real signature.
template <class Function>
Function& Find(const char* name)
{
    return *reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

} // namespace

extern "C" void ProbeHostExports(const std::string& storedSignalId, HOST_EXPORTS_PROBE& probe)
{
    for (const char* name : kHostExportNames) {
        if (!dlsym(RTLD_DEFAULT, name))
            probe.missing.push_back(name);
    }
    if (!probe.missing.empty())
        return;

    probe.workPath = Find<GetKOLMWorkPathFunc>(kGetKOLMWorkPathExport)();

    auto& getResource = Find<GetZOLTResouceFunc>(kGetZOLTResouceExport);
    // unknownSignal is filled beforehand so the probe can see whether a failed lookup clears or
    // replaces it.
    probe.unknownSignal = std::make_shared<ZOLT_RESOURCE>("the module's own", RT_SIGNAL, "");
    probe.unknownSignalStatus = getResource(RT_SIGNAL, "KOLM_SIGNAL.none", probe.unknownSignal).Value();
    probe.storedSignalStatus = getResource(RT_SIGNAL, storedSignalId, probe.storedSignal).Value();
    probe.briefSignalStatus
        = Find<GetZOLTResouceExFunc>(kGetZOLTResouceExExport)(RT_SIGNAL, storedSignalId, 0, probe.briefSignal).Value();

    auto& getData = Find<GetDataFromResouceFunc>(kGetDataFromResouceExport);
    probe.emptyKeysStatus = getData("SCRIPT_MATRIX", {}, probe.emptyKeysValue).Value();
    // A key list holding one null pointer is checked apart from the empty list above.
    probe.nullKeyStatus = getData("SCRIPT_MATRIX", {nullptr}, probe.nullKeyValue).Value();
    auto& getScript = Find<GetDataFromResDBFunc>(kGetDataFromResDBExport);
    probe.scriptStatus = getScript("SCRIPT_MATRIX", "AD", probe.script).Value();
    probe.noScriptStatus = getScript("SCRIPT_MATRIX", "NO-SUCH-MODEL", probe.noScriptValue).Value();

    auto& convert = Find<ZOLTConvertAPSignalOutFunc>(kZOLTConvertAPSignalOutExport);
    // Each field starts at its own input value, 5 or 2, and is converted in place through the
    // pointer.
    convert(&probe.fromFive);
    convert(&probe.fromTwo);
    probe.registerRecv = Find<ZOLT2RYXRegisterFunc>(kZOLT2RYXRegisterRecvFuncExport)(nullptr);
    probe.normal = Find<ZOLT2RYXIsNormalFunc>(kZOLT2RYXIsNormalExport)();
}
