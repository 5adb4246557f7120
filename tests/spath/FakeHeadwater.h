#pragma once

#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/SPathHeadwater.h"

#include <optional>
#include <string>

// A headwater with set answers, as the rules receive one.
class CFakeHeadwater : public ISPathHeadwater {
public:
    CFakeHeadwater(std::string record, int type, int inport) : record(std::move(record)), type(type), inport(inport) {}

    const std::string& GetRecord() override { return record; }
    const std::string* GetKey() override { return key ? &*key : nullptr; }
    int GetType() override { return type; }
    int GetOutport() override { return outport; }
    int GetInport() override { return inport; }
    int GetInportSignalType() override { return inportSignal; }
    int GetOutportSignalType() override { return outportSignal; }
    ISPathHeadwater* GetUpstream() override { return upstream; }

    std::string record;
    std::optional<std::string> key;
    int type;
    int outport = -1;
    int inport;
    int inportSignal = 0;
    int outportSignal = 0;
    ISPathHeadwater* upstream = nullptr;
};

// A signal with its source channel and model.
inline CFakeHeadwater SignalSource(const std::string& oid, int channel = -1, std::optional<std::string> model = {})
{
    CFakeHeadwater source(oid, RT_SIGNAL, channel);
    source.key = std::move(model);
    return source;
}

// The input port of a device, and the signal type of the output its hop uses.
inline CFakeHeadwater TargetInput(const std::string& device, int port, int outportSignal = 0)
{
    CFakeHeadwater target(device, RT_MATRIX, port);
    target.outportSignal = outportSignal;
    return target;
}
