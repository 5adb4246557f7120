/*
 * Tests how windows are matched to roads. MatchUntypedId compares a bare name with the part of a
 * typed id after its first bar, and the Take functions move each working set whose roads clash
 * with the given hops or roads from the source list to the end of a target list, returning whether
 * any moved. CollectRoadCubes and ListRoadCubes read cube positions out of the port numbers on
 * roads.
 */
#include "wall/windows/RoadMatching.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/walls/UntypedId.h"
#include "wall/windows/WindowResults.h"
#include "wall/walls/SourcePoint.h"
#include "wall/support/WindowBuilders.h"

#include <gtest/gtest.h>

namespace {

TEST(RoadMatchingTest, AnUntypedIdComparesThePartAfterTheFirstBarIgnoringCase)
{
    const struct {
        const char* name;
        const char* typedId;
        bool match;
    } cases[] = {
        {"p1", "KOLM_PROCESSOR|P1", true},
        {"P1", "P1", true},
        {"P1", "X|P12", false},
        {"P1", "A|B|P1", false},
        {"P1", "KOLM_PROCESSOR|", false},
    };
    // Without a bar the whole id is compared; the part must match whole, not as a prefix; only the
    // first bar splits, so A|B|P1 compares B|P1; an empty part after the bar matches nothing.
    for (const auto& idCase : cases)
        EXPECT_EQ(MatchUntypedId(idCase.name, idCase.typedId), idCase.match) << idCase.name << " " << idCase.typedId;
}

// One working set per road, its window id the road's place (1, 2, ...).
WORKING_SET_LIST WorkingSetsOver(std::initializer_list<SPATH_ROAD> roads)
{
    WORKING_SET_LIST workingSets;
    int id = 0;
    for (const SPATH_ROAD& road : roads) {
        WINDOW_PTR window = MakeWindow(++id);
        window->spathroad.push_back(road);
        workingSets.push_back(MakeWindowWorkingSet(std::move(window), false));
    }
    return workingSets;
}

// Lists the window ids in list order, comma-separated.
std::string IdsOf(const WORKING_SET_LIST& workingSets)
{
    std::string text;
    for (const auto& workingSet : workingSets)
        text += (text.empty() ? "" : ",") + std::to_string(workingSet->window->id);
    return text;
}

TEST(RoadMatchingTest, AChannelConflictNeedsTheSameOutputFromAnotherInput)
{
    WORKING_SET_LIST workingSets = WorkingSetsOver({
        MakeRoad("S1", "A", 0, {MakeTypedHop("M", RT_MATRIX, 1, 5)}),
        MakeRoad("S2", "B", 0, {MakeTypedHop("M", RT_MATRIX, 2, 5)}),
        MakeRoad("S3", "C", 0, {MakeTypedHop("M", RT_MATRIX, 2, 6)}),
        MakeRoad("S4", "D", 0, {MakeTypedHop("N", RT_MATRIX, 2, 5)}),
    });
    WORKING_SET_LIST target;

    // Window 2 uses M output 5 from input 2 and is taken; window 1 uses the same input, window 3
    // another output and window 4 another matrix, so they stay. A second call finds nothing to
    // take and returns false.
    EXPECT_TRUE(TakeWindowsWithChannelConflict({MakeTypedHop("M", RT_MATRIX, 1, 5)}, workingSets, target));

    EXPECT_EQ(IdsOf(target), "2");
    EXPECT_EQ(IdsOf(workingSets), "1,3,4");
    EXPECT_FALSE(TakeWindowsWithChannelConflict({MakeTypedHop("M", RT_MATRIX, 1, 5)}, workingSets, target));
}

TEST(RoadMatchingTest, RoadsTakeTheWindowsOfTheirDestinationChannelsAndConflictingHops)
{
    WORKING_SET_LIST workingSets = WorkingSetsOver({
        MakeRoad("S1", "P1", 3),
        MakeRoad("S2", "P1", 4),
        MakeRoad("S3", "p1", 3),
        MakeRoad("S4", "P2", 0, {MakeTypedHop("M", RT_MATRIX, 2, 5)}),
    });
    WORKING_SET_LIST target;

    // Window 1 shares the end P1 channel 3 and window 4 clashes on M output 5; window 3's end p1
    // is not taken here, so ends compare case-sensitively, and window 2 is on channel 4.
    TakeWindowsSharingRoads({MakeRoad("S9", "P1", 3, {MakeTypedHop("M", RT_MATRIX, 1, 5)})}, workingSets, target);

    EXPECT_EQ(IdsOf(target), "1,4");
    EXPECT_EQ(IdsOf(workingSets), "2,3");

    MOVE_ZOLT_WINDOW_SCOPED move(nullptr, MakeWindow(9), nullptr);
    move.newRoads = {MakeRoad("S9", "P1", 4), MakeRoad("S9", "p1", 3)};
    // The move's new roads take windows 2 and 3, appended after the windows already in target.
    EXPECT_TRUE(TakeWindowsSharingMoveRoads(move, workingSets, target));
    EXPECT_EQ(IdsOf(target), "1,4,2,3");
}

TEST(RoadMatchingTest, CubesComeFromTheCubeWindowEndsAndTheInterfaceHops)
{
    const std::list<SPATH_ROAD> roads = {
        MakeTypedRoad(MakeEndpoint("S1", RT_SIGNAL, -1), MakeEndpoint("W", RT_UNITWND, 0x02010005),
                      {MakeTypedHop("I", RT_UNITINTERFACE, 0x03040001, 0)}),
        MakeTypedRoad(MakeEndpoint("S1", RT_SIGNAL, -1), MakeEndpoint("W", RT_UNITWND, 0x01000005)),
        MakeTypedRoad(MakeEndpoint("S1", RT_SIGNAL, -1), MakeEndpoint("P", RT_PROCESSOR, 0x05050005)),
    };
    CUBE_POSITION_SET destinations;
    CUBE_POSITION_SET hops;
    // A cube is the top two bytes of a port: 0x02010005 gives {2, 1} and 0x01000005 gives {1, 0}.
    // Only the unit window ends count as destinations, not processor end 0x05050005; the hop set
    // also holds the interface hop's inport 0x03040001 as {3, 4}.
    CollectRoadCubes(roads, destinations, &hops);
    EXPECT_EQ(destinations, (CUBE_POSITION_SET{{1, 0}, {2, 1}}));
    EXPECT_EQ(hops, (CUBE_POSITION_SET{{1, 0}, {2, 1}, {3, 4}}));

    std::list<CUBE_POSITION> listed{{9, 9}};
    // ListRoadCubes replaces the list's {9, 9} and gives destinations only, in ascending order
    // rather than road order.
    ListRoadCubes({roads.begin(), std::next(roads.begin(), 2)}, listed);
    EXPECT_EQ(listed, (std::list<CUBE_POSITION>{{1, 0}, {2, 1}}));
}

} // namespace
