#pragma once

#include "spath/graph/SPathHeadwater.h"

#include <memory>
#include <string>

class CSPathDevice;
class IGenSPathHeadwater;

// An element of a road as the rules see it. The model and the output signal type are looked up when first
// asked: a signal's from the stored signal, a device's from the route graph.
class CInportHeadwater : public ISPathHeadwater {
public:
    // The record must outlive the headwater; the generator may be null.
    CInportHeadwater(const std::string& record, int type, int inport, int outport, int inportSignalType,
                     int outportSignalType, IGenSPathHeadwater* generator);
    CInportHeadwater(std::string&& record, int, int, int, int, int, IGenSPathHeadwater*) = delete;

    const std::string& GetRecord() override { return *upstreamRecord; }
    // A signal's model (empty when the signal is not found); a device's model, or null without the device.
    const std::string* GetKey() override;
    int GetType() override { return type; }
    int GetOutport() override { return outport; }
    int GetInport() override { return inport; }
    int GetInportSignalType() override { return inportSignalType; }
    int GetOutportSignalType() override;
    // What the generator's roads say feeds this element's input.
    ISPathHeadwater* GetUpstream() override;
    // The route-graph device named by the record, if there is one.
    std::shared_ptr<CSPathDevice> GetDevice();

private:
    std::shared_ptr<CSPathDevice> device;
    const std::string* upstreamRecord;
    const std::string* key = nullptr;
    int type;
    int outport;
    int inport;
    int outportSignalType;
    int inportSignalType;
    std::string keyBuffer;
    IGenSPathHeadwater* generator;
};
