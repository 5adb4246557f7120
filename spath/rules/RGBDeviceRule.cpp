/*
 * Keeps a budget per host, with video and audio hosts held apart, and with auto-selection ties
 * each host to one channel. Occupy records a use under the host that OccupyPair returns and sets
 * the host's channel only on the host's first use. Release finds the host through the pair's host
 * key and forgets it once its last target input goes. Check tests a hop against what those two
 * recorded.
 */
#include "spath/rules/RGBDeviceRule.h"

#include "spath/rules/RuleAnswers.h"

RESULT_STATUS CRGBDeviceRule::Check(ISPathHeadwater& source, ISPathHeadwater& target)
{
    IPC_HOP hop;
    if (!ReadHop(source, target, hop))
        return kRuleLimitReached;
    const auto entry = Hosts(hop.audio).find(hop.host);
    if (entry == Hosts(hop.audio).end())
        return kRuleAllowed;
    // A hop asking for channel -1 skips this test. A host set to channel 2 refuses a hop on
    // channel 3.
    if (autoSelect && hop.channel != -1 && entry->second.channel != hop.channel)
        return kRuleLimitReached;
    return Fits(entry->second.targets, hop.audio, {target.GetRecord(), target.GetInport()}) ? kRuleAllowed
                                                                                             : kRuleLimitReached;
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
