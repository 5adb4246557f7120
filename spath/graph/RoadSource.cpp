/*
 * Restarts every road at the given signal channel and stamps the signal type on the road's first
 * input: its first hop, or its destination when it has none.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "spath/SPathApi.h"

void SetRoadsSource(std::list<SPATH_ROAD>& roads, int signalType, const SPATH_SOURCE& source)
{
    for (SPATH_ROAD& road : roads) {
        road.src.oid = source.name;
        road.src.type = RT_SIGNAL;
        road.src.channel = source.channel;
        road.src.channeloutput = signalType;
        if (road.routing.empty())
            road.dest.channeloutput = signalType;
        else
            road.routing.front().inportoutput = signalType;
    }
}
