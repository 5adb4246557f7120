/*
 * Tests road lookup by device: names are matched against the part after the bar with letter case
 * ignored, the road found is also reported as the signal road, destination channels are gathered,
 * roads are split by device, and a signal type is stamped onto each road.
 */
#include "wall/windows/WindowRoadSearch.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/SourcePoint.h"

#include <gtest/gtest.h>

namespace {

// Roads of a processor window: from a signal to P1 channel 0x102, from a device to "KOLM_PROCESSOR|p1" channel
// 0x103, from a signal to P2.
std::list<SPATH_ROAD> Roads()
{
    return {
        MakeTypedRoad(MakeEndpoint("S1", RT_SIGNAL, -1), MakeEndpoint("P1", RT_PROCESSOR, 0x10102), {MakeTypedHop("M", RT_MATRIX, 1, 2)}),
        MakeTypedRoad(MakeEndpoint("D", RT_DVS, -1), MakeEndpoint("KOLM_PROCESSOR|p1", RT_PROCESSOR, 0x103)),
        MakeTypedRoad(MakeEndpoint("S2", RT_SIGNAL, -1), MakeEndpoint("P2", RT_PROCESSOR, 1)),
    };
}

TEST(WindowRoadSearchTest, RoadsAreFoundByTheDeviceAfterTheBar)
{
    const std::list<SPATH_ROAD> roads = Roads();
    const SPATH_ROAD* signalRoad = nullptr;
    // "p1" matches both "P1" and "KOLM_PROCESSOR|p1"; the first road in the list is the one
    // returned.
    EXPECT_EQ(FindRoadToDevice(roads, "p1", &signalRoad), &roads.front());
    EXPECT_EQ(signalRoad, &roads.front());
    signalRoad = nullptr;
    EXPECT_EQ(FindRoadToDevice(roads, "P2", &signalRoad), &roads.back());
    EXPECT_EQ(signalRoad, &roads.back());
    EXPECT_EQ(FindRoadToDevice(roads, "P3"), nullptr);

    // A whole device id is compared ignoring case, and its part before the bar must match too, so
    // "X|P2" finds nothing.
    EXPECT_EQ(FindRoadToDeviceId(roads, "kolm_processor|P1"), &*std::next(roads.begin()));
    EXPECT_EQ(FindRoadToDeviceId(roads, "X|P2"), nullptr);

    std::set<uint16_t> channels;
    CollectDestinationChannels(roads, "P1", channels);
    // Channels are stored as uint16_t, so 0x10102 yields 0x102, its low 16 bits; 0x103 comes from
    // the second road.
    EXPECT_EQ(channels, (std::set<uint16_t>{0x102, 0x103}));
}

TEST(WindowRoadSearchTest, RoadsSplitByTheirDevice)
{
    std::list<SPATH_ROAD> others;
    std::list<SPATH_ROAD> toDevice(1);
    // Returns the full barred id of the matching device; the two matching roads are appended
    // behind the one element toDevice already held.
    EXPECT_EQ(SplitRoadsByDevice(Roads(), "P1", others, toDevice), "KOLM_PROCESSOR|p1");
    EXPECT_EQ(others.size(), 1u);
    EXPECT_EQ(toDevice.size(), 3u);
    // With no match, the call returns an empty string.
    EXPECT_EQ(SplitRoadsByDevice(Roads(), "P9", others, toDevice), "");
}

TEST(WindowRoadSearchTest, ASignalTypeGoesToTheFirstHopOrElseTheDestination)
{
    std::list<SPATH_ROAD> roads = Roads();
    SetRoadsSignalType(roads, 17);
    // A road with hops takes the type on its first hop, and its destination is left at 0.
    EXPECT_EQ(roads.front().routing.front().inportoutput, 17);
    EXPECT_EQ(roads.front().dest.channeloutput, 0);
    // A road without hops takes the type on its destination.
    EXPECT_EQ(roads.back().dest.channeloutput, 17);
}

} // namespace
