/*
 * Checks how scope collection builds roads to processors. A processor input fed through a
 * distributor gives one road per distributed copy. Further display areas of the same unit are
 * joined behind the roads of the first. Cube roads are put ahead of processor roads and the rest.
 * The fixture imports processor, cube and switch nodes, runs CollectScope or a visitor method, and
 * compares the road text with HopText and EndText strings. Most tests end by clearing steps and
 * checking that Uses() is empty, which shows every output hold a walk takes is carried by a step.
 */
#include "spath/CollectionGraph.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/graph/SPathProbe.h"
#include "spath/graph/SPathVistor.h"
#include "spath/graph/SignalTypes.h"
#include "spath/search/Collectors.h"

namespace {

// Second input type on P1 and the input type of the entry hop in the locate cases, so a result of
// kArgb shows the type came from that hop and not from the dest.
constexpr int kArgb = 5;
constexpr int kInput = 0x0103;
// A distributed channel keeps the input in its low 16 bits and puts the copy number in the top
// byte: 1 << 24 | 0x0103 is 0x01000103, and kDistributed2 is 0x02000103.
constexpr int kDistributed1 = 1 << 24 | kInput;
constexpr int kDistributed2 = 2 << 24 | kInput;
// Dest channel at which the VLINK roads end on each processor.
constexpr int kAppInput = int(0xF0000002);

// Window k of the display area of slot s, channel 1.
constexpr int Window(int slot, int k)
{
    // Slot is shifted to bit 16 and k fills the low byte, so Window(2, 1) is 0xF0020101; in the
    // tests, copy k of the distributor shows in window k.
    return int(0xF0000000u | unsigned(slot) << 16 | 1u << 8 | unsigned(k));
}

// Adds to CollectionGraphTest a helper that imports one processor whose single input is reached
// through its distributor.
class ProcessorCollectionTest : public CollectionGraphTest {
protected:
    // S reaches input 0x0103 of the processor through a distributor that feeds two windows.
    void AddDistributedProcessor(const std::string& oid, const std::string& model, std::list<SIGNAL_BOARD> display = {})
    {
        auto processor = ProcessorRecord(oid, model, {SignalInput(kInput, {kHdmi}, "S", 2)});
        // An empty display list leaves the processor without areas, so its roads end at the
        // processor itself, as in the first test.
        processor->display = std::move(display);
        Import(&BuildProcessorNodes, processor);
    }
};

TEST_F(ProcessorCollectionTest, ASingleProcessorGetsItsMainRoadAndThenTheDistributorsSiblingRoad)
{
    // Without areas, each distributor copy gives one road ending at PROC.1 on that copy's channel,
    // and copy 1 comes first.
    AddDistributedProcessor("PROC.1", "Velmora Tovra");
    EXPECT_EQ(CollectScope({"PROC.1"}), kFound);
    EXPECT_EQ(Text(roads), "S > " + HopText("1-3.PROC.1", kInput, kDistributed1) + " > " +
                               EndText("PROC.1", kDistributed1) + "\nS > " +
                               HopText("1-3.PROC.1", kInput, kDistributed2) + " > " + EndText("PROC.1", kDistributed2) +
                               '\n');
    // Clearing the steps releases every hold they carry, so no output may stay in use afterwards.
    steps.clear();
    EXPECT_EQ(Uses(), "");
}

TEST_F(ProcessorCollectionTest, TheOtherAreasOfTheUnitAreJoinedBehindEachRoadOfTheFirst)
{
    AddDistributedProcessor("PROC.5", "Velmora Bex500", {{"10.0.0.5", {}, 1, 1}, {"10.0.0.6", {}, 2, 1}});
    const std::string first = "10.0.0.5:1-1|PROC.5";
    const std::string second = "10.0.0.6:2-1|PROC.5";
    ASSERT_TRUE(Device(first) && Device(second));
    // The roads are expected in device-sequence order, so the test first pins that the first area
    // precedes the second.
    ASSERT_LT(Device(first)->sequence, Device(second)->sequence);

    // The scope names the second area first, yet for each copy the first area's road comes first,
    // so scope order does not decide the road order.
    EXPECT_EQ(CollectScope({second, first}), kFound);
    // Builds the expected text for one copy and one area: the distributor hop into the copy, then
    // PROC.5 from that copy to the area's window.
    const auto road = [](int distributed, const std::string& area, int window) {
        return "S > " + HopText("1-3.PROC.5", kInput, distributed) + " > " + HopText("PROC.5", distributed, window) +
               " > " + EndText(area, window) + '\n';
    };
    // Copy 1 reaches windows 0xF0010101 and 0xF0020101, copy 2 reaches the k = 2 windows, and both
    // copy-2 roads follow both copy-1 roads.
    EXPECT_EQ(Text(roads), road(kDistributed1, first, Window(1, 1)) + road(kDistributed1, second, Window(2, 1)) +
                               road(kDistributed2, first, Window(1, 2)) + road(kDistributed2, second, Window(2, 2)));
    steps.clear();
    EXPECT_EQ(Uses(), "");
}

TEST_F(ProcessorCollectionTest, AJoinedRoadEntersWhereTheFirstRoadEnteredAProcessorThatPutsOutNoIpVideo)
{
    // P0 sends S as IP video to P1, whose areas A1 and A2 show it.
    Add(SwitchNode("P0", RT_PROCESSOR, {SignalInput(1, {kHdmi})}, {Output(1, {ST_IPVIDEO})}),
        SwitchNode("P1", RT_PROCESSOR, {Input(1, {kArgb, kHdmi}, {{"P0", RT_PROCESSOR, 1}})},
                   {Output(11, {kHdmi}), Output(12, {kHdmi})}),
        SwitchNode("A1|P1", RT_BHPROCDISPLAY, {Input(11, {kHdmi}, {{"P1", RT_PROCESSOR, 11}})}, {}),
        SwitchNode("A2|P1", RT_BHPROCDISPLAY, {Input(12, {kHdmi}, {{"P1", RT_PROCESSOR, 12}})}, {}));

    // Both areas are in scope, and the A2 road is built by joining onto the A1 road at the point
    // where it entered P1.
    EXPECT_EQ(CollectScope({"A1|P1", "A2|P1"}), kFound);
    EXPECT_EQ(Text(roads), "S > P0 1>1 > P1 1>11 > A1|P1:11\nS > P0 1>1 > P1 1>12 > A2|P1:12\n");
    ASSERT_EQ(roads.size(), 2u);
    // The second road is the joined one.
    const SPATH_ROAD& joined = roads.back();
    EXPECT_EQ(joined.src, roads.front().src);
    EXPECT_EQ(joined.routing.front(), roads.front().routing.front()) << "the first road's hop before the entry";
    EXPECT_EQ(joined.routing.back().inportoutput, ST_IPVIDEO) << "what entered P1 on the first road";
    EXPECT_EQ(Uses(), "P0:1<-1 x1 P1:11<-1 x1 P1:12<-1 x1 ") << "the joined road holds only what it adds";
    steps.clear();
    EXPECT_EQ(Uses(), "");
}

TEST_F(ProcessorCollectionTest, ARoadEntersItsProcessorAtTheDestWithoutAProcessorHopThatPutsOutNoIpVideo)
{
    Add(SwitchNode("P", RT_PROCESSOR, {Input(4, {kHdmi})}, {}));
    // Expected results of LocateRoadProcessorInput for one road; fallback is set when the entry
    // comes from the dest rather than from a processor hop.
    struct Case {
        const char* name;
        SPATH_ROAD road;
        std::string entry;
        int channel;
        int signalType;
        bool fallback;
        // Of the entry hop; the number of hops for none.
        long position;
    };
    // Q is a processor hop that puts out IP video; in the dest case the entry still comes from the
    // dest, so such a hop is never taken as the entry.
    const SPATH_ROUTING ipVideoHop{"Q", RT_PROCESSOR, 1, kHdmi, 2, ST_IPVIDEO, ""};
    const SPATH_ROUTING entryHop{"P", RT_PROCESSOR, 4, kArgb, 5, kHdmi, ""};
    // Processor hop: P's hop at index 1 gives channel 4 and its input type kArgb. Dest: with only
    // Q's hop, the dest P:4 of type ST_APP is used and the iterator is end(), at distance 1.
    // Unknown: X is not in the graph, so the entry comes back null, while 7 and ST_VLINK still
    // come from the dest.
    const std::vector<Case> cases = {
        {"processor hop", Road(Endpoint("S", RT_SIGNAL, -1, kHdmi), {ipVideoHop, entryHop}, Endpoint("A", 0, 9, kHdmi)),
         "P", 4, kArgb, false, 1},
        {"dest", Road(Endpoint("S", RT_SIGNAL, -1, kHdmi), {ipVideoHop}, Endpoint("P", RT_PROCESSOR, 4, ST_APP)), "P",
         4, ST_APP, true, 1},
        {"unknown", Road(Endpoint("V", RT_SIGNAL, -1, ST_VLINK), {}, Endpoint("X", RT_PROCESSOR, 7, ST_VLINK)), "", 7,
         ST_VLINK, true, 0},
    };
    // Starts non-null and is reused across the cases, so the unknown case shows that the call
    // resets it to null.
    std::shared_ptr<CSPathDevice> entry = Device("P");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        bool fallback = false;
        int channel = -1;
        int signalType = 0;
        std::list<SPATH_ROUTING>::const_iterator hop;
        LocateRoadProcessorInput(fallback, visitor, test.road, entry, channel, signalType, hop);
        EXPECT_EQ(entry ? entry->name : "", test.entry);
        EXPECT_EQ(channel, test.channel);
        EXPECT_EQ(signalType, test.signalType);
        EXPECT_EQ(fallback, test.fallback);
        EXPECT_EQ(std::distance(test.road.routing.begin(), hop), test.position);
    }
    SPATH_ROAD_LIST further;
    // A null entry device gives kNoRoad even with P listed as a processor.
    EXPECT_EQ(visitor.CollectFurtherProcessorRoads(further, avoided, nullptr, 7, {Device("P")}, reachable, steps, used),
              kNoRoad)
        << "no probe without an entry device";
}

