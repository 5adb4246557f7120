/*
 * Collects the roads that lead into a window's targets, given either as a target map or as a set
 * of start keys. Both public overloads pass their targets to one template, which turns each target
 * into a device key and an input channel, finds the device and walks from that input. Roads are
 * appended to the caller's list in target order. A missing device or a failed walk clears the list
 * and returns at once.
 */
#include "spath/graph/SPathVistor.h"
#include "spath/search/Collectors.h"
#include "spath/search/SPathSearch.h"
#include "spath/search/WalkLevel.h"

namespace {

// Reduces a target map entry to its device name and input channel, so the template reads both
// target forms the same way.
std::pair<std::string_view, int> TargetInput(const SPATH_TARGET_MAP::value_type& target)
{
    return {target.first, target.second};
}

std::pair<std::string_view, int> TargetInput(const SPATH_START_KEY& target)
{
    return {target.name, target.channel};
}

template <class Targets>
RESULT_STATUS CollectAtInputs(CSPathVistor& visitor, const SPATH_KIND_WALK& walk, const Targets& targets,
                              SPATH_ROAD_LIST& roads, SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                              SPATH_PORT_SET& refused, SPATH_STEP_LIST& steps)
{
    // One search for the whole window: the store is asked about each signal once.
    const SPathSearchEntry search;
    // These are declared outside the loop, so whatever one target's walk records in them is still
    // there when the next target is walked.
    SPATH_DEVICE_SET reachable, used, visited;
    SPATH_ROAD_LIST main, extra;
    // With no targets the loop never runs, and the call returns kSPathNoDisplayDevice.
    RESULT_STATUS status = kSPathNoDisplayDevice;
    for (const auto& target : targets) {
        const auto [key, channel] = TargetInput(target);
        const std::shared_ptr<CSPathDevice> device = visitor.FindDeviceByKey(key);
        if (!device) {
            roads.clear();
            return kSPathNoDisplayDevice;
        }
        SPATH_DRIVE drive = CollectionDrive(device, reachable, main, extra, steps, avoided, passThrough, used);
        drive.input = channel;
        drive.visited = &visited;
        drive.refused = &refused;
        status = WalkWithOwnSets(walk, drive, true);
        if (status.Failed()) {
            // The failing device and input are marked refused for the caller, and the roads of
            // earlier targets are dropped.
            refused.insert({device.get(), channel});
            roads.clear();
            return status;
        }
        // splice moves the nodes, which leaves main and extra empty for the next target's walk.
        roads.splice(roads.end(), main);
        roads.splice(roads.end(), extra);
    }
    return status;
}

} // namespace

RESULT_STATUS CollectTargetRoads(CSPathVistor& visitor, const SPATH_KIND_WALK& walk, const SPATH_TARGET_MAP& targets,
                                 SPATH_ROAD_LIST& roads, SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                 SPATH_PORT_SET& refused, SPATH_STEP_LIST& steps)
{
    return CollectAtInputs(visitor, walk, targets, roads, avoided, passThrough, refused, steps);
}

RESULT_STATUS CollectTargetRoads(CSPathVistor& visitor, const SPATH_KIND_WALK& walk, const SPATH_START_KEY_SET& targets,
                                 SPATH_ROAD_LIST& roads, SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                 SPATH_PORT_SET& refused, SPATH_STEP_LIST& steps)
{
    return CollectAtInputs(visitor, walk, targets, roads, avoided, passThrough, refused, steps);
}
