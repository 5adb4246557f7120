/*
 * Runs the B walk drivers from one output of the start device itself, and turns a drive into the
 * level state that walks use. WalkFromNode gives each walk its own extra-road list, classification
 * sets and scratch set, all local to one call. ClearRoadSources blanks the source of every road in
 * a list.
 */
#include "spath/graph/SPathVistor.h"
#include "spath/search/SPathSearch.h"
#include "spath/search/SecondPass.h"
#include "spath/search/WalkLevel.h"

namespace {

// A walk from one output of the start device itself: no candidates, no dest and no rule check at the start.
template <class Kind>
RESULT_STATUS WalkFromNode(CSPathVistor& visitor, const typename Kind::Target& target, const SPATH_DRIVE& drive)
{
    const SPathSearchEntry entry(drive.start->name);
    const SPathDriverScope scope(entry.Search().bounds);
    // Extra roads gather here and join the main list only when the walk succeeds; on failure they
    // are dropped along with this list.
    SPATH_ROAD_LIST extra;
    const SPATH_NODE start(drive.input, drive.start);
    SPATH_DEVICE_SET classification1, classification2, scratch;
    // The walk is marked as no sub-walk, unlike the fan-out walks, which set the flag true.
    bool subWalk = false;
    SPATH_WALK_STATE state = WalkStateOf(drive);
    state.extraRoads = &extra;
    state.subWalk = &subWalk;
    state.classification1 = &classification1;
    state.classification2 = &classification2;
    state.scratch = &scratch;
    // No candidate is given, and the walk starts at the node built from the drive's own input.
    const RESULT_STATUS result = (visitor.*Kind::kWalk)(target, {drive.start, nullptr, drive.input}, start, state);
    if (result.Succeeded())
        drive.roads->splice(drive.roads->end(), extra);
    return result;
}

} // namespace

RESULT_STATUS CSPathVistor::SeekNodeRoadsB(const SPathNodeTarget& target, const SPATH_DRIVE& drive)
{
    return WalkFromNode<SPathNodeWalkB>(*this, target, drive);
}

RESULT_STATUS CSPathVistor::SeekSignalRoadsB(const SPATH_DRIVE& drive, const SPathSignalTarget& target)
{
    return WalkFromNode<SPathSignalWalkB>(*this, target, drive);
}

RESULT_STATUS CSPathVistor::SeekNodeChannelRoadsB(const SPATH_DRIVE& drive, const SPathSiblingTarget& target)
{
    return WalkFromNode<SPathNodeChannelWalkB>(*this, target, drive);
}

void ClearRoadSources(SPATH_ROAD_LIST& roads)
{
    // An empty list is left as it is; otherwise every road's source gets an empty identifier, type
    // 0, channel -1 and channel output 0.
    for (SPATH_ROAD& road : roads) {
        road.src.oid.clear();
        road.src.type = 0;
        road.src.channel = -1;
        road.src.channeloutput = 0;
    }
}

SPATH_WALK_STATE WalkStateOf(const SPATH_DRIVE& drive)
{
    // Pointers are copied one for one. Start, input and skipped are not carried, and scratch stays
    // at its default.
    return {.preferDirect = drive.preferDirect,
            .reachable = drive.reachable,
            .roads = drive.roads,
            .extraRoads = drive.extraRoads,
            .subWalk = drive.subWalk,
            .steps = drive.steps,
            .avoided = drive.avoided,
            .passThrough = drive.passThrough,
            .refused = drive.refused,
            .used = drive.used,
            .visited = drive.visited,
            .streamers = drive.streamers,
            .others = drive.others,
            .pairChoice = drive.pairChoice,
            .classification1 = drive.classification1,
            .classification2 = drive.classification2};
}