TEST_F(ProcessorCollectionTest, AFailedJoinAfterAVlinkRoadWalksEveryProcessorOnItsOwn)
{
    // V is a VLINK-typed signal.
    PutSignal("V", "Link", ST_VLINK);
    struct Case {
        const char* signal;
        RESULT_STATUS result;
        std::string roads;
    };
    // The APP input, tried first, takes VLINK signals as well.
    const std::string app = std::to_string(kAppInput);
    // For V, each processor is reached at the APP input by its own walk. For S, the whole
    // collection answers kNoRoad and leaves no road.
    for (const Case& test :
         std::vector<Case>{{"V", kFound, "V > PROC.1:" + app + "\nV > PROC.2:" + app + '\n'}, {"S", kNoRoad, ""}}) {
        SCOPED_TRACE(test.signal);
        // Rebuilding the graph for each case keeps nodes and holds from the previous signal from
        // carrying over.
        ResetGraph();
        for (const char* oid : {"PROC.1", "PROC.2"})
            Import(&BuildProcessorNodes, ProcessorRecord(oid, "Velmora Tovra", {SignalInput(1, {kHdmi})}));
        EXPECT_EQ(CollectScope({"PROC.1", "PROC.2"}, test.signal), test.result);
        EXPECT_EQ(Text(roads), test.roads) << "PROC.2 has no road from PROC.1's input";
        // Neither outcome marks any device as avoided.
        EXPECT_TRUE(avoided.empty());
        steps.clear();
        EXPECT_EQ(Uses(), "");
    }
}

