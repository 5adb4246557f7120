/*
 * Tests PrepareMoveWorkingSet and RebuildMoveRoads, the two halves of rerouting a moved window.
 * Prepare takes the window into a MOVE_ZOLT_WINDOW_SCOPED and records the points where new route
 * searches start, the hops each road had before its point, the order of the original sources,
 * processor tails and the roads kept unchanged, trimming displayKeys. Rebuild joins the recorded
 * heads back onto the roads found from those points. On refusal the window stays with the caller
 * and the working set stays empty.
 */
#include "wall/operations/MoveRoutes.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/WallResources.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kBex = "KOLM_PROCESSOR.X";
const std::string kQuil = "KOLM_PROCESSOR.Q";

std::string PointsText(const std::list<SOURCE_POINT>& points)
{
    std::string text;
    for (const SOURCE_POINT& point : points)
        text += (text.empty() ? "" : " ") + point.oid + ":" + std::to_string(point.channel) + (point.input ? "in" : "out");
    return text;
}

std::string HopsText(const std::list<SPATH_ROUTING>& hops)
{
    std::string text;
    for (const SPATH_ROUTING& hop : hops)
        text += (text.empty() ? "" : ",") + hop.oid;
    return text;
}

// A road as "source > hops > destination".
std::string RoadText(const SPATH_ROAD& road)
{
    return road.src.oid + " > " + HopsText(road.routing) + " > " + road.dest.oid;
}

std::vector<std::string> MoveRoadsText(const std::list<SPATH_ROAD>& roads)
{
    std::vector<std::string> texts;
    for (const SPATH_ROAD& road : roads)
        texts.push_back(RoadText(road));
    return texts;
}

// A wall of two cells shown by the outputs of a Bex5000 processor, built per output.
class MoveRoutesTest : public ::testing::Test {
protected:
    MoveRoutesTest()
    {
        auto wall = MakeWallResource("KOLM_VWALL.w1", 1, 2);
        // Two outputs of kBex, on cells 0,0 and 1,0 of the wall.
        const std::list<SIGNAL_BOARD> outputs{MakeOutput("OUTX", {0, 0}, 0, 0), MakeOutput("OUTX", {1, 0}, 0, 1)};
        auto processor = MakeProcessor(kBex, "Velmora Bex5000", 1, 2);
        processor->display = outputs;
        bed_.Put(processor);
        bed_.Put(MakeProcessor(kQuil, "Velmora Quil", 1, 1));
        // The wall's processor area lists kBex's outputs, which lets a per-output move start at
        // kBex.
        wall->pro.push_back({kBex, {0, 0}, {1, 0}, outputs});
        bed_.multiWall.OnWallsAdded({wall});
    }

    WINDOW_PTR WindowWith(std::list<SPATH_ROAD> roads)
    {
        WINDOW_PTR window = MakeWindow(7);
        window->spathroad = std::move(roads);
        return window;
    }

    CWallTestBed bed_;
    CFakePathFinder& finder_ = *bed_.fakes.finder;
    // All three pointers are null; tests fill displayKeys themselves before calling Prepare.
    MOVE_ZOLT_WINDOW_SCOPED workingSet_{nullptr, nullptr, nullptr};
};

