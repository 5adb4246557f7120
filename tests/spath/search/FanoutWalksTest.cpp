/*
 * Covers the extra roads that a fanning-out device adds to a signal walk. When a walk passes an
 * input that feeds several outputs, each further output must reach the start device through an
 * input of its own. The walk fails, holding nothing, if the outputs are too few. The tests read
 * the main roads, the extra roads and the held outputs. They also call SeekFanoutRoads directly
 * with a count of zero.
 */
#include "spath/WalkGraph.h"
#include "spath/graph/SPathVistor.h"
#include "spath/graph/SignalTypes.h"

namespace {

// Fixture for these tests, built on the signal-walk fixture.
class FanoutWalksTest : public WalkGraphTest {
protected:
    // A distributor D whose input 1 (fed by S) reaches `fanout` of its outputs at once.
    void AddDistributor(int fanout, std::vector<int> outputs, int signalType = kHdmi)
    {
        // Each listed output of D is created with the given signal type.
        std::vector<SPATH_OUTPUT_STATIC> records;
        for (int output : outputs)
            records.push_back(Output(output, {signalType}));
        // D's only input is fed by signal S, and its fanout count is fixed for every output asked.
        Add(SwitchNode("D", RT_DISTRIBUTOR, {Input(1, {kHdmi}, {{"S", RT_SIGNAL, -1}})}, std::move(records)));
        // The count is captured by value, so the lambda outlives this call.
        Device("D")->fanout = [fanout](const std::string&, int) { return fanout; };
    }
};

TEST_F(FanoutWalksTest, EachFurtherOutputOfTheInputReachesTheStartDeviceThroughAnInputOfItsOwn)
{
    AddDistributor(3, {1, 2, 3});
    Add(SwitchNode("P", RT_PROCESSOR,
                   {Input(1, {kHdmi}, {{"D", RT_DISTRIBUTOR, 1}}), Input(2, {kHdmi}, {{"D", RT_DISTRIBUTOR, 1}}),
                    Input(3, {kHdmi}, {{"D", RT_DISTRIBUTOR, 2}}), Input(4, {kHdmi}, {{"D", RT_DISTRIBUTOR, 3}})},
                   {}));
    // The search starts at P and looks for signal S.
    EXPECT_EQ(visitor.SeekSignalRoads(Drive("P"), SignalTarget("S")), kFound);
    EXPECT_EQ(Text(roads), "S > D 1>1 > P:1\n");
    // P's input 2 also hangs on D output 1, which the main road already uses, so the extra roads
    // go to inputs 3 and 4.
    EXPECT_EQ(Text(extraRoads), "S > D 1>2 > P:3\nS > D 1>3 > P:4\n");
    // Each of D's outputs is held once, for input 1.
    EXPECT_EQ(Uses(), "D:1<-1 x1 D:2<-1 x1 D:3<-1 x1 ") << "the siblings are held for input 1, output 1 only once";
    steps.clear();
    EXPECT_EQ(Uses(), "");
}

TEST_F(FanoutWalksTest, TooFewSiblingOutputsFailTheCandidateAndHoldNothing)
{
    AddDistributor(4, {1, 2, 3});
    Add(SwitchNode("P", RT_PROCESSOR,
                   {Input(1, {kHdmi}, {{"D", RT_DISTRIBUTOR, 1}}), Input(2, {kHdmi}, {{"D", RT_DISTRIBUTOR, 2}}),
                    Input(3, {kHdmi}, {{"D", RT_DISTRIBUTOR, 3}})},
                   {}));
    // D claims four outputs but has three, so the candidate fails. It holds no output and keeps no
    // road.
    EXPECT_EQ(visitor.SeekSignalRoads(Drive("P"), SignalTarget("S")), kNoRoad);
    EXPECT_TRUE(roads.empty() && extraRoads.empty() && steps.empty());
    EXPECT_EQ(Uses(), "");
}

TEST_F(FanoutWalksTest, AnInputThatFeedsNoOutputLeadsNowhere)
{
    // A fanout of 0 means input 1 reaches no output at all.
    AddDistributor(0, {1});
    Add(SwitchNode("P", RT_PROCESSOR, {Input(1, {kHdmi}, {{"D", RT_DISTRIBUTOR, 1}})}, {}));
    EXPECT_EQ(visitor.SeekSignalRoads(Drive("P"), SignalTarget("S")), kNoRoad);
    EXPECT_TRUE(roads.empty() && steps.empty());
    EXPECT_EQ(Uses(), "");
}

TEST_F(FanoutWalksTest, OnlyAnIpVideoInputMayCarryAnExtraRoadAsWell)
{
    // In both cases P has a single input listing both D outputs as its sources.
    for (int signalType : {int(ST_IPVIDEO), kHdmi}) {
        SCOPED_TRACE(signalType);
        ResetGraph();
        AddDistributor(2, {1, 2}, signalType);
        Add(SwitchNode("P", RT_PROCESSOR,
                       {Input(1, {signalType}, {{"D", RT_DISTRIBUTOR, 1}, {"D", RT_DISTRIBUTOR, 2}})}, {}));
        const RESULT_STATUS result = visitor.SeekSignalRoads(Drive("P"), SignalTarget("S"));
        if (signalType == ST_IPVIDEO) {
            EXPECT_EQ(result, kFound);
            // Only an IP-video input may serve the main road and the extra road through the same
            // input. An HDMI input then has no second input for the extra road, so the search
            // fails.
            EXPECT_EQ(Text(roads), "S > D 1>2 > P:1\n") << "IP-video sources are tried from the last";
            EXPECT_EQ(Text(extraRoads), "S > D 1>1 > P:1\n");
        } else {
            EXPECT_EQ(result, kNoRoad);
        }
    }
}

TEST_F(FanoutWalksTest, ACountOfZeroSucceedsAtOnce)
{
    AddDistributor(1, {1, 2});
    // The node is D output 1, and the candidate reaches it through input 1 as HDMI.
    const SPATH_NODE node = NodeAt("D", 1);
    const SPATH_CANDIDATE candidate{1, kHdmi, &node};
    const SPATH_WALK_STATE level = State();
    // Both variants return found at once when asked for zero further roads, adding no road or
    // step.
    EXPECT_EQ(visitor.SeekFanoutRoads({Device("D"), &candidate, -1}, node, 1, 0, level), kFound);
    EXPECT_EQ(visitor.SeekFanoutRoadsB({Device("D"), nullptr, 1}, node, 1, 0, level), kFound);
    EXPECT_TRUE(roads.empty() && steps.empty());
}

TEST_F(FanoutWalksTest, AWalkStartedAtANodeSeeksItsExtraRoadsFromThatNode)
{
    // The extra walks start at the start output again, which the main walk holds: only an IP-video output goes
    // on with another input.
    AddDistributor(2, {1, 2});
    Add(SwitchNode("N", RT_MATRIX,
                   {Input(1, {kHdmi}, {{"D", RT_DISTRIBUTOR, 1}}), Input(2, {kHdmi}, {{"D", RT_DISTRIBUTOR, 2}})},
                   {Output(1, {ST_IPVIDEO})}));
    // The walk starts at N's IP-video output 1 instead of at a device's input.
    EXPECT_EQ(visitor.SeekSignalRoadsB(Drive("N", 1), SignalTarget("S")), kFound);
    EXPECT_EQ(Text(roads), "S > D 1>1 > N 1>1 > \nS > D 1>2 > N 2>1 > \n");
    // N output 1 is held twice, once by the main walk and once by the extra walk, and is left
    // switched to input 2.
    EXPECT_EQ(Uses(), "D:1<-1 x1 D:2<-1 x1 N:1<-2 x2 ") << "each extra walk holds the start output again";
}

} // namespace
