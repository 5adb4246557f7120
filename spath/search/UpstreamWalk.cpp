/*
 * Walks upstream from a node toward a target of some kind, one walk level per device. Each
 * CSPathVistor::WalkTo method instantiates the same template with a different Kind. WalkUpstream
 * checks the search bounds and stops on a device already on the path. It ends when the node
 * reaches the target, replays a remembered failure, or otherwise builds a level whose candidates
 * TryCandidates walks recursively. For each candidate, RunFanout makes the input's further outputs
 * reach the start as well, and then the level checks the roads and may retry the candidate. Failed
 * levels are stored in the bounds together with the trace of what they depended on.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/SPathVistor.h"
#include "spath/search/SPathSearch.h"
#include "spath/search/WalkLevel.h"

#include <utility>

namespace {

// Declared ahead because TryCandidates recurses into it before its definition.
template <class Kind>
RESULT_STATUS WalkUpstream(CSPathVistor& visitor, const typename Kind::Target& target,
                           const SPATH_SUBWALK_CONTEXT& context, const SPATH_NODE& node,
                           const SPATH_WALK_STATE& state);

// The further outputs of the level's device that the candidate's input also feeds must reach the start device;
// false when they cannot (the level's result says why).
template <class Kind>
bool RunFanout(CSPathVistor& visitor, const SPATH_SUBWALK_CONTEXT& context, CSPathWalkLevel& level,
               const SPATH_CANDIDATE& candidate, const SPATH_WALK_STATE& down, const SPATH_WALK_STATE& state)
{
    // A fan-out of 0 fails the level with no road, and 1 needs nothing more. For example, a
    // fan-out of 3 asks the seek for 2 more roads.
    const int fanout = level.device.GetFanout(candidate.input);
    if (fanout == 0) {
        level.result = kSPathNoRoad;
        return false;
    }
    if (fanout == 1)
        return true;
    // The sub-walk makes the level depend on more than its trace can record, so Remember will not
    // store its failure.
    level.trace.unrecordable = true;
    SPATH_ROAD_LIST extra;
    SPATH_WALK_STATE request = down;
    // Fan-out roads land in their own list and join the level only if the seek succeeds.
    request.roads = &extra;
    const int more = fanout - 1;
    level.result = Kind::kStartedAtNode ? visitor.SeekFanoutRoadsB(context, level.node, candidate.input, more, request)
                                        : visitor.SeekFanoutRoads(context, level.node, candidate.input, more, request);
    *state.subWalk = true;
    if (level.result.Failed()) {
        // Copies the streamers into scratch, so later candidates whose upstream device is now in
        // scratch are skipped.
        state.scratch->insert(state.streamers->begin(), state.streamers->end());
        return false;
    }
    level.JoinExtraRoads(candidate.input, extra, state);
    return true;
}

// Tries the level's candidates in order until one leads to the source and passes the device's rules.
template <class Kind>
void TryCandidates(CSPathVistor& visitor, const typename Kind::Target& target, const SPATH_SUBWALK_CONTEXT& context,
                   CSPathWalkLevel& level, const SPATH_WALK_STATE& state, CSPathWalkBounds& bounds)
{
    for (const SPATH_CANDIDATE& candidate : level.candidates) {
        // A candidate whose upstream device is in scratch is skipped. OnScratch records that the
        // outcome depends on that device.
        if (CSPathDevice* upstream = candidate.source->GetDevicePtr(); upstream && state.scratch->count(upstream)) {
            bounds.OnScratch(upstream);
            continue;
        }
        // One candidate may be walked several times, for as long as Retry accepts the blame from
        // the failed check. A failed walk or fan-out moves on to the next candidate.
        for (bool again = true; again;) {
            again = false;
            SPATH_WALK_STATE down;
            if (!level.StateFor(candidate, IsWalkTarget(target, candidate), state, down))
                break;
            level.HoldFor(candidate, state);
            level.result = WalkUpstream<Kind>(visitor, target, context, *candidate.source, down);
            if (level.result.Failed() || !RunFanout<Kind>(visitor, context, level, candidate, down, state))
                break;
            SPATH_BLAME blame;
            level.result = level.CheckRoads(candidate, state, blame);
            if (level.result.Succeeded()) {
                // The first success ends the level. When none succeeds, level.result stays as the
                // last attempt left it.
                level.Succeed(state);
                return;
            }
            again = level.Retry(candidate, blame, state);
        }
    }
}

template <class Kind>
RESULT_STATUS WalkUpstream(CSPathVistor& visitor, const typename Kind::Target& target,
                           const SPATH_SUBWALK_CONTEXT& context, const SPATH_NODE& node, const SPATH_WALK_STATE& state)
{
    const std::shared_ptr<CSPathDevice> device = node.GetDevice();
    const SPathSearchEntry entry(device ? device->name : node.name);
    CSPathWalkBounds& bounds = entry.Search().bounds;
    if (!bounds.Admits())
        return kSPathNoRoad;
    // A device already visited means a cycle. Recording it on the path lets a remembered failure
    // hold only while that device is still visited.
    if (device && state.visited->count(device.get()) > 0) {
        bounds.OnPath(device.get());
        return kSPathNoRoad;
    }
    SPATH_WALK_END end;
    // Checked before the signal test, so the sought signal still ends the walk.
    if (ReachesEnd(target, node, end))
        return EndWalk(node, end, state);
    // A signal that is not the sought one, or a node whose device is gone, leads nowhere.
    if (node.sourceType == RT_SIGNAL || !device)
        return kSPathNoRoad;
    SPATH_LEVEL_KEY key = bounds.MakeKey(node, device.get(), state);
    // A remembered failure replays its side effects (clearing the extras, avoiding the dead end)
    // and returns its result without walking again.
    if (const SPATH_LEVEL_FAILURE* known = bounds.Recall(key, state)) {
        if (known->trace.clearedExtras)
            state.extraRoads->clear();
        CSPathWalkLevel::AvoidDeadEnd(node, *device, end, state);
        return known->result;
    }
    // Charged after the recall, so replayed failures cost no budget.
    if (!bounds.Spend())
        return kSPathNoRoad;

    // Levels keep their state on the heap: a walk may nest hundreds of them.
    auto level = std::make_unique<CSPathWalkLevel>(node, device, state, bounds);
    level->Prepare(state);
    TryCandidates<Kind>(visitor, target, context, *level, state, bounds);
    level->Finish();
    const RESULT_STATUS result = level->result;
    // Only failures are remembered; a level that succeeded is walked again each time it is
    // reached.
    if (result.Failed()) {
        CSPathWalkLevel::AvoidDeadEnd(node, *device, end, state);
        bounds.Remember(std::move(key), result, std::move(level->trace));
    }
    return result;
}

} // namespace

RESULT_STATUS CSPathVistor::WalkToLabelBox(const SPathLabelBoxTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                                           const SPATH_NODE& node, const SPATH_WALK_STATE& state)
{
    return WalkUpstream<SPathLabelBoxWalk>(*this, target, context, node, state);
}

RESULT_STATUS CSPathVistor::WalkToDecoder(const SPathDecoderTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                                          const SPATH_NODE& node, const SPATH_WALK_STATE& state)
{
    return WalkUpstream<SPathDecoderWalk>(*this, target, context, node, state);
}

RESULT_STATUS CSPathVistor::WalkToNode(const SPathNodeTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                                       const SPATH_NODE& node, const SPATH_WALK_STATE& state)
{
    return WalkUpstream<SPathNodeWalk>(*this, target, context, node, state);
}

RESULT_STATUS CSPathVistor::WalkToNodeB(const SPathNodeTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                                        const SPATH_NODE& node, const SPATH_WALK_STATE& state)
{
    return WalkUpstream<SPathNodeWalkB>(*this, target, context, node, state);
}

RESULT_STATUS CSPathVistor::WalkToNodeChannel(const SPathSiblingTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                                              const SPATH_NODE& node, const SPATH_WALK_STATE& state)
{
    return WalkUpstream<SPathNodeChannelWalk>(*this, target, context, node, state);
}

RESULT_STATUS CSPathVistor::WalkToNodeChannelB(const SPathSiblingTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                                               const SPATH_NODE& node, const SPATH_WALK_STATE& state)
{
    return WalkUpstream<SPathNodeChannelWalkB>(*this, target, context, node, state);
}

RESULT_STATUS CSPathVistor::WalkToDeviceChannel(const SPathPortTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                                                const SPATH_NODE& node, const SPATH_WALK_STATE& state)
{
    return WalkUpstream<SPathDeviceChannelWalk>(*this, target, context, node, state);
}

RESULT_STATUS CSPathVistor::WalkToSignal(const SPathSignalTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                                         const SPATH_NODE& node, const SPATH_WALK_STATE& state)
{
    return WalkUpstream<SPathSignalWalk>(*this, target, context, node, state);
}

RESULT_STATUS CSPathVistor::WalkToSignalB(const SPathSignalTarget& target, const SPATH_SUBWALK_CONTEXT& context,
                                          const SPATH_NODE& node, const SPATH_WALK_STATE& state)
{
    return WalkUpstream<SPathSignalWalkB>(*this, target, context, node, state);
}
