/*
 * Handles the roads at one walk level after a candidate's recursion returns. JoinExtraRoads
 * combines each of the level's roads with each road of a fan-out sub-walk, and CheckRoads adds the
 * level's hop to every open road and puts it to the device's rules. After a refusal, Retry decides
 * whether the candidate is walked again. Refusals are written into the refused and avoided sets so
 * that later walks go around them.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/GenSPathHeadwater.h"
#include "spath/graph/SPathVistor.h"
#include "spath/graph/SignalTypes.h"
#include "spath/search/WalkLevel.h"

void CSPathWalkLevel::JoinExtraRoads(int input, const SPATH_ROAD_LIST& extra, const SPATH_WALK_STATE& state) const
{
    // Every level road is combined with every extra road: 2 level roads and 3 extra roads append 6
    // joined roads.
    for (const SPATH_ROAD& road : *state.roads) {
        for (const SPATH_ROAD& more : extra) {
            SPATH_ROAD& joined = state.extraRoads->emplace_back(more);
            // The joined road takes the level road's source but keeps the extra road's routing and
            // dest.
            joined.src = road.src;
            if (device.imported) {
                SPATH_ROUTING hop;
                hop.oid = device.name;
                hop.model = device.model;
                hop.type = device.type;
                hop.inport = input;
                // The input type comes from the level road's last hop, or from its source only
                // when the source is named; otherwise it stays at its default.
                if (!road.routing.empty())
                    hop.inportoutput = road.routing.back().outportoutput;
                else if (road.src.type != 0)
                    hop.inportoutput = road.src.channeloutput;
                hop.outport = more.src.channel;
                hop.outportoutput = more.src.channeloutput;
                joined.routing.push_front(hop);
            }
            // The level road's hops go in front, so the joined road reads source, level hops, this
            // device, extra hops.
            joined.routing.insert(joined.routing.begin(), road.routing.begin(), road.routing.end());
        }
    }
}

RESULT_STATUS CSPathWalkLevel::CheckRoads(const SPATH_CANDIDATE& candidate, const SPATH_WALK_STATE& state,
                                          SPATH_BLAME& blame)
{
    // step_ exists here because a level creates its step whenever it has candidates.
    SPATH_ROUTING& hop = *step_->hop;
    hop.inportoutput = candidate.signalType;
    hop.outportoutput = node.GetSignalType();
    if (device.type != RT_PROCESSOR)
        state.used->insert(&device);
    // A device that is not imported adds no hop and checks nothing.
    if (!device.imported)
        return kSPathFound;
    CGenSPathHeadwater1 generator(state.roads);
    for (SPATH_ROAD& road : *state.roads) {
        // Roads that already have a dest pass untouched.
        if (road.dest.type != 0)
            continue;
        int input = -1;
        const SPATH_UPSTREAM upstream = RoadUpstream(road, input);
        // Without hops or a named source, the dest and hop keep the types set earlier.
        if (!road.routing.empty() || road.src.type != 0)
            road.dest.channeloutput = hop.inportoutput = upstream.outportSignalType;
        std::shared_ptr<CSPathDevice> blamed;
        const RESULT_STATUS answer = device.CheckSource(candidate.input, road.dest.channeloutput, node.channel,
                                                        hop.outportoutput, upstream, &generator, &blamed);
        if (answer.Succeeded()) {
            // The same hop object is copied into each road, carrying the input type last assigned
            // to it.
            road.routing.push_back(hop);
            continue;
        }
        // The blamed input is -1 when the refused road had no hops.
        blame = {blamed, input};
        DropSteps(levelSteps_, bounds_);
        state.roads->clear();
        state.extraRoads->clear();
        trace.clearedExtras = true;
        if (blamed && input != -1) {
            // Model and budget refusals avoid the device only in the level's copy; busy inputs are
            // left for Retry; other refusals go into the shared refused set.
            if (answer == kSPathModelRefused || answer == kSPathBudgetUsed)
                localAvoided_.insert(blamed.get());
            else if (answer != kSPathInputBusy)
                state.refused->insert({blamed.get(), input});
        }
        return answer;
    }
    return kSPathFound;
}

bool CSPathWalkLevel::Retry(const SPATH_CANDIDATE& candidate, const SPATH_BLAME& blame, const SPATH_WALK_STATE& state)
{
    // Reads the level's result, which the caller sets from CheckRoads before asking.
    if (result == kSPathInputBusy) {
        state.refused->insert({&device, candidate.input});
        return false;
    }
    // Only a candidate fed by the hub is walked again, and only once per level.
    if (!mayRetryHere_ || !IsHub(candidate.source->GetDevicePtr()))
        return false;
    mayRetryHere_ = false;
    if (CSPathDevice* blamed = blame.device.get()) {
        localAvoided_.insert(blamed);
        state.avoided->insert(blamed);
        // A blamed device that was in the used set is taken out of it, and the bounds are relaxed
        // once.
        if (state.used->erase(blamed) > 0)
            bounds_.Relax();
    }
    return true;
}
