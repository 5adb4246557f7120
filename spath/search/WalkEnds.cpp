/*
 * Holds helpers shared by walk levels and drivers: EndWalk turns the node where a walk stops into
 * a single road, DropSteps releases a list of reservations, and RoadUpstream finds what feeds a
 * road's open end.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "spath/search/SPathSearch.h"
#include "spath/search/WalkLevel.h"

RESULT_STATUS EndWalk(const SPATH_NODE& node, const SPATH_WALK_END& end, const SPATH_WALK_STATE& state)
{
    CSPathDevice* device = node.GetDevicePtr();
    // The end leaves exactly one road, whatever an earlier candidate left.
    state.roads->clear();
    SPATH_ROAD& road = state.roads->emplace_back();
    // A decoder end test may name an input. The road then starts with a hop at that input and an
    // empty source, and the step reserves the input.
    if (end.input != -1) {
        road.routing.push_back(
            {device->name, device->type, end.input, end.signalType, node.channel, node.GetSignalType(), device->model});
        state.steps->push_back(std::make_unique<SPATH_STEP>(node));
        state.steps->back()->Reserve(end.input);
        return kSPathFound;
    }
    if (node.sourceType == RT_SIGNAL) {
        // The signal's type is resolved first: the lookup also brings its model.
        road.src.channeloutput = node.GetSignalType();
        road.src.model = node.GetModel();
        const std::string name = node.GetSourceName();
        // A zero type is looked up by name; a failed lookup, or one that still gives zero, ends
        // the walk as an unknown signal.
        if (road.src.channeloutput == 0 &&
            (!CSPathSearch::LookupSignal(name, road.src.channeloutput, road.src.model) || road.src.channeloutput == 0))
            return kSPathUnknownSignal;
        road.src.oid = name;
        road.src.type = node.GetSourceType();
        road.src.channel = node.channel;
        return kSPathFound;
    }
    road.src.model = node.GetModel();
    road.src.channeloutput = node.GetSignalType();
    // For a device that is not imported, the source keeps an empty name and type 0, which
    // CheckRoads and JoinExtraRoads test.
    if (device && device->imported) {
        road.src.oid = device->name;
        road.src.type = device->type;
        road.src.channel = node.channel;
    }
    return kSPathFound;
}

void DropSteps(SPATH_STEP_LIST& steps, CSPathWalkBounds& bounds)
{
    // One Relax for the whole list, however many steps are reserved; clearing destroys the steps
    // and releases their outputs.
    for (const std::unique_ptr<SPATH_STEP>& step : steps)
        if (step && step->reserved) {
            bounds.Relax();
            break;
        }
    steps.clear();
}

SPATH_UPSTREAM RoadUpstream(const SPATH_ROAD& road, int& input)
{
    if (road.routing.empty()) {
        input = -1;
        return DescribeUpstream(road.src);
    }
    input = road.routing.back().inport;
    return DescribeUpstream(road.routing.back());
}
