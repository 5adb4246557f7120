#pragma once

#include "spath/rules/IPCDeviceRules.h"

#include <map>
#include <string>
#include <utility>

// Up to channelLimit different channels per source, then the host budget.
class CSMADeviceRule : public CCVBSDeviceRule {
public:
    // Channels 0 means 4.
    CSMADeviceRule(std::string name, uint32_t limit, int channels)
        : CCVBSDeviceRule(std::move(name), limit), channelLimit(channels == 0 ? 4 : channels)
    {
    }

    RESULT_STATUS Check(ISPathHeadwater& source, ISPathHeadwater& target) override;
    int Occupy(ISPathHeadwater& source, ISPathHeadwater& target) override;
    int Release(ISPathHeadwater& source, ISPathHeadwater& target) override;

    int channelLimit;
    // Source identifier -> source channel -> use count.
    std::map<std::string, std::map<int, int>> sourceChannels;
};

// One channel budget shared by plain sources and sources that are themselves fed by IP video; the latter
// are counted per (upstream, upstream input) on each channel.
class CAPDeviceRule : public CSMADeviceRule {
public:
    using CSMADeviceRule::CSMADeviceRule;

    RESULT_STATUS Check(ISPathHeadwater& source, ISPathHeadwater& target) override;
    int Occupy(ISPathHeadwater& source, ISPathHeadwater& target) override;
    int Release(ISPathHeadwater& source, ISPathHeadwater& target) override;

    // Source identifier -> source channel -> (upstream identifier, upstream input port) -> use count.
    std::map<std::string, std::map<int, std::map<std::pair<std::string, int>, int>>> upstreamUses;

private:
    int UsedChannels(const std::string& source) const;
};
