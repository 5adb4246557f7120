/*
 * Runs the walk driver directly for two visitor searches. Cube interface roads asks for a set
 * number of roads to one device output and keeps all of them or none. Probe node roads walks to a
 * probe's source and clears the sources of the roads it finds. Both build their drive with
 * CollectionDrive and walk with the drive's own sets.
 */
#include "spath/graph/SPathVistor.h"
#include "spath/search/KindWalk.h"
#include "spath/search/SecondPass.h"
#include "spath/search/WalkLevel.h"
#include "spath/search/WalkTargets.h"

namespace {

// Walks from the start device to the device's output until `count` roads are found, each entering the start
// device through an input of its own; then their holds go to the steps. Otherwise nothing is left.
bool SeekAllOrNothing(CSPathVistor& visitor, CSPathDevice& device, int output, int count,
                      const std::shared_ptr<CSPathDevice>& start, SPATH_ROAD_LIST& roads, const std::set<int>& skipped,
                      SPATH_STEP_LIST& steps)
{
    // Every walk ends at the given device output; the lambda ignores its second argument.
    const SPATH_KIND_WALK walk = [&](const SPATH_DRIVE& drive, bool) {
        return visitor.SeekDeviceChannelRoads(drive, {&device, output});
    };
    // What one walk learns steers the next; only the path starts afresh.
    SPATH_DEVICE_SET reachable, avoided, used, visited;
    SPATH_PORT_SET passThrough;
    SPATH_ROAD_LIST found, extra;
    SPATH_STEP_LIST walkSteps, held;
    // CollectionDrive ties found and walkSteps to the drive, so each successful walk fills them
    // and the loop moves them out.
    SPATH_DRIVE drive = CollectionDrive(start, reachable, found, extra, walkSteps, avoided, passThrough, used);
    drive.visited = &visited;
    drive.skipped = &skipped;
    // With count 3, if the second walk fails, count stops at 2. The whole roads list is then
    // cleared, including roads it held before the call, and the held steps are dropped.
    for (; count > 0 && WalkWithOwnSets(walk, drive, false).Succeeded(); --count) {
        held.splice(held.end(), walkSteps);
        roads.splice(roads.end(), found);
        visited.clear();
    }
    if (count > 0) {
        roads.clear();
        return false;
    }
    steps.splice(steps.end(), held);
    return true;
}

} // namespace

RESULT_STATUS CSPathVistor::SeekCubeInterfaceRoads(const std::string& name, int output, int count,
                                                   const std::shared_ptr<CSPathDevice>& start, SPATH_ROAD_LIST& roads,
                                                   SPATH_STEP_LIST& steps, const std::set<int>& skipped)
{
    // A count of 0 looks up no device and reports kSPathFound. A negative count looks up nothing
    // and reports kSPathNoRoad.
    const std::shared_ptr<CSPathDevice> device = count > 0 ? FindDevice(name) : nullptr;
    if (device && SeekAllOrNothing(*this, *device, output, count, start, roads, skipped, steps))
        count = 0;
    return count == 0 ? kSPathFound : kSPathNoRoad;
}

RESULT_STATUS CSPathVistor::SeekRoadsToProbeNode(const SPATH_CANDIDATE& probe,
                                                 const std::shared_ptr<CSPathDevice>& start, bool preferDirect,
                                                 SPATH_DEVICE_SET& reachable, SPATH_ROAD_LIST& roads,
                                                 SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                                 SPATH_DEVICE_SET& used)
{
    const SPathNodeTarget target{probe.source};
    SPATH_ROAD_LIST extra;
    SPATH_PORT_SET passThrough;
    SPATH_DRIVE drive = CollectionDrive(start, reachable, roads, extra, steps, avoided, passThrough, used);
    drive.preferDirect = preferDirect;
    // preferDirect is the only setting added beyond CollectionDrive, and passThrough is a local
    // set.
    const RESULT_STATUS status = WalkWithOwnSets(NodeKindWalk(*this, target), drive, false);
    if (status.Succeeded()) {
        // Only on success are the sources cleared and the extra roads, likewise given an empty
        // source, appended after the main ones. extra is local, so on failure it is dropped.
        ClearRoadSources(roads);
        for (SPATH_ROAD& road : extra) {
            road.src = SPATH_ENDPOINT();
            roads.push_back(std::move(road));
        }
    }
    return status;
}
