#pragma once

#include "spath/RouteGraph.h"
#include "spath/graph/SwitchPlan.h"

#include <list>
#include <string>
#include <vector>

// A switch plan over maps of its own, every member set.
struct PlanMaps {
    SPATH_SWITCH_MAP matrix, audio, auxiliary, interfaces, loops, quarterPictures, secondMatrix;
    std::shared_ptr<SPATH_ACCEPTED_MAP> accepted;
    SwitchPlan plan{&matrix, &audio, &auxiliary, &interfaces, &loops, &quarterPictures, &secondMatrix, &accepted};
};

// A route graph for occupying roads: devices made from hand-made nodes, switch callbacks that log their calls.
class RoadOccupationTest : public RouteGraphTest {
protected:
    void TearDown() override;

    // A device whose inputs and outputs carry one signal type.
    std::shared_ptr<CSPathDevice> AddDevice(const std::string& name, int type, const std::string& model,
                                            std::vector<int> inputs = {1}, std::vector<int> outputs = {1},
                                            int signalType = 7);
    // onConnect logs and records like a matrix; onDisconnect logs and records only when recordRelease is set.
    void LogSwitches(CSPathDevice& device, bool recordRelease);
    // A stored signal of that model and output signal type.
    void PutSignal(const std::string& oid, const std::string& model, int signalType);
    const dynamic_outport_link& OutputLink(const std::string& device, int output) const;

    // "connect <device> <input>-><output> use <count>", and "disconnect ...".
    std::vector<std::string> log;
};

SPATH_ENDPOINT Endpoint(const std::string& oid, int type, int channel, int signalType);
SPATH_ROUTING Hop(const std::string& oid, int type, int inport, int outport);
SPATH_ROAD Road(SPATH_ENDPOINT src, std::list<SPATH_ROUTING> hops, SPATH_ENDPOINT dest);
