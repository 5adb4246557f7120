/*
 * Checks the road-editing helpers on hand-built roads. InsertDistributorHop puts a distributor hop
 * in front of each road. JoinRoads and PrefixRoads put a head road in front of other roads and
 * rewrite the signal types where the two meet. FindAudioEntry and FindVideoEntry look up
 * channel-table entries. Whole hops are compared, so every field of a rewritten hop is pinned.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "spath/WalkGraph.h"
#include "spath/graph/SignalTypes.h"
#include "spath/search/RoadEditing.h"

#include <gtest/gtest.h>

namespace {

// Matrix hop with explicit input and output types, so equality checks cover the types that the
// editing rewrites.
SPATH_ROUTING TypedHop(const std::string& oid, int inport, int inType, int outport, int outType)
{
    return {oid, RT_MATRIX, inport, inType, outport, outType, ""};
}

TEST(RoadEditing, ADistributorHopTakesTheLow16BitsOfTheInputItFeeds)
{
    SPATH_ROAD_LIST roads{Road(Endpoint("S", RT_SIGNAL, -1, 7), {Hop("M", RT_MATRIX, 0x10001, 2)},
                               Endpoint("D", RT_MATRIX, 4, 7)),
                          Road(Endpoint("S", RT_SIGNAL, -1, 7), {}, Endpoint("D", RT_MATRIX, 0x20003, 7))};
    // The new hop's input is the low 16 bits of the channel it feeds. For the road with a hop, the
    // hop's input 0x10001 gives 1. For the road without hops, the dest 0x20003 gives 3. Both types
    // come from the table's kHdmi entry.
    InsertDistributorHop(roads, "X|P", {kHdmi, {1, 2}});

    const SPATH_ROUTING first{"X|P", RT_BHPROCDISTRIBUTOR, 1, kHdmi, 0x10001, kHdmi, ""};
    EXPECT_EQ(roads.front().routing.front(), first);
    EXPECT_EQ(roads.front().routing.size(), 2u);
    const SPATH_ROUTING fromDest{"X|P", RT_BHPROCDISTRIBUTOR, 3, kHdmi, 0x20003, kHdmi, ""};
    EXPECT_EQ(roads.back().routing, std::list<SPATH_ROUTING>{fromDest}) << "a road without hops feeds its dest";
}

TEST(RoadEditing, JoinedRoadsRunThroughTheHeadAndTakeItsSignalTypeOutsideAnAudioWindow)
{
    const SPATH_ROAD head =
        Road(Endpoint("S", RT_SIGNAL, -1, ST_AUDIO), {TypedHop("A", 1, ST_AUDIO, 2, ST_AUDIO)},
             Endpoint("P", RT_PROCESSOR, 5, ST_AUDIO));
    // Gives each join its own fresh copy of the further roads.
    const auto further = [] {
        return SPATH_ROAD_LIST{Road(Endpoint("P", RT_PROCESSOR, 5, 0),
                                    {TypedHop("P", 5, kHdmi, 1, kHdmi), TypedHop("W", 1, kHdmi, 1, kHdmi)},
                                    Endpoint("CUBE", RT_UNITWND, 1, kHdmi)),
                               Road(Endpoint("P", RT_PROCESSOR, 5, 0), {}, Endpoint("CUBE", RT_UNITWND, 2, kHdmi))};
    };

    SPATH_ROAD_LIST roads = further();
    SPATH_ROAD_LIST joined;
    JoinRoads(roads, head, joined, false);
    ASSERT_EQ(joined.size(), 2u);
    const SPATH_ROAD& first = joined.front();
    EXPECT_EQ(first.src, head.src);
    EXPECT_EQ(first.dest, (SPATH_ENDPOINT{"CUBE", RT_UNITWND, 1, kHdmi, ""}));
    // Head hops come first. After the seam, P keeps its kHdmi input but puts out the head's
    // ST_AUDIO, and W takes ST_AUDIO in. Only the last output keeps kHdmi for the dest.
    const std::list<SPATH_ROUTING> hops{TypedHop("A", 1, ST_AUDIO, 2, ST_AUDIO),
                                        TypedHop("P", 5, kHdmi, 1, ST_AUDIO), TypedHop("W", 1, ST_AUDIO, 1, kHdmi)};
    EXPECT_EQ(first.routing, hops);
    EXPECT_EQ(joined.back().routing, head.routing) << "a road without hops keeps the head's";
    EXPECT_EQ(joined.back().dest.channel, 2);

    SPATH_ROAD_LIST audioRoads = further();
    SPATH_ROAD_LIST audioJoined;
    JoinRoads(audioRoads, head, audioJoined, true);
    EXPECT_EQ(std::next(audioJoined.front().routing.begin())->outportoutput, kHdmi)
        << "an audio window keeps the road's own types";
}

TEST(RoadEditing, PrefixedRoadsStartWithTheHeadFedAtItsDest)
{
    const SPATH_ROAD_LIST heads{Road(Endpoint("S", RT_SIGNAL, -1, kHdmi), {TypedHop("X", 1, kHdmi, 3, kHdmi)},
                                     Endpoint("P", RT_PROCESSOR, 6, kHdmi))};
    SPATH_ROAD_LIST roads{Road(Endpoint("P", RT_PROCESSOR, 9, ST_AUDIO), {TypedHop("P", 9, ST_AUDIO, 1, kHdmi)},
                               Endpoint("W", RT_UNITWND, 1, kHdmi))};
    // The road's first hop is fed from the head's dest, so P's input becomes 6 with the head's
    // kHdmi type instead of 9 and ST_AUDIO, while its output is unchanged.
    PrefixRoads(heads, roads);
    const SPATH_ROAD& road = roads.front();
    EXPECT_EQ(road.src, heads.front().src);
    const std::list<SPATH_ROUTING> hops{TypedHop("X", 1, kHdmi, 3, kHdmi), TypedHop("P", 6, kHdmi, 1, kHdmi)};
    EXPECT_EQ(road.routing, hops);
    EXPECT_EQ(road.dest, (SPATH_ENDPOINT{"W", RT_UNITWND, 1, kHdmi, ""}));
}

TEST(RoadEditing, ChannelTablesNameTheirAudioAndFirstVideoEntries)
{
    const SPATH_CHANNEL_TABLE table{{ST_IPVIDEO, {4}}, {kHdmi, {2}}, {ST_AUDIO, {9}}};
    // FindVideoEntry returns the first non-audio entry in table order; with only an audio entry it
    // returns end().
    EXPECT_EQ(FindAudioEntry(table)->second, std::set<int>{9});
    EXPECT_EQ(FindVideoEntry(table)->first, ST_IPVIDEO);
    const SPATH_CHANNEL_TABLE audioOnly{{ST_AUDIO, {9}}};
    EXPECT_EQ(FindVideoEntry(audioOnly), audioOnly.end());
}

} // namespace
