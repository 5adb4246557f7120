#pragma once

#include "spath/graph/SPathVistor.h"
#include "spath/search/WalkTargets.h"

class CSPathDevice;

// What the end test of a walk found: the device it names, and the input a multi-stream device may take.
struct SPATH_WALK_END {
    CSPathDevice* named = nullptr;
    int input = -1;
    int signalType = 0;
};

inline bool ReachesEnd(const SPathLabelBoxTarget& target, const SPATH_NODE& node, SPATH_WALK_END&)
{
    return target.IsReached(node);
}

inline bool ReachesEnd(const SPathDecoderTarget& target, const SPATH_NODE& node, SPATH_WALK_END& end)
{
    return target.IsReached(node, end.input, end.signalType);
}

template <class Target>
bool ReachesEnd(const Target& target, const SPATH_NODE& node, SPATH_WALK_END& end)
{
    return target.IsReached(node, end.named);
}

// A Node walk reaches its target, a probed input, even through a (device, input) pair that the search refuses:
// a search from a device's input refuses that pair to every other walk.
inline bool IsWalkTarget(const SPathNodeTarget& target, const SPATH_CANDIDATE& candidate)
{
    CSPathDevice* named = nullptr;
    return target.IsReached(*candidate.source, named);
}

template <class Target>
bool IsWalkTarget(const Target&, const SPATH_CANDIDATE&)
{
    return false;
}

// The walks differ only in their end test and in the fan-out sub-walk they run: the one of walk drivers, or
// the one of walks started at a node. Walk is the visitor's member that runs the walk.
template <class TargetType, bool StartedAtNode,
          RESULT_STATUS (CSPathVistor::*Walk)(const TargetType&, const SPATH_SUBWALK_CONTEXT&, const SPATH_NODE&,
                                              const SPATH_WALK_STATE&)>
struct SPathWalkKind {
    using Target = TargetType;
    static constexpr bool kStartedAtNode = StartedAtNode;
    static constexpr auto kWalk = Walk;
};

using SPathLabelBoxWalk = SPathWalkKind<SPathLabelBoxTarget, false, &CSPathVistor::WalkToLabelBox>;
using SPathDecoderWalk = SPathWalkKind<SPathDecoderTarget, false, &CSPathVistor::WalkToDecoder>;
using SPathNodeWalk = SPathWalkKind<SPathNodeTarget, false, &CSPathVistor::WalkToNode>;
using SPathNodeWalkB = SPathWalkKind<SPathNodeTarget, true, &CSPathVistor::WalkToNodeB>;
using SPathNodeChannelWalk = SPathWalkKind<SPathSiblingTarget, false, &CSPathVistor::WalkToNodeChannel>;
using SPathNodeChannelWalkB = SPathWalkKind<SPathSiblingTarget, true, &CSPathVistor::WalkToNodeChannelB>;
using SPathDeviceChannelWalk = SPathWalkKind<SPathPortTarget, false, &CSPathVistor::WalkToDeviceChannel>;
using SPathSignalWalk = SPathWalkKind<SPathSignalTarget, false, &CSPathVistor::WalkToSignal>;
using SPathSignalWalkB = SPathWalkKind<SPathSignalTarget, true, &CSPathVistor::WalkToSignalB>;
