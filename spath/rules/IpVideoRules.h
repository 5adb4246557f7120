#pragma once

#include "spath/rules/InportRule.h"
#include "spath/rules/RuleAnswers.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

// One stream on an input: (source channel, source identifier).
using SPATH_STREAM_KEY = std::pair<int, std::string>;
// Input port -> its streams with their use counts.
using SPATH_INPUT_STREAMS = std::map<int, std::map<SPATH_STREAM_KEY, int>>;

// Inputs that take IP video only from the accepted models of their configuration name. Made only as one of
// the classes below. Unless a class says otherwise, an input carries one stream at a time: a stream of
// another source or channel on a busy input is refused, the same stream again is counted once more.
class CIpVideoRule : public CInportRule {
public:
    void Configure(const std::string& name) override;
    int GetInputLimit(int, const std::set<int>&) override { return 0; }
    RESULT_STATUS Check(int inport, int inportSignal, int outport, int outportSignal,
                        ISPathHeadwater& source) override;
    // Answer the stream's count after the change; -1 for other signals or an unknown stream.
    int Occupy(int inport, int inportSignal, int outport, int outportSignal, ISPathHeadwater& source) override;
    int Release(int inport, int inportSignal, int outport, int outportSignal, ISPathHeadwater& source) override;
    int GetSourceLimit(int port, const std::set<int>& signalTypes) override;
    // How many different streams the input carries.
    int GetSourceCount(int port) override;
    bool IsMatrixEnabled() override { return matrixEnabled; }
    bool AcceptsModel(const std::string& model) override;
    void ListModels(SPATH_MODEL_SET& models, int kind) override;

    std::shared_ptr<SPATH_MODEL_SET> acceptedModels;
    bool matrixEnabled = true;
    // Read at the first configuration only; -1 until then.
    int sourceLimit = -1;
    SPATH_INPUT_STREAMS videoInputs;
    SPATH_INPUT_STREAMS audioInputs;

protected:
    explicit CIpVideoRule(RESULT_STATUS busyAnswer = kRuleInputBusy) : busyAnswer_(busyAnswer) {}

    bool IsAccepted(ISPathHeadwater& source);
    RESULT_STATUS CheckInput(const SPATH_INPUT_STREAMS& inputs, int inport, int inportSignal,
                             ISPathHeadwater& source);
    int OccupyInput(SPATH_INPUT_STREAMS& inputs, int inport, int inportSignal, ISPathHeadwater& source);
    // An input left without streams stays listed unless dropEmptyInput is set.
    int ReleaseInput(SPATH_INPUT_STREAMS& inputs, int inport, int inportSignal, ISPathHeadwater& source,
                     bool dropEmptyInput);

private:
    const RESULT_STATUS busyAnswer_;
};

class CMR4500ChannelRule : public CIpVideoRule {};

class CIPAChannelRule : public CIpVideoRule {};

class CMWSChannelRule : public CIpVideoRule {};

// A busy input is a limit reached; an input takes up to four streams.
class CKB04InportRule : public CIpVideoRule {
public:
    CKB04InportRule() : CIpVideoRule(kRuleLimitReached) {}
    int GetSourceLimit(int, const std::set<int>&) override { return 4; }
};

// Refuses IP video of other models; counts nothing.
class CTarnIpVideoRule : public CIpVideoRule {
public:
    RESULT_STATUS Check(int inport, int inportSignal, int outport, int outportSignal,
                        ISPathHeadwater& source) override;
    int Occupy(int, int, int, int, ISPathHeadwater&) override { return -1; }
    int Release(int, int, int, int, ISPathHeadwater&) override { return -1; }
};

// A preview takes every model while its list is empty, and any number of streams on an input.
class CIPVideoPreviewRule : public CIpVideoRule {
public:
    RESULT_STATUS Check(int inport, int inportSignal, int outport, int outportSignal,
                        ISPathHeadwater& source) override;
    int GetSourceLimit(int, const std::set<int>&) override { return 0; }
};

// Audio hops (an output of AUDIO) take their inputs apart from video; an input without streams is dropped.
class CUQX07InportRule : public CIpVideoRule {
public:
    RESULT_STATUS Check(int inport, int inportSignal, int outport, int outportSignal,
                        ISPathHeadwater& source) override;
    int Occupy(int inport, int inportSignal, int outport, int outportSignal, ISPathHeadwater& source) override;
    int Release(int inport, int inportSignal, int outport, int outportSignal, ISPathHeadwater& source) override;
    int GetSourceLimit(int, const std::set<int>&) override { return 4; }

    // How many screens the decoder shows (its "N-Screen" value); kept for the decoder's builder.
    int screenCount = 1;

private:
    SPATH_INPUT_STREAMS& Inputs(int outportSignal);
};
