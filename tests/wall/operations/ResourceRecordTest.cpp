/*
 * Tests how a window's roads become a resource record and how new source roads are joined onto
 * that record. MakeResourceRecord splits each road's hops into source points, keyed by hop oid and
 * first channel, and processor routing that lies ahead of them. It also maps each source point to
 * the tail that runs from it to the road's destination. ResourceRoadsInPlace joins a new road that
 * ends at a source point onto that point's old tail and moves route occupation through the fake
 * finder, whose journal logs each call as text. The DVS_REPLACED option decides whether DVS hops
 * count as source points.
 */
#include "wall/operations/ResourceRecord.h"

#include "core/ServerConfigScope.h"
#include "core/options/SysOptMgr.h"
#include "model/vocabulary/ResourceTypes.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/MultiWall.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// The destination channel of the cube endpoint, and so the key under which every tail is filed.
const int kCubeInput = 0x01020081;

// Gives "oid:channel" per point, space separated, in the set's own order; this is why the
// expectations read "I:7 P:5 V:3" and not road order.
std::string PointSetText(const std::set<SOURCE_POINT>& points)
{
    std::string text;
    for (const SOURCE_POINT& point : points)
        text += (text.empty() ? "" : " ") + point.oid + ":" + std::to_string(point.channel);
    return text;
}

std::string HopPointersText(const std::list<const SPATH_ROUTING*>& hops)
{
    std::string text;
    for (const SPATH_ROUTING* hop : hops)
        text += (text.empty() ? "" : ",") + hop->oid;
    return text;
}

class ResourceRecordTest : public ::testing::Test {
protected:
    // Clears the option manager and the protocol option so that a DVS_REPLACED value written by
    // one test does not carry into the next.
    ~ResourceRecordTest() override
    {
        CSysOptMgr::GetInstance().Clear();
        APShareProtocolOption().reset();
    }

    // Window 3 with its roads swapped for the given ones.
    static WINDOW_PTR WindowWith(std::list<SPATH_ROAD> roads)
    {
        WINDOW_PTR window = MakeWindow(3);
        window->spathroad = std::move(roads);
        return window;
    }

    // Members are built in declaration order, so the config scope exists before the bed and
    // outlives it; finder_ and journal_ refer into bed_ and must stay below it.
    ServerConfigScope config_;
    CWallTestBed bed_;
    CFakePathFinder& finder_ = *bed_.fakes.finder;
    CALL_JOURNAL& journal_ = bed_.fakes.journal;
};

TEST_F(ResourceRecordTest, DvsHopsAreSourcePointsUnlessTheOptionSaysOtherwise)
{
    const WINDOW_PTR window = WindowWith({MakeTypedRoad(
        MakeEndpoint("S", RT_SIGNAL, 0), MakeEndpoint("C", RT_UNIT, kCubeInput),
        {MakeTypedHop("M", RT_MATRIX, 1, 2), MakeTypedHop("V", RT_DVS, 3, 4), MakeTypedHop("P", RT_PROCESSOR, 5, 6),
         MakeTypedHop("I", RT_UNITINTERFACE, 7, 8)})});
    WND_RESOURCE_RECORD record;
    MakeResourceRecord(bed_.multiWall, record, *window);
    EXPECT_EQ(PointSetText(record.sourcePoints), "I:7 P:5 V:3");
    ASSERT_EQ(record.processorRouting.size(), 1u);
    EXPECT_EQ(HopPointersText(record.processorRouting.front().routing), "M");
    // The tail from V:3 to the cube holds three hops and keeps C as its destination.
    const OLD_ROAD_TAIL& tail = record.sourcePointMap.at({"V", 3}).at({"C", kCubeInput});
    EXPECT_EQ(tail.hops.size(), 3u);
    EXPECT_EQ(tail.dest.oid, "C");
    ASSERT_NE(record.workingSet, nullptr);
    // The working set starts with no window, while the record points at the window it was built
    // from.
    EXPECT_EQ(record.workingSet->window, nullptr);
    EXPECT_EQ(record.window, window.get());

    // Setting DVS_REPLACED to false and running Init again reloads the option, so that V stops
    // being a source point.
    WriteFileBytes(config_.File(),
                   "<serverconfig><config><item oid=\"DVS_REPLACED\" value=\"false\"/></config></serverconfig>");
    ASSERT_TRUE(bed_.multiWall.Init().Succeeded());
    // The same record is reused: V now shows up as processor routing and has no tail of its own.
    MakeResourceRecord(bed_.multiWall, record, *window);
    EXPECT_EQ(PointSetText(record.sourcePoints), "I:7 P:5");
    ASSERT_EQ(record.processorRouting.size(), 2u);
    EXPECT_EQ(HopPointersText(record.processorRouting.back().routing), "V");
    EXPECT_FALSE(record.sourcePointMap.count({"V", 3}));
}

