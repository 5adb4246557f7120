/*
 * Lists DEBUG_NONE and DEBUG_CONSOLE. Validate ignores the value, so every load or change installs
 * a fresh debug log.
 */
#include "core/options/DebugLogOpt.h"

#include "core/diagnostics/DebugLog.h"

CDebugLogOpt::CDebugLogOpt() : CComboxOption("DEBUG")
{
    AddItem("DEBUG_NONE");
    AddItem("DEBUG_CONSOLE");
    SetDefault("DEBUG_NONE");
}

RESULT_STATUS CDebugLogOpt::Validate(const std::string&)
{
    SetDebugLog(std::make_shared<CDebugLog>());
    return RESULT_STATUS(MODULE_SERVER, 0);
}