TEST_F(MoveRoutesTest, APerOutputMoveStartsAtTheProcessorAndPutsTheHeadsBack)
{
    WINDOW_PTR window = WindowWith(
        {MakeTypedRoad(MakeEndpoint("S", RT_SIGNAL, 0, 3), MakeEndpoint("K0", RT_PROCESSOR, 1),
                       {MakeTypedHop("M", RT_MATRIX, 1, 2, 3, 5), MakeTypedHop(kBex, RT_PROCESSOR, 3, 0x100, 5)}),
         // A processor of another model is no start: the road's end is.
         MakeTypedRoad(MakeEndpoint("T", RT_SIGNAL, 0, 3), MakeEndpoint("K1", RT_PROCESSOR, 4),
                       {MakeTypedHop(kQuil, RT_PROCESSOR, 1, 2, 3)})});
    INNER_ZOLT_WINDOW* const held = window.get();

    // With the per-output flag set the call succeeds and takes the window: the caller's pointer is
    // null and the set holds the same object.
    EXPECT_EQ(PrepareMoveWorkingSet(bed_.multiWall, workingSet_, window, true), RESULT_STATUS(MODULE_SERVER, 0));
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(workingSet_.window.get(), held);
    // The first road starts again at kBex's input 3; kQuil is another model, so the second road
    // starts at its end, K1 channel 4.
    EXPECT_EQ(PointsText(workingSet_.sourcePoints), kBex + ":3in K1:4in");
    // Each point maps to the hops before it: only M for kBex, and the whole routing (kQuil) for
    // K1.
    EXPECT_EQ(HopsText(workingSet_.sourcePointMap.at({kBex, 3}).begin()->second.hops), "M");
    EXPECT_EQ(HopsText(workingSet_.sourcePointMap.at({"K1", 4}).begin()->second.hops), kQuil);
    ASSERT_EQ(workingSet_.sourceOrder.size(), 2u);
    // The original signal S is remembered first, so rebuilt roads can start at it again.
    EXPECT_EQ(workingSet_.sourceOrder.front().oid, "S");

    finder_.cannedRoutes[{kBex, 3}] = {MakeTypedRoad(MakeEndpoint(kBex, RT_PROCESSOR, 3), MakeEndpoint("K9", RT_PROCESSOR, 1),
                                                     {MakeTypedHop(kBex, RT_PROCESSOR, 3, 0x201)})};
    // A found road that starts at no prepared point stays as found, after the window's own sources.
    std::list<SPATH_ROAD> found = finder_.FindRoutesFrom(workingSet_.sourcePoints);
    found.push_back(MakeTypedRoad(MakeEndpoint("U", RT_SIGNAL, 0), MakeEndpoint("K8", RT_PROCESSOR, 1)));
    // The canned road from kBex 3 to K9 gets the head S > M put back in front; U matches no
    // prepared point and is left alone.
    RebuildMoveRoads(workingSet_, found);

    EXPECT_THAT(MoveRoadsText(found), ElementsAre("S > M," + kBex + " > K9", "U >  > K8"));
    EXPECT_EQ(found.front().src, MakeEndpoint("S", RT_SIGNAL, 0, 3));
    // The found road's first hop takes the signal type that the recorded hops leave.
    EXPECT_EQ(std::next(found.front().routing.begin())->inportoutput, 5);
}

TEST_F(MoveRoutesTest, ADistributorFedWindowKeepsItsProcessorTails)
{
    WINDOW_PTR window = WindowWith({MakeTypedRoad(
        MakeEndpoint("S", RT_SIGNAL, 0), MakeEndpoint("K0", RT_BHPROCDISPLAY, 0),
        {MakeTypedHop("D", RT_BHPROCDISTRIBUTOR, 1, 2), MakeTypedHop(kQuil, RT_PROCESSOR, 3, 4),
         MakeTypedHop("Y", RT_BHPROCDISPLAY, 5, 6)})});
    // Only K0's display is kept, matching the road's destination.
    workingSet_.displayKeys = {"K0"};

    EXPECT_EQ(PrepareMoveWorkingSet(bed_.multiWall, workingSet_, window, true), RESULT_STATUS(MODULE_SERVER, 0));
    // The search starts at the distributor's input 1 rather than at the processor.
    EXPECT_EQ(PointsText(workingSet_.sourcePoints), "D:1in");
    ASSERT_EQ(workingSet_.processorRouteEntries.size(), 1u);
    // The tail runs from the display back to the processor: Y first, kQuil last, with K0 as its
    // destination.
    const SPATH_ROAD_VIEW& tail = workingSet_.processorRouteEntries.front();
    ASSERT_EQ(tail.routing.size(), 2u);
    EXPECT_EQ(tail.routing.front()->oid, "Y");
    EXPECT_EQ(tail.routing.back()->oid, kQuil);
    EXPECT_EQ(tail.dest->oid, "K0");
    EXPECT_THAT(workingSet_.keptRoads, IsEmpty());
    // No road is kept and displayKeys are left as they were.
    EXPECT_THAT(workingSet_.displayKeys, ElementsAre("K0"));
}

TEST_F(MoveRoutesTest, APerOutputMoveOfAWindowWithoutItsChannelsIsRefused)
{
    WINDOW_PTR window = WindowWith({MakeTypedRoad(MakeEndpoint("S", RT_SIGNAL, 0), MakeEndpoint("K0", RT_PROCESSOR, 1),
                                                  {MakeTypedHop(kBex, RT_PROCESSOR, 3, 0x100)})});
    // A per-output move needs a window that holds its channels; with flagA false, Prepare refuses
    // with 0x3012 and leaves the window with the caller.
    window->flagA = false;
    EXPECT_EQ(PrepareMoveWorkingSet(bed_.multiWall, workingSet_, window, true), RESULT_STATUS(MODULE_SERVER, 0x3012));
    EXPECT_NE(window, nullptr);
    EXPECT_EQ(workingSet_.window, nullptr);
    EXPECT_THAT(workingSet_.sourcePoints, IsEmpty());
}

