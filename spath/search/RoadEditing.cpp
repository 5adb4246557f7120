/*
 * Builds and rewrites roads, each a source, a list of hops and a dest: copying them, joining a
 * head road in front of others, and pushing a distributor hop onto their front. At each seam the
 * joins write the head's dest signal type into the hops that follow it.
 */
#include "spath/search/RoadEditing.h"

#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/SignalTypes.h"

#include <algorithm>

void CopyRoad(const SPATH_ROAD& road, SPATH_ROAD& copy)
{
    copy.src = road.src;
    copy.dest = road.dest;
    copy.routing = road.routing;
}

void JoinRoads(SPATH_ROAD_LIST& roads, const SPATH_ROAD& head, SPATH_ROAD_LIST& joined, bool audioWindow)
{
    for (SPATH_ROAD& road : roads) {
        SPATH_ROAD& added = joined.emplace_back();
        CopyRoad(head, added);
        // The tail road in roads is edited in place before its hops are copied, so the caller's
        // list changes too; inside an audio window the tail keeps its own signal types.
        if (!road.routing.empty() && !audioWindow) {
            road.routing.front().outportoutput = head.dest.channeloutput;
            if (road.routing.size() > 1)
                std::next(road.routing.begin())->inportoutput = head.dest.channeloutput;
        }
        added.dest = road.dest;
        added.routing.insert(added.routing.end(), road.routing.begin(), road.routing.end());
    }
}

void PrefixRoads(const SPATH_ROAD_LIST& heads, SPATH_ROAD_LIST& roads)
{
    for (const SPATH_ROAD& head : heads)
        for (SPATH_ROAD& road : roads) {
            if (!road.routing.empty()) {
                road.routing.front().inport = head.dest.channel;
                road.routing.front().inportoutput = head.dest.channeloutput;
            }
            // With heads A then B, a road R ends as B's hops, A's hops, R's hops, with B's source,
            // and with A's first hop rewired to B's dest.
            road.routing.insert(road.routing.begin(), head.routing.begin(), head.routing.end());
            road.src = head.src;
        }
}

void InsertDistributorHop(SPATH_ROAD_LIST& roads, const std::string& name, const SPATH_CHANNEL_TABLE::value_type& entry)
{
    for (SPATH_ROAD& road : roads) {
        // A road with no hops is fed at its dest's channel.
        const int fed = road.routing.empty() ? road.dest.channel : road.routing.front().inport;
        SPATH_ROUTING hop;
        hop.oid = name;
        hop.type = RT_BHPROCDISTRIBUTOR;
        // For example, fed 0x00030002 gives inport 2 and outport 0x00030002.
        hop.inport = fed & 0xFFFF;
        hop.inportoutput = entry.first;
        hop.outport = fed;
        hop.outportoutput = entry.first;
        road.routing.push_front(std::move(hop));
    }
}

SPATH_CHANNEL_TABLE::const_iterator FindAudioEntry(const SPATH_CHANNEL_TABLE& channels)
{
    return channels.find(ST_AUDIO);
}

SPATH_CHANNEL_TABLE::const_iterator FindVideoEntry(const SPATH_CHANNEL_TABLE& channels)
{
    // The first entry in table order whose key is not ST_AUDIO.
    return std::find_if(channels.begin(), channels.end(),
                        [](const SPATH_CHANNEL_TABLE::value_type& entry) { return entry.first != ST_AUDIO; });
}
