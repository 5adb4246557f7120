/*
 * Walks the graph upstream to describe roads. TraceInput follows an input's first live source.
 * TraceOutput follows an in-use output back to its current input, and on imported devices appends
 * a routing hop to the roads. FindFeedingSignal searches upstream for the name of the signal
 * feeding an input. Each public overload starts a fresh Visited set keyed by device sequence and
 * port, which ends cycles.
 */
#include "spath/graph/SPathDevice.h"

#include "model/vocabulary/ResourceTypes.h"

void CSPathDevice::TraceInput(int input, std::list<SPATH_ROAD>& roads)
{
    Visited visited;
    TraceInput(input, roads, visited);
}

void CSPathDevice::TraceOutput(int output, std::list<SPATH_ROAD>& roads)
{
    Visited visited;
    TraceOutput(output, roads, visited);
}

bool CSPathDevice::FindFeedingSignal(int input, std::string& signalName)
{
    Visited visited;
    return FindFeedingSignal(input, signalName, visited);
}

void CSPathDevice::PruneSources(inport_link_channel& link, const std::vector<SPATH_NODE>& gone)
{
    for (const SPATH_NODE& source : gone)
        link.sources.erase(source);
}

// A missing or unfed input yields a road with only its destination filled in.
void CSPathDevice::TraceInput(int input, std::list<SPATH_ROAD>& roads, Visited& visited)
{
    inport_link_channel* link = FindInportLink(input);
    if (!link || link->sources.empty()) {
        SPATH_ROAD road;
        road.dest = {name, type, input, link ? link->SmallestSignalType() : 0, ""};
        roads.push_back(road);
        return;
    }
    std::vector<SPATH_NODE> gone;
    for (const SPATH_NODE& source : link->sources) {
        if (!IsLiveSource(source)) {
            gone.push_back(source);
            continue;
        }
        if (source.GetSourceType() == RT_SIGNAL) {
            const int signalType = source.GetSignalType();
            SPATH_ROAD road;
            road.src = {source.name, RT_SIGNAL, -1, signalType, ""};
            road.dest = {name, type, input, signalType, ""};
            roads.push_back(road);
        } else {
            source.GetDevice()->TraceOutput(source.channel, roads, visited);
        }
        // Only the first live source is followed; dead sources met before it are pruned.
        break;
    }
    PruneSources(*link, gone);
}

void CSPathDevice::TraceOutput(int output, std::list<SPATH_ROAD>& roads, Visited& visited)
{
    // A port already visited ends the walk without adding a road.
    if (!visited.insert({sequence, output}).second)
        return;
    const std::shared_ptr<dynamic_outport_link> link = GetOutportLink(output);
    const int outputType = link ? link->SmallestSignalType() : 0;
    // A missing or idle output yields a road with only its source filled in.
    if (!link || link->useCount <= 0) {
        SPATH_ROAD road;
        road.src = {name, type, output, outputType, ""};
        roads.push_back(road);
        return;
    }
    // Upstream roads are traced first, so the hop added below comes after their earlier hops.
    TraceInput(link->currentInput, roads, visited);
    // Each trace takes the output over once more; whoever asked for the trace releases it.
    link->useCount += 1;
    if (!imported)
        return;
    // A hop is appended to every road then in the list. Its inportoutput is the previous hop's
    // outportoutput, or the road source's channel output when the road has no hops yet.
    for (SPATH_ROAD& road : roads) {
        SPATH_ROUTING hop;
        hop.oid = name;
        hop.type = type;
        hop.inport = link->currentInput;
        hop.inportoutput = road.routing.empty() ? road.src.channeloutput : road.routing.back().outportoutput;
        hop.outport = output;
        hop.outportoutput = outputType;
        road.routing.push_back(hop);
    }
}

bool CSPathDevice::FindFeedingSignal(int input, std::string& signalName, Visited& visited)
{
    // Shares the Visited key shape with TraceOutput, here keyed by input.
    if (!visited.insert({sequence, input}).second)
        return false;
    inport_link_channel* link = FindInportLink(input);
    if (link && !link->sources.empty() && FindSignalAmong(link->sources, signalName, visited))
        return true;
    // If the given input yields nothing, every inport is searched, including the given one again.
    for (auto& [channel, other] : inports)
        if (FindSignalAmong(other.sources, signalName, visited))
            return true;
    return false;
}

bool CSPathDevice::FindSignalAmong(const std::set<SPATH_NODE>& sources, std::string& signalName, Visited& visited)
{
    for (const SPATH_NODE& source : sources) {
        if (source.GetSourceType() == RT_SIGNAL) {
            signalName = source.name;
            return true;
        }
        const std::shared_ptr<CSPathDevice> device = source.GetDevice();
        // Removed devices are skipped; otherwise the search follows the current input of the
        // output that feeds this source.
        if (!device || device->removed)
            continue;
        const std::shared_ptr<dynamic_outport_link> link = device->GetOutportLink(source.channel);
        if (link && device->FindFeedingSignal(link->currentInput, signalName, visited))
            return true;
    }
    return false;
}
