#pragma once

#include "spath/rules/InportRule.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

// Refuses IP-video sources of the refused models of its configuration name; counts nothing.
class CDisableIpVideoRule : public CInportRule {
public:
    void Configure(const std::string& name) override;
    int GetInputLimit(int, const std::set<int>&) override { return -1; }
    RESULT_STATUS Check(int inport, int inportSignal, int outport, int outportSignal,
                        ISPathHeadwater& source) override;
    int Occupy(int, int, int, int, ISPathHeadwater&) override { return -1; }
    int Release(int, int, int, int, ISPathHeadwater&) override { return -1; }
    bool AcceptsModel(const std::string& model) override;

    std::shared_ptr<SPATH_MODEL_SET> refusedModels;
};

// Processor inputs with budgets per signal type, counted only for routes that end at the processor
// (outport -1): IP-video streams by (channel, source), VLINK streams by source, APP uses, and other inputs by
// port. Limits of 0 or less mean no limit.
class CIPChannelRule : public CDisableIpVideoRule {
public:
    void Configure(const std::string& configName) override;
    int GetInputLimit(int port, const std::set<int>& signalTypes) override;
    RESULT_STATUS Check(int inport, int inportSignal, int outport, int outportSignal,
                        ISPathHeadwater& source) override;
    int Occupy(int inport, int inportSignal, int outport, int outportSignal, ISPathHeadwater& source) override;
    int Release(int inport, int inportSignal, int outport, int outportSignal, ISPathHeadwater& source) override;

    std::string name;
    int totalLimit = 0;
    int maxIpVideoSources = 16;
    int ipVideoPerSource = 4;
    int maxVlinkSources = 8;
    int vlinkPerSource = 4;
    int maxAppUses = 8;
    // (source channel, source identifier) -> use count.
    std::map<std::pair<int, std::string>, int> ipVideoUses;
    // Source identifier -> use count.
    std::map<std::string, int> vlinkUses;
    // Input port -> use count.
    std::map<int, int> portUses;
    int appUses = 0;
};