TEST_F(MoveRoutesTest, AMoveWithoutASourcePointIsRefused)
{
    WINDOW_PTR window = WindowWith({MakeTypedRoad(MakeEndpoint("", 0, -1), MakeEndpoint("K0", RT_UNIT, 1),
                                                  {MakeTypedHop("H", RT_MATRIX, -1, -1)})});
    // No source oid and hop ports of -1 leave no point to search from, so the call returns 0x3003.
    EXPECT_EQ(PrepareMoveWorkingSet(bed_.multiWall, workingSet_, window, false), RESULT_STATUS(MODULE_SERVER, 0x3003));
    EXPECT_NE(window, nullptr);
    EXPECT_EQ(workingSet_.window, nullptr);
}

TEST_F(MoveRoutesTest, AnInPlaceMoveKeepsRoadsOnlyWhenEveryRoadKeepsItsDisplay)
{
    const auto roads = [] {
        return std::list<SPATH_ROAD>{MakeTypedRoad(MakeEndpoint("S", RT_SIGNAL, 0), MakeEndpoint("K1", RT_UNIT, 1)),
                                     MakeTypedRoad(MakeEndpoint("S", RT_SIGNAL, 0), MakeEndpoint("K2", RT_UNIT, 1))};
    };
    WINDOW_PTR window = WindowWith(roads());
    // K3 matches no road and K2 is not listed, so no road is kept and displayKeys stay unchanged;
    // S becomes an output point on channel 0.
    workingSet_.displayKeys = {"K1", "K3"};
    EXPECT_EQ(PrepareMoveWorkingSet(bed_.multiWall, workingSet_, window, false), RESULT_STATUS(MODULE_SERVER, 0));
    EXPECT_EQ(PointsText(workingSet_.sourcePoints), "S:0out");
    EXPECT_THAT(workingSet_.keptRoads, IsEmpty());
    EXPECT_THAT(workingSet_.displayKeys, ElementsAre("K1", "K3"));

    MOVE_ZOLT_WINDOW_SCOPED matching(nullptr, nullptr, nullptr);
    WINDOW_PTR second = WindowWith(roads());
    // Each road's display is listed here, so both roads are kept and every key is used up.
    matching.displayKeys = {"K1", "K2"};
    EXPECT_EQ(PrepareMoveWorkingSet(bed_.multiWall, matching, second, false), RESULT_STATUS(MODULE_SERVER, 0));
    EXPECT_EQ(matching.keptRoads.size(), 2u);
    EXPECT_THAT(matching.displayKeys, IsEmpty());

    // Kept roads go back unchanged, grouped by their source.
    std::list<SPATH_ROAD> found;
    // With nothing found, the kept roads alone make up the result.
    RebuildMoveRoads(matching, found);
    EXPECT_THAT(MoveRoadsText(found), ElementsAre("S >  > K1", "S >  > K2"));
}

TEST_F(MoveRoutesTest, WithoutSourcesAnInPlaceMoveStartsAtTheFirstHops)
{
    WINDOW_PTR window = WindowWith(
        {MakeTypedRoad(MakeEndpoint("", 0, -1), MakeEndpoint("K1", RT_UNIT, 1), {MakeTypedHop("H", RT_MATRIX, 5, 6)}),
         MakeTypedRoad(MakeEndpoint("", 0, -1), MakeEndpoint("K2", RT_UNIT, 1), {MakeTypedHop("G", RT_MATRIX, -1, 7)})});
    window->flagA = false;
    workingSet_.displayKeys = {"K1", "K2"};
    EXPECT_EQ(PrepareMoveWorkingSet(bed_.multiWall, workingSet_, window, false), RESULT_STATUS(MODULE_SERVER, 0));
    // With no source, H's inport 5 gives "H:5in"; G's inport is -1, so its outport 7 is used
    // instead, giving "G:7out".
    EXPECT_EQ(PointsText(workingSet_.sourcePoints), "H:5in G:7out");
    // A window that does not hold its channels keeps no road.
    EXPECT_THAT(workingSet_.keptRoads, IsEmpty());
    // No road is kept, so displayKeys are left untouched.
    EXPECT_THAT(workingSet_.displayKeys, ElementsAre("K1", "K2"));
}

} // namespace
