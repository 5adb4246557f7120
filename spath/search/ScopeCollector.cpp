/*
 * Collects the roads from a search's start into every device of a window's scope. The scope's
 * names are sorted into cube parts, processor candidates and other devices, recording each class's
 * name keys. The classes are walked in that order, each with a fresh used set, while sharing the
 * road list, steps, avoided and pass-through sets. Other devices are walked one candidate at a
 * time by WalkEachCandidate, which hands each walk's main roads to a take callback and appends the
 * further roads at the end.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/SPathVistor.h"
#include "spath/search/Collectors.h"
#include "spath/search/SPathSearch.h"
#include "spath/search/WalkLevel.h"

namespace {

bool IsCubePart(int type)
{
    return type == RT_UNITLOOP || type == RT_UNITINTERFACE || type == RT_UNITWND;
}

bool IsProcessorCandidate(int type)
{
    return type == RT_PROCESSOR || type == RT_BHPROCDISPLAY;
}

} // namespace

void CSPathVistor::ClassifyScopeDevices(const SPATH_SCOPE_SET& scope, SPATH_DEVICE_HANDLES& cubes,
                                        SPATH_DEVICE_HANDLES& processors, SPATH_DEVICE_HANDLES& others,
                                        SPATH_KEY_SET& cubeUnits, SPATH_KEY_SET& processorUnits) const
{
    for (const std::string& name : scope) {
        const std::shared_ptr<CSPathDevice> device = FindDevice(name);
        // A single name missing from the graph empties all three device lists, so no class is
        // walked and the collection answers kSPathNoDisplayDevice; the unit key sets keep what was
        // added.
        if (!device) {
            cubes.clear();
            processors.clear();
            others.clear();
            return;
        }
        if (IsCubePart(device->type)) {
            cubeUnits.emplace(device->nameKey);
            cubes.insert(device);
        } else if (IsProcessorCandidate(device->type)) {
            processorUnits.emplace(device->nameKey);
            processors.insert(device);
        } else {
            others.insert(device);
        }
    }
}

RESULT_STATUS CollectScopeRoads(CSPathVistor& visitor, const SPATH_KIND_WALK& walk, SPATH_ROAD_LIST& roads,
                                const SPATH_SCOPE_SET& scope, SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                SPATH_PORT_SET& refused, SPATH_STEP_LIST& steps)
{
    // One search for the whole window: the store is asked about each signal once.
    const SPathSearchEntry search;
    SPATH_DEVICE_HANDLES cubes, processors, others;
    SPATH_KEY_SET cubeUnits, processorUnits;
    visitor.ClassifyScopeDevices(scope, cubes, processors, others, cubeUnits, processorUnits);
    // Each class is walked with a used-device set of its own; the first failure ends the collection.
    RESULT_STATUS status = kSPathNoDisplayDevice;
    bool failed = false;
    const auto collect = [&](const SPATH_DEVICE_HANDLES& devices, auto&& collector) {
        // After a failure the later classes are skipped and the roads gathered so far are cleared.
        if (devices.empty() || failed)
            return;
        SPATH_DEVICE_SET used;
        status = collector(used);
        failed = status.Failed();
        if (failed)
            roads.clear();
    };
    collect(cubes, [&](SPATH_DEVICE_SET& used) {
        return CollectCubeRoads(visitor, walk, cubes, cubeUnits, roads, steps, avoided, passThrough, used);
    });
    collect(processors, [&](SPATH_DEVICE_SET& used) {
        return CollectProcessorRoads(visitor, walk, processorUnits, processors, roads, steps, avoided, passThrough,
                                     refused, used);
    });
    collect(others, [&](SPATH_DEVICE_SET& used) {
        // The reachable set starts empty, so the first candidate's walk runs with preferDirect
        // false.
        SPATH_DEVICE_SET reachable;
        return CollectOtherRoads(walk, others, roads, steps, avoided, passThrough, used, reachable);
    });
    return status;
}

RESULT_STATUS WalkEachCandidate(const SPATH_KIND_WALK& walk, const SPATH_DEVICE_HANDLES& candidates,
                                SPATH_DEVICE_SET& reachable, SPATH_ROAD_LIST& roads, SPATH_ROAD_LIST& extra,
                                SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                SPATH_DEVICE_SET& used, const SPATH_TAKE_ROADS& take)
{
    SPATH_ROAD_LIST main;
    RESULT_STATUS status = kSPathNoRoad;
    for (const std::shared_ptr<CSPathDevice>& candidate : candidates) {
        // Every candidate's drive shares main, extra and the sets, so later walks see what earlier
        // ones reached, avoided and used.
        SPATH_DRIVE drive = CollectionDrive(candidate, reachable, main, extra, steps, avoided, passThrough, used);
        drive.preferDirect = !reachable.empty();
        status = WalkWithOwnSets(walk, drive, false);
        // take runs only after a successful walk and may itself fail, which also ends the loop.
        if (status.Succeeded())
            status = take(candidate, main);
        // The first failure clears roads and returns at once, without appending extra.
        if (status.Failed()) {
            roads.clear();
            return status;
        }
    }
    // Further roads reach roads only after every candidate succeeded; with no candidates the
    // answer is kSPathNoRoad.
    roads.splice(roads.end(), extra);
    return status;
}

RESULT_STATUS CollectOtherRoads(const SPATH_KIND_WALK& walk, const SPATH_DEVICE_HANDLES& candidates,
                                SPATH_ROAD_LIST& roads, SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                SPATH_PORT_SET& passThrough, SPATH_DEVICE_SET& used, SPATH_DEVICE_SET& reachable)
{
    // Each walk's main roads join its further roads; the roads of earlier classes stay as they are, since a walk
    // completes the dest of every road in its list.
    SPATH_ROAD_LIST gathered;
    return WalkEachCandidate(walk, candidates, reachable, roads, gathered, steps, avoided, passThrough, used,
                             [&](const std::shared_ptr<CSPathDevice>&, SPATH_ROAD_LIST& main) {
                                 // The splice empties main, so the next candidate's walk starts
                                 // with no main roads; here extra and gathered are the same list.
                                 gathered.splice(gathered.end(), main);
                                 return kSPathFound;
                             });
}
