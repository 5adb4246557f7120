/*
 * Runs the second pass of a search. Roads from a first pass are indexed by where they start, new
 * roads are sought from those start points back to the source, and the results are joined in front
 * of the indexed roads. IndexRoadStarts keys each road by its typed source's output or, failing
 * that, by its first hop's input. LinkOutputTargets and LinkInputTargets collect roads for those
 * keys toward the source's signal or probed device input. JoinSecondPassRoads matches each new
 * road's end against the index, so the first-pass list must stay alive until the join, which also
 * writes into it.
 */
#include "spath/graph/SPathVistor.h"
#include "spath/search/Collectors.h"
#include "spath/search/RoadEditing.h"
#include "spath/search/SearchState.h"
#include "spath/search/SecondPass.h"
#include "spath/search/WalkLevel.h"

namespace {

// The roads from each output key back to the target, walked from the key's output itself. The first key that has
// no device, is excluded, or finds nothing ends the collection with no road and no hold; a key that found
// nothing is excluded from then on. On success the holds go to the sets' steps.
template <class Seek>
RESULT_STATUS CollectStartRoads(CSPathVistor& visitor, const SPATH_START_KEY_SET& keys, SPATH_ROAD_LIST& roads,
                                const SPATH_SEARCH_SETS& sets, const Seek& seek)
{
    // reachable, used and visited are shared by the seeks of all keys, so a later key sees what
    // earlier ones reached; the holds stay local until the end.
    SPATH_DEVICE_SET reachable, used, visited;
    SPATH_STEP_LIST steps;
    SPATH_ROAD_LIST found;
    RESULT_STATUS status = kSPathNoRoad;
    for (const SPATH_START_KEY& key : keys) {
        const std::shared_ptr<CSPathDevice> device = visitor.FindDeviceByKey(key.name);
        // A key whose device is missing, or whose (device, channel) pair is already in the
        // pass-through set, counts as a failure.
        if (!device || sets.passThrough.count({device.get(), key.channel}) > 0)
            status = kSPathNoDisplayDevice;
        else {
            SPATH_PAIR_CHOICE pairs;
            SPATH_DEVICE_SET streamers, others;
            status = seek({.start = device,
                           .input = key.channel,
                           .reachable = &reachable,
                           .roads = &found,
                           .steps = &steps,
                           .avoided = &sets.avoided,
                           .passThrough = &sets.passThrough,
                           .used = &used,
                           .visited = &visited,
                           .refused = &sets.refused,
                           .pairChoice = &pairs,
                           .streamers = &streamers,
                           .others = &others});
            // A failed key goes into the pass-through set, so later collections with these sets
            // refuse it at once.
            if (status.Failed())
                sets.passThrough.insert({device.get(), key.channel});
        }
        if (status.Failed()) {
            // Clearing the local steps drops the holds of every key so far, so the splice below
            // hands nothing on after a failure.
            steps.clear();
            roads.clear();
            break;
        }
        // The splice empties found, so each key's seek starts with an empty list.
        roads.splice(roads.end(), found);
    }
    sets.steps.splice(sets.steps.end(), steps);
    return status;
}

} // namespace

bool CSPathVistor::IndexRoadStarts(SPATH_ROAD_LIST& roads, SPATH_START_KEY_SET& outputKeys,
                                   SPATH_START_KEY_SET& inputKeys, SPATH_ROAD_INDEX& index)
{
    outputKeys.clear();
    inputKeys.clear();
    index.clear();
    for (SPATH_ROAD& road : roads) {
        // A road with a typed source is keyed by that source's output, and one with an untyped
        // source by its first hop's input; a road with neither is not indexed.
        if (road.src.type != 0) {
            const SPATH_START_KEY key{road.src.oid, road.src.channel};
            outputKeys.insert(key);
            // The index points into roads, so the list must outlive it and keep these elements.
            index.emplace(key, &road);
        } else if (!road.routing.empty()) {
            const SPATH_START_KEY key{road.routing.front().oid, road.routing.front().inport};
            inputKeys.insert(key);
            index.emplace(key, &road);
        }
    }
    // False when no road could be keyed.
    return !outputKeys.empty() || !inputKeys.empty();
}

RESULT_STATUS CSPathVistor::CollectStartRoadsToProbe(const SPathNodeTarget& target, const SPATH_START_KEY_SET& keys,
                                                     SPATH_ROAD_LIST& roads, const SPATH_SEARCH_SETS& sets)
{
    return CollectStartRoads(*this, keys, roads, sets,
                             [&](const SPATH_DRIVE& drive) { return SeekNodeRoadsB(target, drive); });
}

