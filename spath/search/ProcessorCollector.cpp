/*
 * Collects roads that run through processors. First it gathers the devices reachable from the
 * processors toward the units. Then processors are tried one at a time until one walk succeeds.
 * While processors remain after that, each road found is extended from the processor input where
 * it enters, along further roads, into joined roads. When combining fails and a located entry asks
 * for it, CollectOtherRoads is tried instead, starting with no avoided devices.
 */
#include "spath/graph/SPathVistor.h"
#include "spath/search/Collectors.h"
#include "spath/search/WalkLevel.h"

namespace {

// A road from H's source through H's hops up to the processor entry and on along a further road to its dest; the
// further road's first hop takes the signal type that entered the processor.
SPATH_ROAD JoinAtEntry(const SPATH_ROAD& head, std::list<SPATH_ROUTING>::const_iterator entryHop,
                       const SPATH_ROAD& further, int entrySignalType)
{
    SPATH_ROAD joined;
    joined.src = head.src;
    joined.dest = further.dest;
    joined.routing = further.routing;
    // An empty further routing has no first hop to retype.
    if (!joined.routing.empty())
        joined.routing.front().inportoutput = entrySignalType;
    // Hops from entryHop onward are replaced by the further road's. With head hops A, B, C, entry
    // at C, and further hops X, Y, the result is A, B, X, Y, where X carries the entry signal
    // type.
    joined.routing.insert(joined.routing.begin(), head.routing.begin(), entryHop);
    return joined;
}

} // namespace

RESULT_STATUS CollectProcessorRoads(CSPathVistor& visitor, const SPATH_KIND_WALK& walk, const SPATH_KEY_SET& units,
                                    const SPATH_DEVICE_HANDLES& processors, SPATH_ROAD_LIST& roads,
                                    SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                    SPATH_PORT_SET& refused, SPATH_DEVICE_SET& used)
{
    SPATH_DEVICE_SET seen, reachable;
    // The seen and reachable sets build up across all the processors.
    for (const std::shared_ptr<CSPathDevice>& processor : processors)
        processor->CollectReachable(units, seen, reachable);
    bool fallback = false;
    RESULT_STATUS status = CombineProcessorRoads(visitor, walk, reachable, steps, roads, avoided, passThrough, refused,
                                                 used, fallback, processors);
    if (status.Failed()) {
        // Devices the failed tries avoided are dropped, so the fallback does not inherit them.
        avoided.clear();
        if (fallback)
            status = CollectOtherRoads(walk, processors, roads, steps, avoided, passThrough, used, reachable);
    }
    return status;
}

RESULT_STATUS CombineProcessorRoads(CSPathVistor& visitor, const SPATH_KIND_WALK& walk, SPATH_DEVICE_SET& reachable,
                                    SPATH_STEP_LIST& steps, SPATH_ROAD_LIST& roads, SPATH_DEVICE_SET& avoided,
                                    SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused, SPATH_DEVICE_SET& used,
                                    bool& fallback, SPATH_DEVICE_HANDLES remaining)
{
    SPATH_ROAD_LIST joined, extra;
    SPATH_DEVICE_SET visited;
    RESULT_STATUS status = kSPathNoRoad;
    // The remaining list is a copy taken by value, so the erase never touches the caller's list.
    // Breaking right after the erase means the erased iterator is never advanced.
    for (auto processor = remaining.begin(); processor != remaining.end(); ++processor) {
        SPATH_DRIVE drive = CollectionDrive(*processor, reachable, joined, extra, steps, avoided, passThrough, used);
        drive.visited = &visited;
        drive.refused = &refused;
        // Because visited and refused are already set, WalkWithOwnSets keeps them, so every
        // processor try shares them.
        status = WalkWithOwnSets(walk, drive, false);
        if (status.Succeeded()) {
            remaining.erase(processor);
            break;
        }
        // A failed try leaves no roads behind for the next processor.
        joined.clear();
        extra.clear();
    }
    // This is reached when every processor failed, or when the successful one found no roads.
    if (joined.empty())
        return kSPathNoRoad;
    joined.splice(joined.end(), extra);
    bool ownFallback = false;
    // One processor was enough, so its roads are final, and fallback is reported false.
    if (remaining.empty()) {
        // Appended, not put in place of what the list holds: roads of the cube parts may be there already.
        roads.splice(roads.end(), joined);
        fallback = ownFallback;
        return status;
    }
    std::shared_ptr<CSPathDevice> entry;
    int entryChannel = -1;
    int entrySignalType = 0;
    for (const SPATH_ROAD& head : joined) {
        // Each head searches onward with no avoided devices left over from the last head.
        avoided.clear();
        std::list<SPATH_ROUTING>::const_iterator entryHop;
        LocateRoadProcessorInput(ownFallback, visitor, head, entry, entryChannel, entrySignalType, entryHop);
        SPATH_ROAD_LIST further;
        status = visitor.CollectFurtherProcessorRoads(further, avoided, entry, entryChannel, remaining, reachable,
                                                      steps, used);
        if (status.Failed()) {
            // The first failure empties the whole output list, including roads added for earlier
            // heads.
            roads.clear();
            break;
        }
        // The head road is kept as it is, and each further road adds one joined road after it.
        roads.push_back(head);
        for (const SPATH_ROAD& road : further)
            roads.push_back(JoinAtEntry(head, entryHop, road, entrySignalType));
    }
    fallback = ownFallback;
    return status;
}
