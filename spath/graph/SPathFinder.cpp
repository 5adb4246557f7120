/*
 * Init and Uninit here only set or clear the initialised flag and answer MODULE_SERVER status 0.
 * CheckDeviceRule looks up the device's rule in ruleRegistry.
 */
#include "spath/graph/SPathFinder.h"

#include "spath/rules/InportRule.h"

RESULT_STATUS CSPathFinder::Init()
{
    initialised = true;
    return RESULT_STATUS(MODULE_SERVER, 0);
}

RESULT_STATUS CSPathFinder::Uninit()
{
    initialised = false;
    return RESULT_STATUS(MODULE_SERVER, 0);
}

RESULT_STATUS CSPathFinder::CheckDeviceRule(const std::string& deviceId, const std::string& model) const
{
    const auto entry = ruleRegistry.find(deviceId);
    if (entry != ruleRegistry.end() && entry->second && entry->second->AcceptsModel(model))
        return RESULT_STATUS(MODULE_SERVER, 0);
    // An unknown device, a null rule and a refused model all give SPATH_RULE_REFUSED.
    return RESULT_STATUS(MODULE_SERVER, SPATH_RULE_REFUSED);
}
