#include "spath/graph/SPathVistor.h"
#include "spath/graph/SignalTypes.h"
#include "spath/search/SPathSearch.h"
#include "spath/search/WalkLevel.h"

#include <functional>

namespace {

// The driver that seeks one extra road, from the containers it is given.
using SPATH_EXTRA_WALK = std::function<RESULT_STATUS(const SPathSiblingTarget&, const SPATH_DRIVE&)>;

// Seeks an extra road from the start device to each further output of the node's device that the input also
// feeds, until `count` are found; then those outputs stay held for the input and every hold goes to the level.
// The drive holds what the twins give their extra walks; roads, steps and the path are the sub-walk's own.
RESULT_STATUS SeekExtraRoads(const SPATH_NODE& node, int input, int count, const SPATH_WALK_STATE& level,
                             SPATH_DRIVE drive, const SPATH_EXTRA_WALK& walk, std::set<int>* usedInputs)
{
    const SPathSearchEntry entry;
    CSPathWalkBounds& bounds = entry.Search().bounds;
    const std::shared_ptr<CSPathDevice> sibling = node.GetDevice();
    SPATH_OUTPUT_LIST choices;
    sibling->ListOutputsForInput(input, choices, node.channel);
    SPATH_ROAD_LIST roads;
    SPATH_STEP_LIST steps, held;
    SPATH_DEVICE_SET visited;
    drive.preferDirect = level.preferDirect;
    drive.reachable = level.reachable;
    drive.roads = &roads;
    drive.steps = &steps;
    drive.avoided = level.avoided;
    drive.passThrough = level.passThrough;
    drive.used = level.used;
    drive.visited = &visited;
    for (auto choice = choices.begin(); count > 0 && choice != choices.end(); ++choice) {
        visited.clear();
        if (walk({&node, &*choice}, drive).Failed()) {
            DropSteps(steps, bounds);
            roads.clear();
            continue;
        }
        --count;
        held.splice(held.end(), steps);
        held.push_back(std::make_unique<SPATH_STEP>(sibling, choice->first, choice->second));
        held.back()->Reserve(input);
        for (const SPATH_ROAD& road : roads) {
            if (usedInputs)
                usedInputs->insert(road.dest.channel);
            level.roads->push_back(road);
        }
        roads.clear();
    }
    if (count > 0) {
        level.roads->clear();
        DropSteps(held, bounds);
        return kSPathNoRoad;
    }
    level.steps->splice(level.steps->end(), held);
    return kSPathFound;
}

} // namespace

RESULT_STATUS CSPathVistor::SeekFanoutRoads(const SPATH_SUBWALK_CONTEXT& context, const SPATH_NODE& node, int input,
                                            int count, const SPATH_WALK_STATE& level)
{
    // Each extra road enters the start device through an input of its own; an IP-video input may be shared.
    std::set<int> usedInputs;
    if (context.candidate->signalType != ST_IPVIDEO)
        usedInputs.insert(context.candidate->input);
    SPATH_PORT_SET refused;
    bool subWalk = true;
    const SPATH_DRIVE drive{.start = context.start,
                            .extraRoads = level.roads,
                            .skipped = &usedInputs,
                            .refused = &refused,
                            .pairChoice = level.pairChoice,
                            .classification1 = level.streamers,
                            .classification2 = level.others,
                            .subWalk = &subWalk};
    const auto walk = [this](const SPathSiblingTarget& target, const SPATH_DRIVE& extra) {
        return SeekNodeChannelRoads(extra, target);
    };
    return SeekExtraRoads(node, input, count, level, drive, walk, &usedInputs);
}

RESULT_STATUS CSPathVistor::SeekFanoutRoadsB(const SPATH_SUBWALK_CONTEXT& context, const SPATH_NODE& node,
                                             int input, int count, const SPATH_WALK_STATE& level)
{
    // Every extra road starts at the start output again.
    SPATH_PORT_SET refused;
    SPATH_PAIR_CHOICE pairs;
    const SPATH_DRIVE drive{
        .start = context.start, .input = context.startChannel, .refused = &refused, .pairChoice = &pairs};
    const auto walk = [this](const SPathSiblingTarget& target, const SPATH_DRIVE& extra) {
        SPATH_DEVICE_SET streamers, others;
        SPATH_DRIVE own = extra;
        own.streamers = &streamers;
        own.others = &others;
        return SeekNodeChannelRoadsB(own, target);
    };
    return SeekExtraRoads(node, input, count, level, drive, walk, nullptr);
}
