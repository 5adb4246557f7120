#pragma once

#include "cubesdk/walls/CubePosition.h"
#include "model/records/RoadRecords.h"
#include "wall/windows/WindowScoped.h"

#include <list>

// Which working sets need channels that a road takes: each match moves from the list to the end of the target.

// Windows with a road to the same destination device and channel. True when one moved.
bool TakeWindowsUsingDestination(const SPATH_ROAD& road, WORKING_SET_LIST& workingSets, WORKING_SET_LIST& target);
// Windows with a hop on a device of the hops, on the same output channel from another input. True when one moved.
bool TakeWindowsWithChannelConflict(const std::list<SPATH_ROUTING>& hops, WORKING_SET_LIST& workingSets,
                                    WORKING_SET_LIST& target);
// Both tests, road by road, while working sets are left.
void TakeWindowsSharingRoads(const std::list<SPATH_ROAD>& roads, WORKING_SET_LIST& workingSets,
                             WORKING_SET_LIST& target);
// The same for a move's new roads; true when no working set is left.
bool TakeWindowsSharingMoveRoads(const MOVE_ZOLT_WINDOW_SCOPED& move, WORKING_SET_LIST& workingSets,
                                 WORKING_SET_LIST& target);

// The cubes of the roads that end at a cube window go into the destination set and, when given, the hop set,
// which also gets the cube of every hop into a cube interface.
void CollectRoadCubes(const std::list<SPATH_ROAD>& roads, CUBE_POSITION_SET& destinationCubes,
                      CUBE_POSITION_SET* hopCubes = nullptr);
// The distinct cubes of the roads' destination channels, in ascending order.
void ListRoadCubes(const std::list<SPATH_ROAD>& roads, std::list<CUBE_POSITION>& cubes);
