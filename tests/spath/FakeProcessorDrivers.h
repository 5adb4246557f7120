#pragma once

#include "spath/builders/SPathProcessorDrivers.h"

#include <string>
#include <vector>

// Records every call as "add <model> <oid> <params>", "remove <oid>" or "count <oid> <input>"; answers the
// channel count that a test sets. Installed while it lives.
class CFakeProcessorDrivers : public ISPathProcessorDrivers {
public:
    CFakeProcessorDrivers() { SetSPathProcessorDrivers(this); }
    ~CFakeProcessorDrivers() override { SetSPathProcessorDrivers(nullptr); }
    CFakeProcessorDrivers(const CFakeProcessorDrivers&) = delete;
    CFakeProcessorDrivers& operator=(const CFakeProcessorDrivers&) = delete;

    RESULT_STATUS AddProcessor(const std::string& model, const std::string& oid, const std::string& params) override
    {
        calls.push_back("add " + model + ' ' + oid + ' ' + params);
        return RESULT_STATUS(MODULE_SERVER, 0x1001);
    }
    void RemoveProcessor(const std::string& oid) override { calls.push_back("remove " + oid); }
    int GetChannelCounts(const std::string& oid, int input) override
    {
        calls.push_back("count " + oid + ' ' + std::to_string(input));
        return channelCount;
    }

    int channelCount = 1;
    std::vector<std::string> calls;
};
