/*
 * Implements the processor input rule: model refusal from the base class first, then budgets
 * counted only for routes that end at the processor. Check, Occupy and Release share one switch on
 * the input signal type and the same outport test, so the use that Occupy counts is the one that
 * Release drops.
 */
#include "core/options/ServerConfig.h"
#include "spath/graph/SPathHeadwater.h"
#include "spath/graph/SPathTexts.h"
#include "spath/graph/SignalTypes.h"
#include "spath/rules/DisableIpVideoRule.h"
#include "spath/rules/ModelLists.h"
#include "spath/rules/RuleAnswers.h"
#include "spath/rules/RuleCounts.h"

namespace {

// A new key is allowed while fewer than maxKeys are counted, a counted key while it has fewer than perKey
// uses; 0 or less is no limit.
template <class Map, class Key>
RESULT_STATUS WithinBudget(const Map& uses, const Key& key, int maxKeys, int perKey)
{
    const auto found = uses.find(key);
    // With maxKeys 16 and 16 keys counted, a new key is refused, while a counted key with 3 uses
    // and a perKey of 4 is allowed.
    if (found == uses.end())
        return maxKeys <= 0 || static_cast<int>(uses.size()) < maxKeys ? kRuleAllowed : kRuleLimitReached;
    return perKey <= 0 || found->second < perKey ? kRuleAllowed : kRuleLimitReached;
}

} // namespace

void CIPChannelRule::Configure(const std::string& configName)
{
    name = configName;
    // The refused models come from the list of kApModel, not from the list of the configuration
    // name.
    LoadDisabledModels(std::string(kApModel), refusedModels);
    totalLimit = GetServerConfigInt(name, 0);
    maxIpVideoSources = GetSignalTypeOption("MAX.", name, ST_IPVIDEO, 16);
    // Per-source budgets default to the total limit. The VLINK source count defaults to 8 only
    // when a total limit is set, and to 0 otherwise, which is no limit.
    ipVideoPerSource = GetSignalTypeOption(nullptr, name, ST_IPVIDEO, totalLimit);
    maxVlinkSources = GetSignalTypeOption("MAX.", name, ST_VLINK, totalLimit >= 1 ? 8 : 0);
    vlinkPerSource = GetSignalTypeOption(nullptr, name, ST_VLINK, totalLimit);
    maxAppUses = GetSignalTypeOption("MAX.", name, ST_APP, 8);
}

int CIPChannelRule::GetInputLimit(int, const std::set<int>& signalTypes)
{
    if (signalTypes.empty())
        return totalLimit;
    // The set is ordered, so its smallest signal type decides. IP-video, VLINK and APP inputs give
    // 0 here because Check counts them per source instead.
    const int smallest = *signalTypes.begin();
    if (smallest == ST_IPVIDEO || smallest == ST_VLINK || smallest == ST_APP)
        return 0;
    return GetSignalTypeOption(nullptr, name, smallest, totalLimit);
}

RESULT_STATUS CIPChannelRule::Check(int inport, int inportSignal, int outport, int outportSignal,
                                    ISPathHeadwater& source)
{
    const RESULT_STATUS model = CDisableIpVideoRule::Check(inport, inportSignal, outport, outportSignal, source);
    if (model.Failed())
        return model;
    // Budgets count the routes that end here; a route passing through is always allowed.
    if (outport != -1)
        return kRuleAllowed;
    switch (inportSignal) {
    case ST_IPVIDEO:
        return WithinBudget(ipVideoUses, std::make_pair(source.GetInport(), source.GetRecord()), maxIpVideoSources,
                            ipVideoPerSource);
    case ST_VLINK:
        return WithinBudget(vlinkUses, source.GetRecord(), maxVlinkSources, vlinkPerSource);
    case ST_APP:
        // APP uses are allowed while there are fewer than maxAppUses; a maxAppUses of 0 refuses
        // every APP use.
        return maxAppUses > appUses ? kRuleAllowed : kRuleLimitReached;
    default:
        // With maxKeys 0 any new port passes. A counted port passes while its uses stay below
        // totalLimit; for example, 2 uses against a limit of 2 is refused.
        return WithinBudget(portUses, inport, 0, totalLimit);
    }
}

int CIPChannelRule::Occupy(int inport, int inportSignal, int outport, int, ISPathHeadwater& source)
{
    // Occupy counts without checking any budget.
    if (outport != -1)
        return -1;
    switch (inportSignal) {
    case ST_IPVIDEO:
        ++ipVideoUses[{source.GetInport(), source.GetRecord()}];
        break;
    case ST_VLINK:
        ++vlinkUses[source.GetRecord()];
        break;
    case ST_APP:
        ++appUses;
        break;
    default:
        ++portUses[inport];
    }
    return -1;
}

int CIPChannelRule::Release(int inport, int inportSignal, int outport, int, ISPathHeadwater& source)
{
    if (outport != -1)
        return -1;
    switch (inportSignal) {
    case ST_IPVIDEO:
        DropRuleUse(ipVideoUses, std::make_pair(source.GetInport(), source.GetRecord()));
        break;
    case ST_VLINK:
        DropRuleUse(vlinkUses, source.GetRecord());
        break;
    case ST_APP:
        // The APP count never goes below 0.
        appUses = appUses > 0 ? appUses - 1 : 0;
        break;
    default:
        DropRuleUse(portUses, inport);
    }
    return -1;
}