TEST_F(ProcessorCollectionTest, CubeRoadsStayAheadOfTheProcessorsAndTheOtherDevicesRoadsFollow)
{
    for (const char* cube : {"U1", "U2"})
        Import(&BuildCubeNodes, CubeRecord(cube, {SignalInput(0x0C, {kHdmi})}, 1));
    Import(&BuildProcessorNodes, ProcessorRecord("PROC.1", "Velmora Tovra", {SignalInput(1, {kHdmi})}));
    Add(SwitchNode("D", RT_DISTRIBUTOR, {SignalInput(1, {kHdmi})}, {Output(1, {kHdmi}), Output(2, {kHdmi})}),
        SwitchNode("M", RT_MATRIX,
                   {Input(1, {kHdmi}, {{"D", RT_DISTRIBUTOR, 1}}), Input(2, {kHdmi}, {{"D", RT_DISTRIBUTOR, 2}})}, {}));
    // Every D output reports a fan-out of 2, which lets one walk through D also yield the road
    // through D's other output, listed before that walk's own road.
    Device("D")->fanout = [](const std::string&, int) { return 2; };

    // The scope order M, PROC.1, U2, U1 is not the road order: cube roads come first in U1, U2
    // order, then the processor, then the rest.
    EXPECT_EQ(CollectScope({"M", "PROC.1", "U2", "U1"}), kFound);
    // A cube road runs through the cube's INTERFACE and LOOP devices and ends at channel 1 of the
    // cube itself.
    const auto cube = [](const std::string& name) {
        return "S > " + HopText("INTERFACE|" + name, 0x10C, 0x121) + " > " + HopText("LOOP|" + name, 0x121, 1) + " > " +
               name + ":1\n";
    };
    EXPECT_EQ(Text(roads), cube("U1") + cube("U2") + "S > PROC.1:1\nS > D 1>2 > M:2\nS > D 1>1 > M:1\n")
        << "a walk's further roads come before its own";
    // A cube road's dest is typed RT_UNITWND on channel 1 with the kHdmi type.
    EXPECT_EQ(roads.front().dest, (SPATH_ENDPOINT{"U1", RT_UNITWND, 1, kHdmi, ""}));
    steps.clear();
    EXPECT_EQ(Uses(), "");
}

