#pragma once

#include "model/records/ChannelRecords.h"
#include "model/vocabulary/ResourceTypes.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class CInportRule;
struct SwitchPlan;

// Runs when an output of a device is occupied or released: (device name, input, output, use count of the
// output after the change, switch plan).
using SPathSwitchCallback = std::function<void(const std::string&, int, int, int, SwitchPlan*)>;
// Runs after the device's input rule answered an occupation or release: (device name, input, answer, plan).
using SPathRuleCallback = std::function<void(const std::string&, int, int, SwitchPlan*)>;
// A per-channel count of a device: (device name, channel).
using SPathChannelHook = std::function<int(const std::string&, int)>;
// Whether a channel of a device is wide: (device name, channel, true for an input).
using SPathWideHook = std::function<bool(const std::string&, int, bool)>;

// A short-lived description of one resource or sub-device, made by a builder and turned into a route-graph
// device; nothing keeps a node after the change that made it.
class SPathDevice {
public:
    SPathDevice(std::string oid, int type, std::string model)
        : oid(std::move(oid)), type(type), model(std::move(model))
    {
    }
    virtual ~SPathDevice() = default;
    SPathDevice(const SPathDevice&) = delete;
    SPathDevice& operator=(const SPathDevice&) = delete;

    std::string oid;
    int type;
    std::string model;
};

class SPathSignal : public SPathDevice {
public:
    SPathSignal(std::string oid, std::string model, int signalType)
        : SPathDevice(std::move(oid), RT_SIGNAL, std::move(model)), signalType(signalType)
    {
    }

    int signalType;
};

// A device with channels. The channel vectors are not owned: they belong to the node's wrapper or to the
// resource record it was built from, which must then outlive the node. Null callbacks: see the link builder.
class SPathSwitchDevice : public SPathDevice {
public:
    using SPathDevice::SPathDevice;

    std::shared_ptr<CInportRule> inportRule;
    const std::vector<SPATH_INPUT_DYNAMIC>* inputs = nullptr;
    const std::vector<SPATH_OUTPUT_STATIC>* outputs = nullptr;
    SPathSwitchCallback onConnect;
    SPathSwitchCallback onDisconnect;
    SPathRuleCallback onConnected;
    SPathRuleCallback onDisconnected;
};

// A switch device of one kind; kType is the type its wrapper gets unless a builder names another.
template <int Type>
class SPathTypedSwitch : public SPathSwitchDevice {
public:
    static constexpr int kType = Type;
    using SPathSwitchDevice::SPathSwitchDevice;
};

using SPathMatrix = SPathTypedSwitch<RT_MATRIX>;
// Also the decoders of cubes and processors.
using SPathNDecollator = SPathTypedSwitch<RT_NDECOLLATOR>;
using SPathDVS = SPathTypedSwitch<RT_DVS>;
using SPathCubeWnd = SPathTypedSwitch<RT_UNITWND>;
using SPathProcessor = SPathTypedSwitch<RT_PROCESSOR>;
using SPathProcDisplay = SPathTypedSwitch<RT_BHPROCDISPLAY>;

// Also the distributors of processors.
class SPathDistributor : public SPathTypedSwitch<RT_DISTRIBUTOR> {
public:
    using SPathTypedSwitch::SPathTypedSwitch;

    // Becomes the device's fan-out.
    SPathChannelHook inputFilter;
    SPathChannelHook outputMode;
};

class SPathCubeLoop : public SPathTypedSwitch<RT_UNITLOOP> {
public:
    using SPathTypedSwitch::SPathTypedSwitch;

    SPathWideHook wideOutput;
};

class SPathCubeInterface : public SPathTypedSwitch<RT_UNITINTERFACE> {
public:
    using SPathTypedSwitch::SPathTypedSwitch;

    // Becomes the device's fan-out: how many input units a channel takes.
    SPathChannelHook inputFilter;
    SPathWideHook wideInput;
};

// A node that owns its channel vectors; a builder may point inputs and outputs at a record's vectors instead.
template <class T>
class MySPathDevice : public T {
public:
    // The class's own type; the plain switch device has none and takes the type form.
    MySPathDevice(std::string model, std::string oid) : MySPathDevice(std::move(model), std::move(oid), T::kType) {}
    MySPathDevice(std::string model, std::string oid, int type) : T(std::move(oid), type, std::move(model))
    {
        this->inputs = &ownInputs;
        this->outputs = &ownOutputs;
    }

    std::vector<SPATH_INPUT_DYNAMIC> ownInputs;
    std::vector<SPATH_OUTPUT_STATIC> ownOutputs;
};

// The nodes built from one change; whoever consumes the list owns them.
using SPathNodeList = std::list<std::unique_ptr<SPathDevice>>;
