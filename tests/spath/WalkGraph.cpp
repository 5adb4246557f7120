/*
 * Walk-test fixture over road occupation. SetUp stores signal S of model CamA. The helpers build
 * drives and nodes by device name, and Text and Uses render found roads and occupied outputs as
 * strings for comparison.
 */
#include "spath/WalkGraph.h"

#include <sstream>

void WalkGraphTest::SetUp()
{
    RoadOccupationTest::SetUp();
    PutSignal("S", "CamA", kHdmi);
}

void WalkGraphTest::TearDown()
{
    // steps is emptied before the base tear-down resets the graph.
    steps.clear();
    RoadOccupationTest::TearDown();
}

void WalkGraphTest::ResetGraph()
{
    Clear();
    // Unlike SetUp, this keeps the visitor's root device; only the containers and the graph's
    // nodes are reset.
    visitor.Reset();
    visitor.Init();
}

SPATH_DRIVE WalkGraphTest::Drive(const std::string& start, int input)
{
    return DriveFrom(Device(start), input);
}

SPATH_NODE WalkGraphTest::NodeAt(const std::string& device, int channel) const
{
    return SPATH_NODE(channel, Device(device));
}

std::string WalkGraphTest::Text(const SPATH_ROAD_LIST& roads)
{
    const auto end = [](const SPATH_ENDPOINT& point) {
        // An endpoint at channel -1 prints its oid alone, so a road reads like "S > M 1>2 > D:2".
        return point.channel == -1 ? point.oid : point.oid + ':' + std::to_string(point.channel);
    };
    std::ostringstream text;
    for (const SPATH_ROAD& road : roads) {
        text << end(road.src);
        for (const SPATH_ROUTING& hop : road.routing)
            text << " > " << hop.oid << ' ' << hop.inport << '>' << hop.outport;
        text << " > " << end(road.dest) << '\n';
    }
    return text.str();
}

std::string WalkGraphTest::Uses() const
{
    std::ostringstream text;
    for (const auto& [name, device] : visitor.devices)
        for (const auto& [output, link] : device->outports)
            if (link->useCount > 0)
                text << name << ':' << output << "<-" << link->currentInput << " x" << link->useCount << ' ';
    return text.str();
}
