/*
 * Tests ReduceWindowRoads and BuildModeWindowRoads, which reduce a window's roads to the form used
 * in mode data. For processor windows roads merge by source: sourceless roads are keyed by their
 * first hop, with a processor's pseudo outputs counting as one. Matrix-device windows keep every
 * road with its routing cut. BuildModeWindowRoads also counts cube destinations and loops through
 * other cubes' interfaces.
 */
#include "wall/operations/ModeWindowRoads.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/SourcePoint.h"

#include <gtest/gtest.h>

namespace {

const SPATH_ENDPOINT kModeSignal = MakeEndpoint("S1", RT_SIGNAL, 2);

TEST(ModeWindowRoadsTest, AProcessorWindowKeepsOneRoadPerSourceWithTheFirstDestination)
{
    const std::list<SPATH_ROAD> roads = {
        MakeTypedRoad(kModeSignal, MakeEndpoint("P1", RT_PROCESSOR, 1), {MakeTypedHop("M", RT_MATRIX, 1, 2)}),
        MakeTypedRoad(kModeSignal, MakeEndpoint("P1", RT_PROCESSOR, 2)),
        MakeTypedRoad(kModeSignal, MakeEndpoint("P2", RT_PROCESSOR, 1)),
    };
    std::list<SPATH_ROAD> out;

    // All three roads share kModeSignal, so one road remains: the first destination, with its
    // routing dropped.
    ReduceWindowRoads(roads, WT_DSP, out);

    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out.front().src, kModeSignal);
    EXPECT_EQ(out.front().dest, roads.front().dest);
    EXPECT_TRUE(out.front().routing.empty());
}

TEST(ModeWindowRoadsTest, SourcelessRoadsCountByTheirFirstHopAndAProcessorsPseudoOutputsCountAsOne)
{
    const std::list<SPATH_ROAD> roads = {
        MakeTypedRoad({}, MakeEndpoint("P1", RT_PROCESSOR, 1), {MakeTypedHop("P0", RT_PROCESSOR, 1, int(0xF0000001u))}),
        MakeTypedRoad({}, MakeEndpoint("P1", RT_PROCESSOR, 2), {MakeTypedHop("P0", RT_PROCESSOR, 1, int(0xF0000002u))}),
        MakeTypedRoad({}, MakeEndpoint("P1", RT_PROCESSOR, 3), {MakeTypedHop("P0", RT_PROCESSOR, 1, 5)}),
    };
    std::list<SPATH_ROAD> out;

    // The first two hops carry pseudo outputs and merge into one entry that keeps channel 1; the
    // third hop's real outport 5 makes a second entry with an empty destination oid and its hop
    // kept.
    ReduceWindowRoads(roads, WT_DSP, out);

    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.front().dest.channel, 1);
    EXPECT_TRUE(out.back().dest.oid.empty());
    EXPECT_EQ(out.back().routing.front().outport, 5);

    out.clear();
    // A sourceless road with no hops still yields one road.
    ReduceWindowRoads({MakeTypedRoad({}, MakeEndpoint("P1", RT_PROCESSOR, 1))}, WT_DSP, out);
    EXPECT_EQ(out.size(), 1u);
}

TEST(ModeWindowRoadsTest, AMatrixDeviceWindowKeepsEveryRoadCutToItsLastHop)
{
    const SPATH_ROUTING first = MakeTypedHop("A", RT_MATRIX, 1, 2);
    const SPATH_ROUTING last = MakeTypedHop("B", RT_MATRIX, 3, 4);
    const std::list<SPATH_ROAD> roads = {
        MakeTypedRoad(kModeSignal, MakeEndpoint("MD", RT_MDEVICE, 1), {first, last}),
        MakeTypedRoad(kModeSignal, MakeEndpoint("MD", RT_MDEVICE, 2), {first, last}),
        MakeTypedRoad({}, MakeEndpoint("MD", RT_MDEVICE, 3), {first}),
    };
    std::list<SPATH_ROAD> out;

    ReduceWindowRoads(roads, WT_MDEVICE, out);

    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out.front().src, kModeSignal);
    EXPECT_EQ(out.front().routing, (std::list<SPATH_ROUTING>{last}));
    EXPECT_EQ(std::next(out.begin())->dest.channel, 2);
    EXPECT_EQ(out.back().src, SPATH_ENDPOINT{});
    // The sourceless road keeps its single hop, and it appears twice in the output routing.
    EXPECT_EQ(out.back().routing, (std::list<SPATH_ROUTING>{first, first}));
}

TEST(ModeWindowRoadsTest, ModeRoadsCountDestinationsAndForeignLoops)
{
    std::list<SPATH_ROAD> out;
    int loop = -1;
    int cube = -1;
    // Both counters are set even for empty input, -1 becoming 0.
    BuildModeWindowRoads({}, WT_LSP, out, loop, cube);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(loop, 0);
    EXPECT_EQ(cube, 0);

    // Two cubes; the second road loops through the interfaces of C1 and C3 on its way to C2.
    const std::list<SPATH_ROAD> roads = {
        MakeTypedRoad(kModeSignal, MakeEndpoint("KOLM_UNITWND|C1", RT_UNITWND, 1),
                      {MakeTypedHop("C1_IF", RT_UNITINTERFACE, 1, 1)}),
        MakeTypedRoad(kModeSignal, MakeEndpoint("C2", RT_UNITWND, 1),
                      {MakeTypedHop("C1_IF", RT_UNITINTERFACE, 1, 1), MakeTypedHop("C3_IF", RT_UNITINTERFACE, 1, 1),
                       MakeTypedHop("C2_IF", RT_UNITINTERFACE, 1, 1)}),
    };
    BuildModeWindowRoads(roads, WT_LSP, out, loop, cube);
    // C1 and C2 count as two cubes, and the passes through C1_IF and C3_IF on the road to C2 count
    // as two loops.
    EXPECT_EQ(cube, 2);
    EXPECT_EQ(loop, 2);
    ASSERT_EQ(out.size(), 1u);
    // For cube windows the one reduced road carries no destination oid.
    EXPECT_TRUE(out.front().dest.oid.empty());

    out.clear();
    BuildModeWindowRoads(roads, WT_MDEVICE, out, loop, cube);
    ASSERT_EQ(out.size(), 1u);
    // The same roads as a matrix-device window keep the first road's destination oid.
    EXPECT_EQ(out.front().dest.oid, "KOLM_UNITWND|C1");
}

} // namespace
