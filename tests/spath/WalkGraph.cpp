#include "spath/WalkGraph.h"

#include <sstream>

void WalkGraphTest::SetUp()
{
    RoadOccupationTest::SetUp();
    PutSignal("S", "CamA", kHdmi);
}

void WalkGraphTest::TearDown()
{
    steps.clear();
    RoadOccupationTest::TearDown();
}

void WalkGraphTest::ResetGraph()
{
    roads.clear();
    extraRoads.clear();
    steps.clear();
    for (SPATH_DEVICE_SET* set :
         {&reachable, &avoided, &used, &visited, &streamers, &others, &classification1, &classification2, &scratch})
        set->clear();
    passThrough.clear();
    refused.clear();
    pairs.clear();
    visitor.Reset();
    visitor.Init();
}

SPATH_WALK_STATE WalkGraphTest::State()
{
    return {.reachable = &reachable,
            .roads = &roads,
            .extraRoads = &extraRoads,
            .subWalk = &subWalk,
            .steps = &steps,
            .avoided = &avoided,
            .passThrough = &passThrough,
            .refused = &refused,
            .used = &used,
            .visited = &visited,
            .streamers = &streamers,
            .others = &others,
            .nameSet = &names,
            .pairChoice = &pairs,
            .classification1 = &classification1,
            .classification2 = &classification2,
            .scratch = &scratch};
}

SPATH_DRIVE WalkGraphTest::Drive(const std::string& start, int input)
{
    return {.start = Device(start),
            .input = input,
            .reachable = &reachable,
            .roads = &roads,
            .extraRoads = &extraRoads,
            .steps = &steps,
            .avoided = &avoided,
            .passThrough = &passThrough,
            .used = &used,
            .visited = &visited,
            .refused = &refused,
            .pairChoice = &pairs,
            .classification1 = &classification1,
            .classification2 = &classification2,
            .streamers = &streamers,
            .others = &others};
}

SPATH_NODE WalkGraphTest::NodeAt(const std::string& device, int channel) const
{
    return SPATH_NODE(channel, Device(device));
}

SPathSignalTarget WalkGraphTest::SignalTarget(const std::string& name)
{
    sources.push_back({name, -1, 0, RT_SIGNAL});
    return {nullptr, &sources.back()};
}

std::string WalkGraphTest::Text(const SPATH_ROAD_LIST& roads)
{
    const auto end = [](const SPATH_ENDPOINT& point) {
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
