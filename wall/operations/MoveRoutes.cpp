/*
 * Prepares a move for a route search and turns the roads found into the window's new roads.
 * PrepareMoveWorkingSet picks the search start points. For per-output models these are the first
 * distributor or model-checked processor hop of each road, with the hops before it recorded as a
 * head. Otherwise they are the window's sources or first hops, and roads whose display stays are
 * kept. RebuildMoveRoads joins each found road behind the heads of its start point, adds the kept
 * roads, and orders everything by the window's original source order.
 */
#include "wall/operations/MoveRoutes.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/walls/MultiWall.h"
#include "wall/windows/DistributorSplit.h"

#include <algorithm>
#include <optional>

namespace {

void AddPointOnce(std::list<SOURCE_POINT>& points, const SOURCE_POINT& point)
{
    // The linear search keeps points unique while preserving first-seen order.
    if (std::find(points.begin(), points.end(), point) == points.end())
        points.push_back(point);
}

bool HasDistributorHop(const SPATH_ROAD& road)
{
    return std::any_of(road.routing.begin(), road.routing.end(),
                       [](const SPATH_ROUTING& hop) { return hop.type == RT_BHPROCDISTRIBUTOR; });
}

void RestoreDisplayKeys(MOVE_ZOLT_WINDOW_SCOPED& workingSet, const std::set<std::string>& keys)
{
    workingSet.displayKeys = keys;
    workingSet.keptRoads.clear();
}

// The search starts at the first distributor, or processor of a model built per output; the hops before it are
// put back in front of the roads found.
void PreparePerOutputMove(CMultiWall& multiWall, MOVE_ZOLT_WINDOW_SCOPED& workingSet, const INNER_ZOLT_WINDOW& window)
{
    // Distributor mode is decided by the first road alone and then applies to every road.
    const bool distributorMode = !window.spathroad.empty() && HasDistributorHop(window.spathroad.front());
    for (const SPATH_ROAD& road : window.spathroad) {
        // sourceOrder lists each distinct source once, in road order, for RebuildMoveRoads to
        // order by.
        if (std::none_of(workingSet.sourceOrder.begin(), workingSet.sourceOrder.end(),
                         [&](const SPATH_ENDPOINT& source) { return SameSource(source, road.src); }))
            workingSet.sourceOrder.push_back(road.src);

        std::optional<SOURCE_POINT> point;
        std::list<SPATH_ROUTING> recorded;
        // Only hops before the start point are recorded; the start hop itself is not, since the
        // search begins at its input.
        for (const SPATH_ROUTING& hop : road.routing) {
            if (hop.type == RT_BHPROCDISTRIBUTOR || (hop.type == RT_PROCESSOR && multiWall.CheckProcessorModel(hop.oid))) {
                point = SOURCE_POINT{hop.oid, hop.inport, true, hop.type};
                break;
            }
            recorded.push_back(hop);
        }

        // In distributor mode no road is kept. Otherwise a road whose display is among displayKeys
        // is kept, and its key is removed so that display is not searched for.
        if (distributorMode)
            workingSet.processorRouteEntries.push_back(ProcessorTailView(road));
        else if (workingSet.displayKeys.erase(road.dest.oid))
            workingSet.keptRoads.push_back(&road);

        // With no start hop, a typed destination becomes the start point; a road with neither is
        // skipped.
        if (!point && road.dest.type != 0)
            point = SOURCE_POINT{road.dest.oid, road.dest.channel, true, road.dest.type};
        if (!point)
            continue;
        // Roads can share a start point: each source keeps its own head under it, and the point is
        // listed only once. A later road from the same source and point replaces the earlier head.
        const auto [heads, isNew] = workingSet.sourcePointMap.try_emplace(*point);
        heads->second[road.src] = MOVE_ROAD_HEAD{road.src, std::move(recorded)};
        if (isNew)
            workingSet.sourcePoints.push_back(*point);
    }
}

// The search starts at the window's sources; roads stay only when every road keeps its display device.
void PrepareInPlaceMove(MOVE_ZOLT_WINDOW_SCOPED& workingSet, const INNER_ZOLT_WINDOW& window)
{
    workingSet.sourcePointMap.clear();
    const std::set<std::string> keys = workingSet.displayKeys;
    bool missed = false;
    // Keeping roads is all or nothing. Example: with keys {A,B,C} and roads to A and B, both are
    // kept and {C} remains, so the keys are restored and the kept roads cleared. With keys {A,B},
    // both roads are kept, the keys empty, and the route does not change.
    for (const SPATH_ROAD& road : window.spathroad) {
        if (road.src.type != 0)
            AddPointOnce(workingSet.sourcePoints, SOURCE_POINT{road.src.oid, road.src.channel, false, road.src.type});
        // Source points are still collected after a miss.
        if (missed)
            continue;
        if (workingSet.displayKeys.erase(road.dest.oid)) {
            workingSet.keptRoads.push_back(&road);
        } else {
            RestoreDisplayKeys(workingSet, keys);
            missed = true;
        }
    }
    if (!missed && !workingSet.displayKeys.empty())
        RestoreDisplayKeys(workingSet, keys);

    // Without typed sources, each road's first hop serves: its input if set, else its output as a
    // non-input point.
    if (workingSet.sourcePoints.empty()) {
        for (const SPATH_ROAD& road : window.spathroad) {
            if (road.routing.empty())
                continue;
            const SPATH_ROUTING& first = road.routing.front();
            if (first.inport != -1)
                AddPointOnce(workingSet.sourcePoints, SOURCE_POINT{first.oid, first.inport, true, first.type});
            else if (first.outport != -1)
                AddPointOnce(workingSet.sourcePoints, SOURCE_POINT{first.oid, first.outport, false, first.type});
        }
    }
    // A window without flagA never keeps roads.
    if (!window.flagA)
        RestoreDisplayKeys(workingSet, keys);
}

// A found road behind the head of an old road: the old source and recorded hops, then the found hops.
SPATH_ROAD JoinHead(const MOVE_ROAD_HEAD& head, const SPATH_ROAD& found)
{
    // Example: a head with source S and hops [h1,h2] and a found road [f1,f2] give S with
    // [h1,h2,f1,f2]. f1's inportoutput is taken from h2's outportoutput, or from S's channeloutput
    // when there are no hops.
    SPATH_ROAD joined = found;
    joined.src = head.source;
    if (!joined.routing.empty())
        joined.routing.front().inportoutput = head.hops.empty() ? head.source.channeloutput : head.hops.back().outportoutput;
    joined.routing.insert(joined.routing.begin(), head.hops.begin(), head.hops.end());
    return joined;
}

// The source point a found road starts at: its first hop's input, else its source channel.
std::optional<SOURCE_POINT> StartOf(const SPATH_ROAD& road)
{
    // Only the identifier and channel of the point are filled here.
    if (!road.routing.empty())
        return SOURCE_POINT{road.routing.front().oid, road.routing.front().inport};
    if (road.src.type != 0)
        return SOURCE_POINT{road.src.oid, road.src.channel};
    return std::nullopt;
}

} // namespace

