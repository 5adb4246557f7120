/*
 * Adds channel budgets to the CVBS host rule. CSMADeviceRule counts uses per source and channel,
 * and lets a source hold at most channelLimit distinct channels. CAPDeviceRule shares that budget
 * between plain channels and, for IP-video sources, each distinct upstream input on a channel.
 * Every Occupy and Release updates these counts and then passes on to CCVBSDeviceRule, so a pair
 * must be released with the same source, channel and upstream it was occupied with.
 */
#include "spath/rules/SMADeviceRules.h"

#include "spath/graph/SignalTypes.h"
#include "spath/rules/RuleAnswers.h"

RESULT_STATUS CSMADeviceRule::Check(ISPathHeadwater& source, ISPathHeadwater& target)
{
    const auto channels = sourceChannels.find(source.GetRecord());
    // A source without recorded channels passes without the host test.
    if (channels == sourceChannels.end())
        return kRuleAllowed;
    // With channelLimit 4 and channels 0 to 3 held, channel 5 is refused. Channel 2 is already
    // counted, so it goes on to the host test.
    if (static_cast<int>(channels->second.size()) >= channelLimit && channels->second.count(source.GetInport()) == 0)
        return kRuleLimitReached;
    return CCVBSDeviceRule::Check(source, target);
}

int CSMADeviceRule::Occupy(ISPathHeadwater& source, ISPathHeadwater& target)
{
    ++sourceChannels[source.GetRecord()][source.GetInport()];
    return CCVBSDeviceRule::Occupy(source, target);
}

int CSMADeviceRule::Release(ISPathHeadwater& source, ISPathHeadwater& target)
{
    const auto channels = sourceChannels.find(source.GetRecord());
    // The source entry goes once its last channel count drops, so a later Check treats that source
    // as unknown.
    if (channels != sourceChannels.end() && DropRuleUse(channels->second, source.GetInport()))
        sourceChannels.erase(channels);
    return CCVBSDeviceRule::Release(source, target);
}

// A plain channel counts once, and an IP-video channel counts once per distinct upstream input.
// Plain {0, 1} plus channel 3 fed from two upstream inputs gives 4.
int CAPDeviceRule::UsedChannels(const std::string& source) const
{
    size_t used = 0;
    if (const auto channels = sourceChannels.find(source); channels != sourceChannels.end())
        used += channels->second.size();
    if (const auto channels = upstreamUses.find(source); channels != upstreamUses.end())
        for (const auto& [channel, upstreams] : channels->second)
            used += upstreams.size();
    return static_cast<int>(used);
}

RESULT_STATUS CAPDeviceRule::Check(ISPathHeadwater& source, ISPathHeadwater& target)
{
    const std::string& name = source.GetRecord();
    const int channel = source.GetInport();
    const bool budgetLeft = channelLimit > UsedChannels(name);
    if (source.GetInportSignalType() != ST_IPVIDEO) {
        const auto channels = sourceChannels.find(name);
        // Plain sources skip CSMADeviceRule::Check. A new channel is refused only when the source
        // already holds channels and the shared budget is spent.
        if (channels != sourceChannels.end() && !budgetLeft && channels->second.count(channel) == 0)
            return kRuleHostBudgetUsed;
        return CCVBSDeviceRule::Check(source, target);
    }
    const auto channels = upstreamUses.find(name);
    ISPathHeadwater* upstream = source.GetUpstream();
    if (channels == upstreamUses.end() || !upstream || budgetLeft)
        return CCVBSDeviceRule::Check(source, target);
    // With the budget spent, an IP-video source passes only on a channel that already carries this
    // same upstream input.
    const auto upstreams = channels->second.find(channel);
    if (upstreams == channels->second.end() ||
        upstreams->second.count({upstream->GetRecord(), upstream->GetInport()}) == 0)
        return kRuleHostBudgetUsed;
    return CCVBSDeviceRule::Check(source, target);
}

int CAPDeviceRule::Occupy(ISPathHeadwater& source, ISPathHeadwater& target)
{
    if (source.GetInportSignalType() != ST_IPVIDEO)
        return CSMADeviceRule::Occupy(source, target);
    if (ISPathHeadwater* upstream = source.GetUpstream())
        ++upstreamUses[source.GetRecord()][source.GetInport()][{upstream->GetRecord(), upstream->GetInport()}];
    return CCVBSDeviceRule::Occupy(source, target);
}

int CAPDeviceRule::Release(ISPathHeadwater& source, ISPathHeadwater& target)
{
    if (source.GetInportSignalType() != ST_IPVIDEO)
        return CSMADeviceRule::Release(source, target);
    const auto channels = upstreamUses.find(source.GetRecord());
    ISPathHeadwater* upstream = source.GetUpstream();
    if (channels != upstreamUses.end() && upstream) {
        const auto upstreams = channels->second.find(source.GetInport());
        if (upstreams != channels->second.end() &&
            DropRuleUse(upstreams->second, std::make_pair(upstream->GetRecord(), upstream->GetInport()))) {
            channels->second.erase(upstreams);
            if (channels->second.empty())
                upstreamUses.erase(channels);
        }
    }
    return CCVBSDeviceRule::Release(source, target);
}