TEST_F(ProcessorCollectionTest, RoadsToAProbedInputComeWithoutSource)
{
    Add(SwitchNode("M", RT_MATRIX, {SignalInput(1, {kHdmi})}, {Output(1, {kHdmi}), Output(2, {kHdmi})}),
        SwitchNode("N", RT_MATRIX, {Input(1, {kHdmi}, {{"M", RT_MATRIX, 1}}), Input(2, {kHdmi}, {{"M", RT_MATRIX, 2}})},
                   {Output(1, {kHdmi})}));
    // A fan-out of 2 on M makes the seek from the probe on M input 1 return the roads through both
    // of M's outputs into N.
    Device("M")->fanout = [](const std::string&, int) { return 2; };
    {
        const SPATH_PROBE probe(Device("M"), 1);
        EXPECT_EQ(
            visitor.SeekRoadsToProbeNode(probe.candidate, Device("N"), false, reachable, roads, steps, avoided, used),
            kFound);
    }
    EXPECT_EQ(Text(roads), " > M 1>1 > N:1\n > M 1>2 > N:2\n") << "the fan-out's further road comes last";
    // The probe has no signal, so every road's src stays a default endpoint.
    for (const SPATH_ROAD& road : roads)
        EXPECT_EQ(road.src, SPATH_ENDPOINT());
    steps.clear();
    EXPECT_EQ(Uses(), "");
}

} // namespace
