#include "spath/rules/RGBDeviceRule.h"

#include "spath/rules/RuleAnswers.h"

RESULT_STATUS CRGBDeviceRule::Check(ISPathHeadwater& source, ISPathHeadwater& target)
{
    std::string host;
    int channel = -1;
    if (!GetSourceHostChannel(source, host, channel))
        return kRuleLimitReached;
    const bool audio = IsAudioHop(target);
    const auto entry = Hosts(audio).find(host);
    if (entry == Hosts(audio).end())
        return kRuleAllowed;
    if (autoSelect && channel != -1 && entry->second.channel != channel)
        return kRuleLimitReached;
    const SPATH_TARGET_USES& targets = entry->second.targets;
    if (targets.size() < Bound(audio) || targets.count({target.GetRecord(), target.GetInport()}) > 0)
        return kRuleAllowed;
    return kRuleLimitReached;
}

int CRGBDeviceRule::Occupy(ISPathHeadwater& source, ISPathHeadwater& target)
{
    int channel = -1;
    const std::string& host = OccupyPair(source, target, channel, [](const std::string& bare, int) { return bare; });
    // A host keeps the channel it was first set to until its last target goes.
    const auto [entry, added] = Hosts(IsAudioHop(target)).try_emplace(host);
    if (added)
        entry->second.channel = channel;
    ++entry->second.targets[{target.GetRecord(), target.GetInport()}];
    return -1;
}

int CRGBDeviceRule::Release(ISPathHeadwater& source, ISPathHeadwater& target)
{
    const IPC_PAIR_USE* pair = FindPair(source, target);
    if (!pair)
        return -1;
    std::map<std::string, RGB_HOST_USES>& hosts = Hosts(IsAudioHop(target));
    const auto entry = hosts.find(pair->hostKey);
    if (entry != hosts.end() &&
        DropRuleUse(entry->second.targets, SPATH_TARGET_PORT(target.GetRecord(), target.GetInport())))
        hosts.erase(entry);
    DropPair(source, target);
    return -1;
}
