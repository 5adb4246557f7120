/*
 * Occupies or releases whole roads across the devices they pass, and asks the device rules that
 * belong to an upstream source. Each road first tells its destination what feeds it, then walks
 * its hops in order, telling each device the hop or source just before it. The three route entries
 * differ only in the road list they take and the generator that reads it.
 */
#include "spath/graph/GenSPathHeadwater.h"
#include "spath/graph/SPathVistor.h"
#include "spath/rules/DeviceRule.h"

namespace {

template <class Generator, class RoadList>
RESULT_STATUS WalkRoads(CSPathVistor& visitor, const RoadList& roads, SwitchPlan* plan, bool release)
{
    // The generator wraps the road list and serves the views that the walk iterates; it is also
    // passed to each destination.
    Generator generator(&roads);
    for (const SPATH_ROAD_VIEW& road : *generator.Roads()) {
        if (release)
            visitor.ReleaseRoad(generator, road, plan);
        else
            visitor.OccupyRoad(generator, road, plan);
    }
    // Every walk reports done; the devices' own answers are not gathered.
    return kSPathVisitDone;
}

// The rule's answer about upstream feeding the device, or the answer for no rule.
template <class Answer>
Answer AskDeviceRule(CSPathDeviceRule* rule, Answer (CSPathDeviceRule::*ask)(ISPathHeadwater&, ISPathHeadwater&),
                     Answer none, ISPathHeadwater& upstream, ISPathHeadwater& device)
{
    // Called through a member pointer, so one helper serves Check, Occupy and Release with their
    // own answers for a missing rule.
    return rule ? (rule->*ask)(upstream, device) : none;
}

} // namespace

RESULT_STATUS CSPathVistor::OccupyRoutes1(CSPathVistor& visitor, const SPATH_ROAD_LIST& roads, SwitchPlan* plan,
                                          bool release)
{
    return WalkRoads<CGenSPathHeadwater1>(visitor, roads, plan, release);
}

RESULT_STATUS CSPathVistor::OccupyRoutes2(CSPathVistor& visitor, const SPATH_ROAD_VIEW_LIST& roads, SwitchPlan* plan,
                                          bool release)
{
    return WalkRoads<CGenSPathHeadwater2>(visitor, roads, plan, release);
}

RESULT_STATUS CSPathVistor::OccupyRoutes3(CSPathVistor& visitor, const SPATH_ROAD_POINTER_LIST& roads,
                                          SwitchPlan* plan, bool release)
{
    return WalkRoads<CGenSPathHeadwater3>(visitor, roads, plan, release);
}

void CSPathVistor::OccupyRoad(IGenSPathHeadwater& generator, const SPATH_ROAD_VIEW& road, SwitchPlan* plan)
{
    WalkRoad(generator, road, plan, false);
}

void CSPathVistor::ReleaseRoad(IGenSPathHeadwater& generator, const SPATH_ROAD_VIEW& road, SwitchPlan* plan)
{
    WalkRoad(generator, road, plan, true);
}

void CSPathVistor::WalkRoad(IGenSPathHeadwater& generator, const SPATH_ROAD_VIEW& road, SwitchPlan* plan,
                            bool release)
{
    if (road.dest) {
        // The destination's rules learn who feeds it; its own switch is the wall's to make.
        if (const std::shared_ptr<CSPathDevice> device = FindDevice(road.dest->oid)) {
            // The feeder is the road's last hop, or its source when the road has no hops.
            const SPATH_UPSTREAM feeder = DescribeRoadEnd(road);
            if (release)
                device->RetractSource(road.dest->channel, road.dest->channeloutput, -1, 0, feeder, &generator);
            else
                device->CommitSource(road.dest->channel, road.dest->channeloutput, -1, 0, feeder, &generator);
        }
    }
    SPATH_UPSTREAM upstream = DescribeUpstream(*road.src);
    // For a road from S through hops H1 and H2, H1 is told S and H2 is told H1.
    for (const SPATH_ROUTING* hop : road.routing) {
        if (const std::shared_ptr<CSPathDevice> device = FindDevice(hop->oid)) {
            if (release)
                device->ReleaseOutput(hop->inport, hop->outport, plan, upstream);
            else
                device->OccupyOutput(hop->inport, hop->outport, plan, upstream);
        }
        // The upstream advances even when a hop's device is not found, so the next hop is still
        // told the hop before it.
        upstream = DescribeUpstream(*hop);
    }
}

CSPathDeviceRule* CSPathVistor::FindDeviceRule(ISPathHeadwater& upstream) const
{
    // Rules are keyed by the string that the upstream's GetKey returns; a null key or a key
    // without entry means no rule.
    const std::string* model = upstream.GetKey();
    if (!model)
        return nullptr;
    const auto found = deviceRules.find(*model);
    return found == deviceRules.end() ? nullptr : found->second.get();
}

RESULT_STATUS CSPathVistor::CheckDeviceRule(ISPathHeadwater& upstream, const std::string& deviceName, int deviceType,
                                            int input, int output)
{
    CInportHeadwater device(deviceName, deviceType, input, output, 0, 0, nullptr);
    // With no rule the check passes as done; Commit and Retract answer -1 instead.
    return AskDeviceRule(FindDeviceRule(upstream), &CSPathDeviceRule::Check, kSPathVisitDone, upstream, device);
}

int CSPathVistor::CommitDeviceRule(ISPathHeadwater& upstream, const std::string& deviceName, int deviceType,
                                   int input, int output)
{
    CInportHeadwater device(deviceName, deviceType, input, output, 0, 0, nullptr);
    return AskDeviceRule(FindDeviceRule(upstream), &CSPathDeviceRule::Occupy, -1, upstream, device);
}

int CSPathVistor::RetractDeviceRule(ISPathHeadwater& upstream, const std::string& deviceName, int deviceType,
                                    int input, int output)
{
    CInportHeadwater device(deviceName, deviceType, input, output, 0, 0, nullptr);
    return AskDeviceRule(FindDeviceRule(upstream), &CSPathDeviceRule::Release, -1, upstream, device);
}