RESULT_STATUS CSPathVistor::CollectStartRoadsToSignal(const SPathSignalTarget& target,
                                                      const SPATH_START_KEY_SET& keys, SPATH_ROAD_LIST& roads,
                                                      const SPATH_SEARCH_SETS& sets)
{
    return CollectStartRoads(*this, keys, roads, sets,
                             [&](const SPATH_DRIVE& drive) { return SeekSignalRoadsB(drive, target); });
}

RESULT_STATUS SPATH_SOURCE::LinkOutputTargets(CSPathVistor& visitor, const SPATH_START_KEY_SET& keys,
                                              SPATH_ROAD_LIST& roads, const SPATH_SEARCH_SETS& sets) const
{
    const std::shared_ptr<CSPathDevice> device = visitor.FindDevice(name);
    // Mode 0 seeks from the keys to the source's signal, and the device may be null here.
    if (mode == 0)
        return visitor.CollectStartRoadsToSignal({device.get(), this}, keys, roads, sets);
    // Any other mode, or a mode-1 source whose device is missing, gives kSPathNoRoad.
    if (mode != 1 || !device)
        return kSPathNoRoad;
    const RESULT_STATUS status = CollectToProbedInput(device, channel, roads, [&](const SPathNodeTarget& target) {
        return visitor.CollectStartRoadsToProbe(target, keys, roads, sets);
    });
    // The roads start where the probe stood: their source is the one of the road that they are joined behind.
    if (status.Succeeded())
        ClearRoadSources(roads);
    return status;
}

RESULT_STATUS SPATH_SOURCE::LinkInputTargets(CSPathVistor& visitor, const SPATH_START_KEY_SET& keys,
                                             SPATH_ROAD_LIST& roads, const SPATH_SEARCH_SETS& sets) const
{
    const std::shared_ptr<CSPathDevice> device = visitor.FindDevice(name);
    // Input keys are collected by a kind walk toward the signal or the probed node, and these
    // roads keep their sources.
    const auto collect = [&](const SPATH_KIND_WALK& walk) {
        return CollectTargetRoads(visitor, walk, keys, roads, sets.avoided, sets.passThrough, sets.refused,
                                  sets.steps);
    };
    if (mode == 0) {
        const SPathSignalTarget target{device.get(), this};
        return collect(SignalKindWalk(visitor, target));
    }
    if (mode != 1 || !device)
        return kSPathNoRoad;
    return CollectToProbedInput(device, channel, roads, [&](const SPathNodeTarget& target) {
        return collect(NodeKindWalk(visitor, target));
    });
}

void CSPathVistor::JoinSecondPassRoads(const std::list<SPATH_ROAD_LIST>& lists, const SPATH_ROAD_INDEX& index,
                                       SPATH_ROAD_LIST& roads)
{
    for (const SPATH_ROAD_LIST& list : lists)
        for (const SPATH_ROAD& road : list) {
            // A road with neither dest nor hop has no end to be joined at.
            SPATH_START_KEY key;
            // A named, typed dest is the road's end; otherwise the end is the last hop's output.
            if (!road.dest.oid.empty() && road.dest.type != 0)
                key = {road.dest.oid, road.dest.channel};
            else if (!road.routing.empty())
                key = {road.routing.back().oid, road.routing.back().outport};
            else
                continue;
            // Each index entry under the key gives one joined road, which copies this road and
            // then takes the indexed road's dest and hops.
            for (auto [first, last] = index.equal_range(key); first != last; ++first) {
                SPATH_ROAD& start = *first->second;
                SPATH_ROAD& joined = roads.emplace_back();
                CopyRoad(road, joined);
                // The signal type at the joined road's end: the last hop's output type, or the
                // source's type when there are no hops.
                const int signalType =
                    joined.routing.empty() ? joined.src.channeloutput : joined.routing.back().outportoutput;
                joined.dest = start.dest;
                // An indexed road with no hops passes the type to the dest; otherwise its first
                // hop's input takes it, which edits the indexed road itself before its hops are
                // copied.
                if (start.routing.empty())
                    joined.dest.channeloutput = signalType;
                else
                    start.routing.front().inportoutput = signalType;
                joined.routing.insert(joined.routing.end(), start.routing.begin(), start.routing.end());
            }
        }
}
