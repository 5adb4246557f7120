#pragma once

#include "platform/ResultStatus.h"
#include "platform/Text.h"

#include <set>
#include <string>

class ISPathHeadwater;

using SPATH_MODEL_SET = std::set<std::string, LessNoCase>;

// The input rule of one switching device: which sources its inputs take and how many routes may share them.
// Rules are shared by the finder's registry, the device's node and its route-graph device.
class CInportRule {
public:
    virtual ~CInportRule() = default;
    // Reads the rule's settings for a configuration name (the device model, as a rule).
    virtual void Configure(const std::string& name) = 0;
    // How many routes an input of these signal types may carry; 0 or less is no limit.
    virtual int GetInputLimit(int port, const std::set<int>& signalTypes) = 0;
    virtual RESULT_STATUS CheckReserved(int /*inport*/, int /*signalType*/, ISPathHeadwater& /*source*/)
    {
        return RESULT_STATUS(MODULE_SPATH, 0x1003);
    }
    // Whether the source may feed the input; a low half of 0 allows.
    virtual RESULT_STATUS Check(int inport, int inportSignal, int outport, int outportSignal,
                                ISPathHeadwater& source) = 0;
    virtual int Occupy(int inport, int inportSignal, int outport, int outportSignal, ISPathHeadwater& source) = 0;
    virtual int Release(int inport, int inportSignal, int outport, int outportSignal, ISPathHeadwater& source) = 0;
    // How many different sources one input may carry at once.
    virtual int GetSourceLimit(int /*port*/, const std::set<int>& /*signalTypes*/) { return 0; }
    virtual int GetSourceCount(int /*port*/) { return 0; }
    // Whether IP-video inputs may take their sources from the IP-video hub.
    virtual bool IsMatrixEnabled() { return true; }
    virtual bool AcceptsModel(const std::string& /*model*/) { return false; }
    // Adds the source models that the rule accepts.
    virtual void ListModels(SPATH_MODEL_SET& /*models*/, int /*kind*/) {}
};
