#pragma once

#include "wall/windows/WindowScoped.h"

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

class CMultiWall;

// The part of an old road from a source point's hop to its end, with the road's destination.
struct OLD_ROAD_TAIL {
    SPATH_ENDPOINT dest;
    std::list<SPATH_ROUTING> hops;
};
// By the road's destination oid and channel; a later road to the same destination replaces an earlier one.
using OLD_ROAD_TAILS = std::map<std::pair<std::string, int>, OLD_ROAD_TAIL>;

// An existing window that is to show a new source while the rest of its route stays: the new signal is led to one
// of the source points, and the old tails from there on are kept.
struct WND_RESOURCE_RECORD {
    std::unique_ptr<NEW_ZOLT_WINDOW_SCOPED> workingSet;
    // The window stays where it is owned.
    INNER_ZOLT_WINDOW* window = nullptr;
    std::map<SOURCE_POINT, OLD_ROAD_TAILS> sourcePointMap;
    std::set<SOURCE_POINT> sourcePoints;
    // Views of the window's other hops, one hop each.
    SPATH_ROAD_VIEW_LIST processorRouting;
};

// Fills the record from the window's roads: cube interfaces, processors and distributors are source points, and
// DVS devices too unless "DVS_REPLACED" is off; every other hop goes into the processor routing.
void MakeResourceRecord(CMultiWall& multiWall, WND_RESOURCE_RECORD& record, INNER_ZOLT_WINDOW& window);
// Joins each new road that ends at a source point with the old tails stored there and gives the window the
// joined roads. While the finder is initialised the window keeps its other hops occupied, releases its old roads
// (when it holds its channels) and occupies the joined ones with the working set's occupy record.
void ResourceRoadsInPlace(CMultiWall& multiWall, const std::list<SPATH_ROAD>& newRoads, WND_RESOURCE_RECORD& record);
