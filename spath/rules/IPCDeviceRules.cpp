/*
 * Counts, for each IP-video box host, the distinct target inputs it feeds, with separate video and
 * audio tables. Occupy records each (source, target) pair with the host key made at its first use.
 * Release looks that stored key up, so a pair is uncounted under the same host it was counted
 * under. The CVBS rule keys by host alone, the HDMI rule by host and channel.
 */
#include "spath/rules/IPCDeviceRules.h"

#include "spath/graph/SignalTypes.h"
#include "spath/rules/RuleAnswers.h"

void CIPCDeviceRule::SetAudioLimit(int limit)
{
    audioLimit = limit;
    // A limit of 0 turns the audio budget off, so audio hops count against the video limit again.
    audioEnabled = limit != 0;
}

bool CIPCDeviceRule::IsAudioHop(ISPathHeadwater& target) const
{
    return audioEnabled && target.GetOutportSignalType() == ST_AUDIO;
}

bool CIPCDeviceRule::ReadHop(ISPathHeadwater& source, ISPathHeadwater& target, IPC_HOP& hop) const
{
    if (!GetSourceHostChannel(source, hop.host, hop.channel))
        return false;
    hop.audio = IsAudioHop(target);
    return true;
}

bool CIPCDeviceRule::Fits(const SPATH_TARGET_USES& targets, bool audio, const SPATH_TARGET_PORT& port) const
{
    const uint32_t bound = audio ? static_cast<uint32_t>(audioLimit) : limit;
    // With a bound of 2 and inputs A and B already fed, input C is refused, but A or B again fits.
    return targets.size() < bound || targets.count(port) > 0;
}

IPC_PAIR_USE* CIPCDeviceRule::FindPair(ISPathHeadwater& source, ISPathHeadwater& target)
{
    const auto found = pairUses.find({source.GetRecord(), target.GetRecord()});
    return found == pairUses.end() ? nullptr : &found->second;
}

void CIPCDeviceRule::DropPair(ISPathHeadwater& source, ISPathHeadwater& target)
{
    const auto found = pairUses.find({source.GetRecord(), target.GetRecord()});
    if (found != pairUses.end() && --found->second.count <= 0)
        pairUses.erase(found);
}

RESULT_STATUS CCVBSDeviceRule::Check(ISPathHeadwater& source, ISPathHeadwater& target)
{
    IPC_HOP hop;
    // A source whose host cannot be read is refused.
    if (!ReadHop(source, target, hop))
        return kRuleLimitReached;
    const SPATH_HOST_USES& hosts = Hosts(hop.audio);
    const auto targets = hosts.find(MakeHostKey(hop.host, hop.channel));
    // A host not yet counted is always allowed.
    if (targets == hosts.end() ||
        Fits(targets->second, hop.audio, {target.GetRecord(), GetTargetPort(source, target)}))
        return kRuleAllowed;
    return kRuleHostBudgetUsed;
}

int CCVBSDeviceRule::Occupy(ISPathHeadwater& source, ISPathHeadwater& target)
{
    int channel = -1;
    // MakeHostKey is virtual, so the key stored is the one the HDMI rule makes.
    const std::string& hostKey = OccupyPair(source, target, channel, [this](const std::string& host, int ch) {
        return MakeHostKey(host, ch);
    });
    ++Hosts(IsAudioHop(target))[hostKey][{target.GetRecord(), GetTargetPort(source, target)}];
    return -1;
}

int CCVBSDeviceRule::Release(ISPathHeadwater& source, ISPathHeadwater& target)
{
    const IPC_PAIR_USE* pair = FindPair(source, target);
    if (!pair)
        return -1;
    SPATH_HOST_USES& hosts = Hosts(IsAudioHop(target));
    const auto targets = hosts.find(pair->hostKey);
    if (targets != hosts.end() &&
        DropRuleUse(targets->second, SPATH_TARGET_PORT(target.GetRecord(), GetTargetPort(source, target))))
        hosts.erase(targets);
    DropPair(source, target);
    return -1;
}

std::string CCVBSDeviceRule::MakeHostKey(const std::string& host, int)
{
    return host;
}

int CCVBSDeviceRule::GetTargetPort(ISPathHeadwater&, ISPathHeadwater& target)
{
    return target.GetInport();
}

std::string CHDMIDeviceRule::MakeHostKey(const std::string& host, int channel)
{
    // For host h and channel 3 the key is "h:3", so each channel of one box has its own budget.
    return host + ':' + std::to_string(channel);
}
