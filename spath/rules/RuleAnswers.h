#pragma once

#include "platform/ResultStatus.h"

// Answers of the device and input rules. Allowed answers and limit refusals carry the server's tag, model
// refusals, busy inputs and used-up host budgets the finder's.
inline constexpr RESULT_STATUS kRuleAllowed(MODULE_SERVER, 0);
inline constexpr RESULT_STATUS kRuleLimitReached(MODULE_SERVER, 0x3007);
inline constexpr RESULT_STATUS kRuleModelRefused(MODULE_SPATH, 0x1005);
inline constexpr RESULT_STATUS kRuleInputBusy(MODULE_SPATH, 0x1006);
inline constexpr RESULT_STATUS kRuleHostBudgetUsed(MODULE_SPATH, 0x1007);
