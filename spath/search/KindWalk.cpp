/*
 * Wraps each walk kind's two search drivers into one callable that a collection can run from any
 * start device, picking per call the driver for every input of that device or the one for the
 * drive's input only. CollectionDrive points a drive at the caller's result and bookkeeping
 * containers. WalkWithOwnSets fills the remaining sets with locals that last for one call, then
 * runs the callable. The callables hold the visitor and the end spec by reference, so both must
 * outlive every call.
 */
#include "spath/search/KindWalk.h"

#include "spath/graph/SPathVistor.h"
#include "spath/search/WalkTargets.h"

namespace {

// The drivers of the walk kinds whose end spec comes first.
template <class Target, RESULT_STATUS (CSPathVistor::*Every)(const Target&, const SPATH_DRIVE&),
          RESULT_STATUS (CSPathVistor::*One)(const Target&, const SPATH_DRIVE&)>
SPATH_KIND_WALK KindWalk(CSPathVistor& visitor, const Target& end)
{
    // Only references are captured, so building the callable copies no target; the atInput flag is
    // read on each call, not fixed when the callable is made.
    return [&visitor, &end](const SPATH_DRIVE& drive, bool atInput) {
        return (visitor.*(atInput ? One : Every))(end, drive);
    };
}

} // namespace

SPATH_KIND_WALK SignalKindWalk(CSPathVistor& visitor, const SPathSignalTarget& end)
{
    // The signal drivers take the drive before the end spec, the reverse of the member-pointer
    // signature KindWalk expects, so they get a lambda of their own.
    return [&visitor, &end](const SPATH_DRIVE& drive, bool atInput) {
        return atInput ? visitor.SeekSignalRoadsAtInput(drive, end) : visitor.SeekSignalRoads(drive, end);
    };
}

SPATH_KIND_WALK NodeKindWalk(CSPathVistor& visitor, const SPathNodeTarget& end)
{
    return KindWalk<SPathNodeTarget, &CSPathVistor::SeekNodeRoads, &CSPathVistor::SeekNodeRoadsAtInput>(visitor, end);
}

SPATH_KIND_WALK LabelBoxKindWalk(CSPathVistor& visitor, const SPathLabelBoxTarget& end)
{
    return KindWalk<SPathLabelBoxTarget, &CSPathVistor::SeekLabelBoxRoads, &CSPathVistor::SeekLabelBoxRoadsAtInput>(
        visitor, end);
}

SPATH_KIND_WALK DecoderKindWalk(CSPathVistor& visitor, const SPathDecoderTarget& end)
{
    return KindWalk<SPathDecoderTarget, &CSPathVistor::SeekDecoderRoads, &CSPathVistor::SeekDecoderRoadsAtInput>(
        visitor, end);
}

SPATH_DRIVE CollectionDrive(const std::shared_ptr<CSPathDevice>& start, SPATH_DEVICE_SET& reachable,
                            SPATH_ROAD_LIST& main, SPATH_ROAD_LIST& extra, SPATH_STEP_LIST& steps,
                            SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough, SPATH_DEVICE_SET& used)
{
    return {.start = start,
            .reachable = &reachable,
            .roads = &main,
            .extraRoads = &extra,
            .steps = &steps,
            .avoided = &avoided,
            .passThrough = &passThrough,
            .used = &used};
}

RESULT_STATUS WalkWithOwnSets(const SPATH_KIND_WALK& walk, SPATH_DRIVE drive, bool atInput)
{
    SPATH_DEVICE_SET visited, classification1, classification2;
    SPATH_PORT_SET refused;
    SPATH_PAIR_CHOICE pairs;
    // A visited set the caller brings is kept, so several walks can share it, as
    // CombineProcessorRoads does across its processor tries.
    if (!drive.visited)
        drive.visited = &visited;
    if (!drive.refused)
        drive.refused = &refused;
    // The pair choice and both classification sets are always replaced, even where the drive
    // already points at some.
    drive.pairChoice = &pairs;
    drive.classification1 = &classification1;
    drive.classification2 = &classification2;
    return walk(drive, atInput);
}
