/*
 * Builds non-owning views of roads and describes a road's endpoint or hop as the upstream a device
 * is told about.
 */
#include "spath/graph/SPathRoads.h"

SPATH_ROAD_VIEW MakeRoadView(const SPATH_ROAD& road)
{
    // The view points into the road, so it holds only while the road and its hops stay in place.
    SPATH_ROAD_VIEW view{&road.src, &road.dest, {}};
    for (const SPATH_ROUTING& hop : road.routing)
        view.routing.push_back(&hop);
    return view;
}

SPATH_ROAD_POINTER_LIST RoadPointers(const SPATH_ROAD_LIST& roads)
{
    SPATH_ROAD_POINTER_LIST pointers;
    for (const SPATH_ROAD& road : roads)
        pointers.push_back(&road);
    return pointers;
}

SPATH_UPSTREAM DescribeUpstream(const SPATH_ENDPOINT& source)
{
    // A source has no input side, so its input is -1 and its input signal type 0.
    return {&source.oid, source.type, source.channel, -1, 0, source.channeloutput};
}

SPATH_UPSTREAM DescribeUpstream(const SPATH_ROUTING& hop)
{
    return {&hop.oid, hop.type, hop.outport, hop.inport, hop.inportoutput, hop.outportoutput};
}

SPATH_UPSTREAM DescribeRoadEnd(const SPATH_ROAD_VIEW& road)
{
    // A road without hops ends at its source.
    return road.routing.empty() ? DescribeUpstream(*road.src) : DescribeUpstream(*road.routing.back());
}
