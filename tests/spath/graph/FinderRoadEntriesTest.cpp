/*
 * Tests the finder's road entry points on a small graph: occupying and releasing roads through a
 * matrix, and tracing a device input back to its source. Each test starts from the fixture's
 * graph, where MTX.1 writes its switches into the fixture's log. The tests then check use counts,
 * current inputs, the switch map and the traced roads. Counts takes a snapshot of every output
 * link, so a test can compare the whole graph before and after a call.
 */
#include "spath/RoadOccupation.h"
#include "spath/SPathApi.h"

#include <map>
#include <tuple>

namespace {

constexpr int kRoadEntriesHdmi = 7;
constexpr int kYPbPr = 4;

// Both entry points are expected to answer this status on success: module SPATH with code 0.
constexpr RESULT_STATUS kFinderDone(MODULE_SPATH, 0);

// SIG.1 feeds input 1 of matrix MTX.1, whose output 2 feeds input 1 of MON.1; MON.1's input 2 has no source.
class FinderRoadEntriesTest : public RoadOccupationTest {
protected:
    void SetUp() override
    {
        RoadOccupationTest::SetUp();
        PutSignal("SIG.1", "", kRoadEntriesHdmi);
        // SIG.2 is stored, but no input lists it; only the fromSig2 road refers to it.
        PutSignal("SIG.2", "", kRoadEntriesHdmi);
        // MON.1's input 2 supports two signal types and has no source, which the trace test needs
        // to get a road with no start.
        Add(MatrixNode("MTX.1", {Input(1, {kRoadEntriesHdmi}, {{"SIG.1", RT_SIGNAL, -1}}), Input(2, {kRoadEntriesHdmi})},
                       {Output(1, {kRoadEntriesHdmi}), Output(2, {kRoadEntriesHdmi})}),
            SwitchNode("MON.1", RT_MDEVICE,
                       {Input(1, {kRoadEntriesHdmi}, {{"MTX.1", RT_MATRIX, 2}}), Input(2, {kRoadEntriesHdmi, kYPbPr})}, {}));
        // Writing MTX.1's switches to log lets the first test check the order of connects and
        // disconnects.
        LogSwitches(*Device("MTX.1"), true);
    }

    // Use count, current input and per-input counts of every output in the graph.
    std::map<std::pair<std::string, int>, std::tuple<int, int, std::map<int, int>>> Counts() const
    {
        // The key is device name and output channel, and tuples compare as a whole, so a change to
        // any use count, current input or per-input count makes two snapshots differ.
        std::map<std::pair<std::string, int>, std::tuple<int, int, std::map<int, int>>> counts;
        for (const auto& [name, device] : visitor.devices)
            for (const auto& [output, link] : device->outports)
                counts[{name, output}] = {link->useCount, link->currentInput, link->inputCounts};
        return counts;
    }

    const SPATH_ROAD fromSig1 = Road(Endpoint("SIG.1", RT_SIGNAL, -1, kRoadEntriesHdmi), {Hop("MTX.1", RT_MATRIX, 1, 2)},
                                     Endpoint("MON.1", RT_MDEVICE, 1, kRoadEntriesHdmi));
    // WALL.1 is not in the graph, yet occupying this road together with fromSig1 is still expected
    // to answer done.
    const SPATH_ROAD fromSig2 = Road(Endpoint("SIG.2", RT_SIGNAL, -1, kRoadEntriesHdmi), {Hop("MTX.1", RT_MATRIX, 2, 1)},
                                     Endpoint("WALL.1", RT_PROCESSOR, 1, kRoadEntriesHdmi));
};

TEST_F(FinderRoadEntriesTest, OccupyThenReleaseAnswersDoneAndLeavesEveryCountAsBefore)
{
    const auto before = Counts();
    PlanMaps occupied;
    PlanMaps released;

    // The two roads use different outputs of MTX.1, so each output gets one use: output 2 from
    // input 1 and output 1 from input 2.
    EXPECT_EQ(SPathOccupyRoutes({&fromSig1, &fromSig2}, &occupied.plan), kFinderDone);
    EXPECT_EQ(OutputLink("MTX.1", 2).useCount, 1);
    EXPECT_EQ(OutputLink("MTX.1", 1).currentInput, 2);
    EXPECT_EQ(occupied.matrix, (SPATH_SWITCH_MAP{{"MTX.1", {{1, {2}}, {2, {1}}}}}));

    EXPECT_EQ(SPathReleaseRoutes({&fromSig1, &fromSig2}, &released.plan), kFinderDone);
    // Release has to undo every count that occupation changed, so the snapshot equals the one
    // taken before.
    EXPECT_EQ(Counts(), before);
    // Connects come in road order with use 1, then disconnects in the same order with use 0.
    EXPECT_EQ(log, (std::vector<std::string>{"connect MTX.1 1->2 use 1", "connect MTX.1 2->1 use 1",
                                             "disconnect MTX.1 1->2 use 0", "disconnect MTX.1 2->1 use 0"}));
}

TEST_F(FinderRoadEntriesTest, ATraceOfAnUnknownDeviceOrOfAnInputWithoutSources)
{
    std::list<SPATH_ROAD> roads;
    SPathTraceOutputSource("NONE", 1, roads);
    EXPECT_TRUE(roads.empty());

    // This call reuses the same list, which the previous call left empty, so it holds only this
    // trace's road.
    SPathTraceOutputSource("MON.1", 2, roads);
    // With no source, the road has no start and no hops, and its end carries 4 (kYPbPr) rather
    // than 7.
    EXPECT_EQ(roads, std::list<SPATH_ROAD>{Road({}, {}, Endpoint("MON.1", RT_MDEVICE, 2, kYPbPr))})
        << "the input's smallest signal type";
}

TEST_F(FinderRoadEntriesTest, ATraceThroughAnOccupiedMatrixOutputEndsAtTheTracedInputAndTakesTheOutputOnceMore)
{
    // A null plan is passed because this test only needs MTX.1 output 2 to hold one use.
    SPathOccupyRoutes({&fromSig1}, nullptr);

    std::list<SPATH_ROAD> roads;
    SPathTraceOutputSource("MON.1", 1, roads);

    SPATH_ROUTING hop = Hop("MTX.1", RT_MATRIX, 1, 2);
    // The traced hop has both its input and output signal types set, so the expected hop sets them
    // too.
    hop.inportoutput = hop.outportoutput = kRoadEntriesHdmi;
    EXPECT_EQ(roads, std::list<SPATH_ROAD>{Road(Endpoint("SIG.1", RT_SIGNAL, -1, kRoadEntriesHdmi), {hop},
                                                 Endpoint("MON.1", RT_MDEVICE, 1, kRoadEntriesHdmi))});
    // The trace takes the occupied output once more, so its use count goes from 1 to 2.
    EXPECT_EQ(OutputLink("MTX.1", 2).useCount, 2);
}

} // namespace
