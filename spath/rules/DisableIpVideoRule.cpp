/*
 * Refuses IP-video sources whose model is on the refused list loaded for the configuration name;
 * other signals always pass.
 */
#include "spath/rules/DisableIpVideoRule.h"

#include "spath/graph/SPathHeadwater.h"
#include "spath/graph/SignalTypes.h"
#include "spath/rules/ModelLists.h"
#include "spath/rules/RuleAnswers.h"

void CDisableIpVideoRule::Configure(const std::string& name)
{
    LoadDisabledModels(name, refusedModels);
}

RESULT_STATUS CDisableIpVideoRule::Check(int, int inportSignal, int, int, ISPathHeadwater& source)
{
    if (inportSignal != ST_IPVIDEO)
        return kRuleAllowed;
    const std::string* model = source.GetKey();
    // A source without a model key is allowed.
    return model && HasModel(refusedModels.get(), *model) ? kRuleModelRefused : kRuleAllowed;
}

bool CDisableIpVideoRule::AcceptsModel(const std::string& model)
{
    return !HasModel(refusedModels.get(), model);
}
