#pragma once

#include "spath/rules/DeviceRule.h"

#include <cstdint>
#include <map>
#include <string>

// A rule that counts its uses per source: the model it governs, its limit and the use map.
template <class Uses>
class CSourceCountingRule : public CSPathDeviceRule {
public:
    CSourceCountingRule(std::string name, uint32_t limit) : name(std::move(name)), limit(limit) {}

    const std::string& GetName() const override { return name; }

    std::string name;
    uint32_t limit;
    Uses uses;
};

// How many different targets one source may feed. A source with no recorded use is always allowed, even
// with limit 0.
// Uses: source identifier -> target identifier -> use count.
class CDeviceDefRule : public CSourceCountingRule<std::map<std::string, std::map<std::string, int>>> {
public:
    using CSourceCountingRule::CSourceCountingRule;

    RESULT_STATUS Check(ISPathHeadwater& source, ISPathHeadwater& target) override;
    int Occupy(ISPathHeadwater& source, ISPathHeadwater& target) override;
    int Release(ISPathHeadwater& source, ISPathHeadwater& target) override;
};

// The limit counts the channels of one source, and the targets of one channel.
// Uses: source identifier -> source channel -> target identifier -> use count.
class CBexRQM520xRule
    : public CSourceCountingRule<std::map<std::string, std::map<int, std::map<std::string, int>>>> {
public:
    using CSourceCountingRule::CSourceCountingRule;

    RESULT_STATUS Check(ISPathHeadwater& source, ISPathHeadwater& target) override;
    int Occupy(ISPathHeadwater& source, ISPathHeadwater& target) override;
    int Release(ISPathHeadwater& source, ISPathHeadwater& target) override;
};
