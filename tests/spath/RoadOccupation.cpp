/*
 * Fixture for occupying roads. AddDevice builds a switch node with one signal type on every listed
 * port, imports it through Add and returns the device the graph made. LogSwitches replaces a
 * device's connect and disconnect callbacks so each call appends a line to log. Connects also go
 * to RecordMatrixSwitch, and disconnects do so only when asked. PutSignal stores a signal record,
 * and Endpoint, Hop and Road assemble road values by hand for comparison.
 */
#include "spath/RoadOccupation.h"

#include "spath/graph/SPathVistor.h"
#include "spath/graph/SwitchCallbacks.h"

void RoadOccupationTest::TearDown()
{
    // Device rules live on the singleton visitor, so they are cleared before the base tear-down
    // resets the graph.
    visitor.deviceRules.clear();
    RouteGraphTest::TearDown();
}

std::shared_ptr<CSPathDevice> RoadOccupationTest::AddDevice(const std::string& name, int type,
                                                           const std::string& model, std::vector<int> inputs,
                                                           std::vector<int> outputs, int signalType)
{
    std::vector<SPATH_INPUT_DYNAMIC> inputRecords;
    for (int input : inputs)
        inputRecords.push_back(Input(input, {signalType}));
    std::vector<SPATH_OUTPUT_STATIC> outputRecords;
    for (int output : outputs)
        outputRecords.push_back(Output(output, {signalType}));
    auto node = SwitchNode(name, type, std::move(inputRecords), std::move(outputRecords));
    node->model = model;
    Add(std::move(node));
    // Returns the graph's device, looked up by name after import, not the node just built.
    return Device(name);
}

void RoadOccupationTest::LogSwitches(CSPathDevice& device, bool recordRelease)
{
    // Formats one log line; ("connect", "M", 2, 5, 1) gives "connect M 2->5 use 1".
    const auto entry = [this](const char* what, const std::string& name, int input, int output, int useCount) {
        log.push_back(std::string(what) + ' ' + name + ' ' + std::to_string(input) + "->" + std::to_string(output) +
                      " use " + std::to_string(useCount));
    };
    device.onConnect = [entry](const std::string& name, int input, int output, int useCount, SwitchPlan* plan) {
        entry("connect", name, input, output, useCount);
        RecordMatrixSwitch(name, input, output, useCount, plan);
    };
    // recordRelease is captured by value, so the choice is fixed until LogSwitches is called
    // again.
    device.onDisconnect = [entry, recordRelease](const std::string& name, int input, int output, int useCount,
                                                 SwitchPlan* plan) {
        entry("disconnect", name, input, output, useCount);
        if (recordRelease)
            RecordMatrixSwitch(name, input, output, useCount, plan);
    };
}

void RoadOccupationTest::PutSignal(const std::string& oid, const std::string& model, int signalType)
{
    auto signal = std::make_shared<SIGNAL_RESOURCE>();
    signal->oid = oid;
    signal->type = RT_SIGNAL;
    signal->model = model;
    // The signal's output field holds its signal type.
    signal->output = signalType;
    store.Put(signal);
}

const dynamic_outport_link& RoadOccupationTest::OutputLink(const std::string& device, int output) const
{
    // The device and its output must exist, as the lookup result is dereferenced without a check.
    return *Device(device)->GetOutportLink(output);
}

SPATH_ENDPOINT Endpoint(const std::string& oid, int type, int channel, int signalType)
{
    return {.oid = oid, .type = type, .channel = channel, .channeloutput = signalType, .model = {}};
}

SPATH_ROUTING Hop(const std::string& oid, int type, int inport, int outport)
{
    return {.oid = oid, .type = type, .inport = inport, .outport = outport, .model = {}};
}

SPATH_ROAD Road(SPATH_ENDPOINT src, std::list<SPATH_ROUTING> hops, SPATH_ENDPOINT dest)
{
    // The aggregate takes src, dest and then the hops, while the parameters put the hops in the
    // middle.
    return {std::move(src), std::move(dest), std::move(hops)};
}