TEST_F(ResourceRecordTest, ANewSourceJoinsTheOldTailAndMovesTheOccupation)
{
    const WINDOW_PTR window = WindowWith({MakeTypedRoad(MakeEndpoint("S", RT_SIGNAL, 0),
                                                        MakeEndpoint("C", RT_UNIT, kCubeInput, 3),
                                                        {MakeTypedHop("M", RT_MATRIX, 1, 2),
                                                         MakeTypedHop("P", RT_PROCESSOR, 5, 6)})});
    // Occupying the old road first makes M:2 and P:6 count one each, so any release that is not
    // taken up again would show as a drop.
    finder_.OccupyRoutes1(window->spathroad, nullptr, false);
    EXPECT_EQ(finder_.UseCount("M", 2), 1);
    EXPECT_EQ(finder_.UseCount("P", 6), 1);
    WND_RESOURCE_RECORD record;
    MakeResourceRecord(bed_.multiWall, record, *window);
    // Cleared so that only the calls made by ResourceRoadsInPlace are checked.
    journal_.clear();

    // S2 reaches P:5 through L, and P:5 is a source point of the old road, so this road can be
    // joined to the tail that goes from there to C.
    const std::list<SPATH_ROAD> newRoads{
        MakeTypedRoad(MakeEndpoint("S2", RT_SIGNAL, 0), MakeEndpoint("P", RT_PROCESSOR, 5),
                      {MakeTypedHop("L", RT_MATRIX, 9, 4)}),
        // Ends at no source point: it yields nothing.
        MakeTypedRoad(MakeEndpoint("S3", RT_SIGNAL, 0), MakeEndpoint("Z", RT_PROCESSOR, 1))};
    ResourceRoadsInPlace(bed_.multiWall, newRoads, record);

    // M stays held through the processor routing; P is released with the old road and taken by the joined one.
    EXPECT_THAT(journal_, ElementsAre("OccupyRoutes2 occupy 1 -", "OccupyRoutes1 release 1 -",
                                      "OccupyRoutes1 occupy 1 record"));
    EXPECT_EQ(finder_.UseCount("M", 2), 1);
    EXPECT_EQ(finder_.UseCount("P", 6), 1);
    EXPECT_EQ(finder_.UseCount("L", 4), 1);
    // L's switch is filed under the hop oid, then its second channel 4, with its first channel 9
    // in the list.
    EXPECT_THAT(record.workingSet->controllerSwitches, ElementsAre(Pair("L", ElementsAre(Pair(4, ElementsAre(9))))));

    // The joined road keeps the old destination, including its fourth endpoint value 3, and runs
    // through L followed by P.
    ASSERT_EQ(window->spathroad.size(), 1u);
    const SPATH_ROAD& joined = window->spathroad.front();
    EXPECT_EQ(joined.src.oid, "S2");
    EXPECT_EQ(joined.dest, MakeEndpoint("C", RT_UNIT, kCubeInput, 3));
    ASSERT_EQ(joined.routing.size(), 2u);
    EXPECT_EQ(joined.routing.front().oid, "L");
    EXPECT_EQ(joined.routing.back().oid, "P");
    // After the join the record keeps no source points, tails or processor routing.
    EXPECT_THAT(record.sourcePointMap, IsEmpty());
    EXPECT_THAT(record.sourcePoints, IsEmpty());
    EXPECT_THAT(record.processorRouting, IsEmpty());
}

TEST_F(ResourceRecordTest, WithTheFinderNotInitialisedOnlyTheRoadsChange)
{
    const WINDOW_PTR window = WindowWith({MakeTypedRoad(MakeEndpoint("S", RT_SIGNAL, 0), MakeEndpoint("C", RT_UNIT, 1),
                                                        {MakeTypedHop("P", RT_PROCESSOR, 5, 6)})});
    // With the finder not initialised, the finder makes no calls and holds no counts, yet the
    // window's road is still rewritten.
    finder_.initialised = false;
    WND_RESOURCE_RECORD record;
    MakeResourceRecord(bed_.multiWall, record, *window);
    ResourceRoadsInPlace(bed_.multiWall,
                         {MakeTypedRoad(MakeEndpoint("S2", RT_SIGNAL, 0), MakeEndpoint("P", RT_PROCESSOR, 5))}, record);
    EXPECT_THAT(journal_, IsEmpty());
    EXPECT_THAT(finder_.useCounts, IsEmpty());
    ASSERT_EQ(window->spathroad.size(), 1u);
    EXPECT_EQ(window->spathroad.front().src.oid, "S2");
    EXPECT_EQ(window->spathroad.front().dest.oid, "C");
}

} // namespace
