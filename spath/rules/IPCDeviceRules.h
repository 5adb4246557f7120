#pragma once

#include "spath/graph/SPathHeadwater.h"
#include "spath/rules/DeviceRule.h"
#include "spath/rules/RuleCounts.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

// One (source, target) pair of a host-counting rule: the host key it was first counted under, and its uses.
struct IPC_PAIR_USE {
    std::string hostKey;
    int count = 0;
};

// What a host rule reads of a hop: the source's host and channel, and whether the hop counts as audio.
struct IPC_HOP {
    std::string host;
    int channel = -1;
    bool audio = false;
};

// Rules that count the targets of each IP-video box by its host address. Audio hops (a target output of
// AUDIO) get a budget of their own once an audio limit is set; until then they count as video.
class CIPCDeviceRule : public CSPathDeviceRule {
public:
    CIPCDeviceRule(std::string name, uint32_t limit) : name(std::move(name)), limit(limit) {}

    const std::string& GetName() const override { return name; }
    void SetAudioLimit(int limit) override;

    std::string name;
    uint32_t limit;
    int audioLimit = 0;
    bool audioEnabled = false;
    // (source identifier, target identifier) -> its host key and use count.
    std::map<std::pair<std::string, std::string>, IPC_PAIR_USE> pairUses;

protected:
    bool IsAudioHop(ISPathHeadwater& target) const;
    // False when the source's host cannot be found.
    bool ReadHop(ISPathHeadwater& source, ISPathHeadwater& target, IPC_HOP& hop) const;
    // A target input fits while the host feeds fewer inputs than its bound, or when the host feeds it already.
    bool Fits(const SPATH_TARGET_USES& targets, bool audio, const SPATH_TARGET_PORT& port) const;
    // Counts one more use of the pair and answers its host key. Only a new pair reads its source's host and
    // channel, and keeps the key that keyOf(host, channel) makes; channel stays as it was for a known pair.
    template <class KeyOf>
    const std::string& OccupyPair(ISPathHeadwater& source, ISPathHeadwater& target, int& channel, KeyOf keyOf);
    IPC_PAIR_USE* FindPair(ISPathHeadwater& source, ISPathHeadwater& target);
    void DropPair(ISPathHeadwater& source, ISPathHeadwater& target);
};

// Host key -> target inputs fed from that host.
using SPATH_HOST_USES = std::map<std::string, SPATH_TARGET_USES>;

// One budget per host: how many different target inputs it may feed.
class CCVBSDeviceRule : public CIPCDeviceRule {
public:
    using CIPCDeviceRule::CIPCDeviceRule;

    RESULT_STATUS Check(ISPathHeadwater& source, ISPathHeadwater& target) override;
    int Occupy(ISPathHeadwater& source, ISPathHeadwater& target) override;
    int Release(ISPathHeadwater& source, ISPathHeadwater& target) override;
    virtual std::string MakeHostKey(const std::string& host, int channel);
    virtual int GetTargetPort(ISPathHeadwater& source, ISPathHeadwater& target);

    SPATH_HOST_USES videoHosts;
    SPATH_HOST_USES audioHosts;

protected:
    SPATH_HOST_USES& Hosts(bool audio) { return audio ? audioHosts : videoHosts; }
};

// One budget per host channel: the key is the host, ":" and the channel.
class CHDMIDeviceRule : public CCVBSDeviceRule {
public:
    using CCVBSDeviceRule::CCVBSDeviceRule;

    std::string MakeHostKey(const std::string& host, int channel) override;
};

template <class KeyOf>
const std::string& CIPCDeviceRule::OccupyPair(ISPathHeadwater& source, ISPathHeadwater& target, int& channel,
                                              KeyOf keyOf)
{
    const auto [pair, added] = pairUses.try_emplace({source.GetRecord(), target.GetRecord()});
    ++pair->second.count;
    if (added) {
        // A source whose host is unknown still counts, under an empty host.
        std::string host;
        GetSourceHostChannel(source, host, channel);
        pair->second.hostKey = keyOf(host, channel);
    }
    return pair->second.hostKey;
}
