#pragma once

#include "spath/rules/DeviceRule.h"

#include <cstdint>
#include <map>
#include <string>

// How many different targets one source may feed. A source with no recorded use is always allowed, even
// with limit 0.
class CDeviceDefRule : public CSPathDeviceRule {
public:
    CDeviceDefRule(std::string name, uint32_t limit) : name(std::move(name)), limit(limit) {}

    const std::string& GetName() const override { return name; }
    RESULT_STATUS Check(ISPathHeadwater& source, ISPathHeadwater& target) override;
    int Occupy(ISPathHeadwater& source, ISPathHeadwater& target) override;
    int Release(ISPathHeadwater& source, ISPathHeadwater& target) override;

    std::string name;
    uint32_t limit;
    // Source identifier -> target identifier -> use count.
    std::map<std::string, std::map<std::string, int>> uses;
};

// The limit counts the channels of one source, and the targets of one channel.
class CBexRQM520xRule : public CSPathDeviceRule {
public:
    CBexRQM520xRule(std::string name, uint32_t limit) : name(std::move(name)), limit(limit) {}

    const std::string& GetName() const override { return name; }
    RESULT_STATUS Check(ISPathHeadwater& source, ISPathHeadwater& target) override;
    int Occupy(ISPathHeadwater& source, ISPathHeadwater& target) override;
    int Release(ISPathHeadwater& source, ISPathHeadwater& target) override;

    std::string name;
    uint32_t limit;
    // Source identifier -> source channel -> target identifier -> use count.
    std::map<std::string, std::map<int, std::map<std::string, int>>> uses;
};
