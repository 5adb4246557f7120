/*
 * Finds the working sets whose windows would clash with given roads and moves them to a target
 * list, and maps roads to cube positions. TakeMatching is the shared loop: it tests each set's
 * roads with a predicate and moves matches to the end of the target, leaving the rest in their
 * order. Equal destinations and conflicting hops are the two predicates. Because a set moved by
 * one test leaves the list, it is not examined again.
 */
#include "wall/windows/RoadMatching.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/walls/CubeInputs.h"

#include <algorithm>
#include <cstdint>

namespace {

// Moves each working set whose window has a road that matches; true when one moved.
template <class RoadMatch>
bool TakeMatching(WORKING_SET_LIST& workingSets, WORKING_SET_LIST& target, RoadMatch match)
{
    bool moved = false;
    for (auto it = workingSets.begin(); it != workingSets.end();) {
        // Each working set must hold a window, since it is dereferenced here.
        const std::list<SPATH_ROAD>& roads = (*it)->window->spathroad;
        if (std::any_of(roads.begin(), roads.end(), match)) {
            target.push_back(std::move(*it));
            // The moved-from pointer is erased and the loop continues from erase's return, so no
            // set is skipped.
            it = workingSets.erase(it);
            moved = true;
        } else {
            ++it;
        }
    }
    return moved;
}

bool HopsConflict(const SPATH_ROUTING& a, const SPATH_ROUTING& b)
{
    // Identical hops do not conflict. For example, output 3 fed from input 1 against output 3 fed
    // from input 2 conflicts, while output 3 from input 1 on both does not.
    return a.oid == b.oid && a.outport == b.outport && a.inport != b.inport;
}

CUBE_POSITION CubeOf(int channel)
{
    return CubePositionOfInput(static_cast<uint32_t>(channel));
}

} // namespace

bool TakeWindowsUsingDestination(const SPATH_ROAD& road, WORKING_SET_LIST& workingSets, WORKING_SET_LIST& target)
{
    return TakeMatching(workingSets, target, [&](const SPATH_ROAD& own) {
        // Oid and channel are compared exactly and case-sensitively, unlike the case-blind match
        // in the signal-type lookup.
        return own.dest.oid == road.dest.oid && own.dest.channel == road.dest.channel;
    });
}

bool TakeWindowsWithChannelConflict(const std::list<SPATH_ROUTING>& hops, WORKING_SET_LIST& workingSets,
                                    WORKING_SET_LIST& target)
{
    return TakeMatching(workingSets, target, [&](const SPATH_ROAD& own) {
        return std::any_of(own.routing.begin(), own.routing.end(), [&](const SPATH_ROUTING& ownHop) {
            return std::any_of(hops.begin(), hops.end(),
                               [&](const SPATH_ROUTING& hop) { return HopsConflict(ownHop, hop); });
        });
    });
}

void TakeWindowsSharingRoads(const std::list<SPATH_ROAD>& roads, WORKING_SET_LIST& workingSets,
                             WORKING_SET_LIST& target)
{
    // For each road the destination test runs before the conflict test, and the loop stops once no
    // working set is left.
    for (auto road = roads.begin(); road != roads.end() && !workingSets.empty(); ++road) {
        TakeWindowsUsingDestination(*road, workingSets, target);
        TakeWindowsWithChannelConflict(road->routing, workingSets, target);
    }
}

bool TakeWindowsSharingMoveRoads(const MOVE_ZOLT_WINDOW_SCOPED& move, WORKING_SET_LIST& workingSets,
                                 WORKING_SET_LIST& target)
{
    TakeWindowsSharingRoads(move.newRoads, workingSets, target);
    // Whether anything moved is not reported. The result is true only when every working set has
    // moved out.
    return workingSets.empty();
}

void CollectRoadCubes(const std::list<SPATH_ROAD>& roads, CUBE_POSITION_SET& destinationCubes,
                      CUBE_POSITION_SET* hopCubes)
{
    for (const SPATH_ROAD& road : roads) {
        // The destination set takes only roads ending at a cube window. Hop cubes from
        // cube-interface inputs are gathered even for roads that end elsewhere.
        if (road.dest.type == RT_UNITWND) {
            destinationCubes.insert(CubeOf(road.dest.channel));
            if (hopCubes)
                hopCubes->insert(CubeOf(road.dest.channel));
        }
        if (!hopCubes)
            continue;
        for (const SPATH_ROUTING& hop : road.routing) {
            if (hop.type == RT_UNITINTERFACE)
                hopCubes->insert(CubeOf(hop.inport));
        }
    }
}

void ListRoadCubes(const std::list<SPATH_ROAD>& roads, std::list<CUBE_POSITION>& cubes)
{
    CUBE_POSITION_SET distinct;
    // Every road's destination channel counts here, whatever the destination type. The set removes
    // duplicates and orders them.
    for (const SPATH_ROAD& road : roads)
        distinct.insert(CubeOf(road.dest.channel));
    cubes.assign(distinct.begin(), distinct.end());
}
