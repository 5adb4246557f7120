#pragma once

#include "model/records/RoadRecords.h"

#include <list>
#include <string>

// The three kinds of road lists that occupation walks: roads, road views (model/records/RoadRecords.h), and
// pointers to roads.
using SPATH_ROAD_LIST = std::list<SPATH_ROAD>;
using SPATH_ROAD_POINTER_LIST = std::list<const SPATH_ROAD*>;

SPATH_ROAD_VIEW MakeRoadView(const SPATH_ROAD& road);
// Pointers to the roads, in their order; valid while the roads stay where they are.
SPATH_ROAD_POINTER_LIST RoadPointers(const SPATH_ROAD_LIST& roads);

// What feeds the next element of a road: a road's source or one of its hops. The record is the element's
// identifier, which must outlive the description.
struct SPATH_UPSTREAM {
    const std::string* record = nullptr;
    int type = 0;
    // The element's output: a hop's output port, a source's channel.
    int outport = -1;
    // A hop's input port; -1 for a source.
    int inport = -1;
    int inportSignalType = 0;
    // 0 when not known.
    int outportSignalType = 0;
};

SPATH_UPSTREAM DescribeUpstream(const SPATH_ENDPOINT& source);
SPATH_UPSTREAM DescribeUpstream(const SPATH_ROUTING& hop);
// The element that feeds a road's destination: its last hop, or its source when it has none.
SPATH_UPSTREAM DescribeRoadEnd(const SPATH_ROAD_VIEW& road);