RESULT_STATUS PrepareMoveWorkingSet(CMultiWall& multiWall, MOVE_ZOLT_WINDOW_SCOPED& workingSet, WINDOW_PTR& window,
                                    bool perOutput)
{
    workingSet.sourcePoints.clear();
    if (perOutput) {
        // Per-output preparation requires flagA on the window.
        if (!window->flagA)
            return RESULT_STATUS(MODULE_SERVER, 0x3012);
        PreparePerOutputMove(multiWall, workingSet, *window);
    } else {
        PrepareInPlaceMove(workingSet, *window);
    }
    // With no start point there is nothing to search from, and the window stays with the caller.
    if (workingSet.sourcePoints.empty())
        return RESULT_STATUS(MODULE_SERVER, 0x3003);
    // The check avoids moving the pointer onto itself when the move's own window is passed in.
    if (&window != &workingSet.window)
        workingSet.window = std::move(window);
    return RESULT_STATUS(MODULE_SERVER, 0);
}

void RebuildMoveRoads(MOVE_ZOLT_WINDOW_SCOPED& workingSet, std::list<SPATH_ROAD>& roads)
{
    std::map<SPATH_ENDPOINT, std::list<SPATH_ROAD>, ENDPOINT_LESS> groups;
    // With no mapped start points, as after PrepareInPlaceMove, found roads are not grouped. The
    // result then holds only kept roads.
    if (!workingSet.sourcePointMap.empty()) {
        for (const SPATH_ROAD& road : roads) {
            const std::optional<SOURCE_POINT> start = StartOf(road);
            const auto heads = start ? workingSet.sourcePointMap.find(*start) : workingSet.sourcePointMap.end();
            // A found road whose start matches no point is grouped under its own source.
            if (heads == workingSet.sourcePointMap.end()) {
                groups[road.src].push_back(road);
                continue;
            }
            // One found road is copied behind every head that shares its start point, so it can
            // yield several roads.
            for (const auto& [source, head] : heads->second)
                groups[head.source].push_back(JoinHead(head, road));
        }
    }
    for (const SPATH_ROAD* kept : workingSet.keptRoads)
        groups[kept->src].push_back(*kept);

    std::list<SPATH_ROAD> rebuilt;
    // Groups come out in the window's source order, and groups for other sources follow in map
    // order.
    for (const SPATH_ENDPOINT& source : workingSet.sourceOrder) {
        const auto group = groups.find(source);
        if (group != groups.end()) {
            rebuilt.splice(rebuilt.end(), group->second);
            groups.erase(group);
        }
    }
    for (auto& [source, group] : groups)
        rebuilt.splice(rebuilt.end(), group);
    // An empty result leaves the roads as they were given.
    if (!rebuilt.empty())
        roads = std::move(rebuilt);
}
