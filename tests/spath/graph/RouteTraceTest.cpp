/*
 * Tests how the route graph walks backwards from a device input, through each device's current
 * switch, either to find the feeding signal or to rebuild the roads that reach the input.
 * RouteGraphTest supplies Add, MatrixNode, SwitchNode and Device. Switch stands in for an occupied
 * road by setting an output's use count and current input, which is the state GetFeedingSignal and
 * TraceInput follow.
 */
#include "model/records/ProcessorRecords.h"
#include "spath/RouteGraph.h"

namespace {

class RouteTraceTest : public RouteGraphTest {
protected:
    // Switches an input of a device to one of its outputs, as an occupied road leaves it.
    void Switch(const std::string& device, int input, int output)
    {
        const auto link = Device(device)->GetOutportLink(output);
        // Starting at 1 makes trace counts easy to read, because each TraceInput adds one more use
        // to every output it passes.
        link->useCount = 1;
        link->currentInput = input;
    }

    std::shared_ptr<BASE_SIGNAL_RESOURCE> PutSignal(const std::string& oid, int output)
    {
        auto signal = std::make_shared<BASE_SIGNAL_RESOURCE>();
        signal->oid = oid;
        signal->type = RT_SIGNAL;
        signal->output = output;
        signal->model = "IPC-1";
        store.Put(signal);
        return signal;
    }
};

TEST_F(RouteTraceTest, TheFeedingSignalIsTheFirstSignalInNameAndChannelOrder)
{
    // M's input 1 lists S2 before S1, yet the answer is S1. Sources are therefore ordered by name
    // and channel, not by insertion.
    Add(MatrixNode("M", {Input(1, {7}, {{"S2", RT_SIGNAL, -1}, {"S1", RT_SIGNAL, -1}}), Input(2, {7})},
                   {Output(1, {7})}),
        MatrixNode("W", {Input(4, {7}, {{"M", RT_MATRIX, 1}})}, {}));
    // signal starts stale to show that each call overwrites it.
    std::string signal = "stale";
    EXPECT_TRUE(visitor.GetFeedingSignal("M", 1, signal));
    EXPECT_EQ(signal, "S1");

    Switch("M", 1, 1);
    EXPECT_TRUE(visitor.GetFeedingSignal("W", 4, signal)) << "through the current switch of M";
    EXPECT_EQ(signal, "S1");
    EXPECT_TRUE(visitor.GetFeedingSignal("M", 2, signal)) << "an input without sources looks at every input";
    // An unknown device fails the lookup and also clears signal to an empty string.
    EXPECT_FALSE(visitor.GetFeedingSignal("NOWHERE", 1, signal));
    EXPECT_EQ(signal, "");
}

TEST_F(RouteTraceTest, AProcessorAndItsAudioMatrixSwitchedIntoEachOtherEndTheWalks)
{
    // P's input 9 is fed by output 2 of Audio|P, and input 1 of Audio|P is fed by P's output 5.
    // Switching both devices closes a loop.
    Add(SwitchNode("P", RT_PROCESSOR, {Input(9, {0x13}, {{"Audio|P", RT_MATRIX, 2}})}, {Output(5, {0x13})}),
        MatrixNode("Audio|P", {Input(1, {0x13}, {{"P", RT_PROCESSOR, 5}})}, {Output(2, {0x13})}));
    Switch("P", 9, 5);
    Switch("Audio|P", 1, 2);

    std::string signal;
    // The walk returns to the device it started from and finds no signal.
    EXPECT_FALSE(visitor.GetFeedingSignal("P", 9, signal));
    std::list<SPATH_ROAD> roads;
    Device("P")->TraceInput(9, roads);
    EXPECT_TRUE(roads.empty()) << "the walk came round to where it started";
}

TEST_F(RouteTraceTest, ATraceFollowsTheCurrentSwitchesAndTakesEachOutputOnceMore)
{
    PutSignal("S1", 7);
    Add(MatrixNode("M", {Input(2, {7}, {{"S1", RT_SIGNAL, -1}})}, {Output(3, {7})}),
        MatrixNode("W", {Input(4, {7}, {{"M", RT_MATRIX, 3}})}, {}));
    Switch("M", 2, 3);

    std::list<SPATH_ROAD> roads;
    Device("W")->TraceInput(4, roads);
    // The trace yields one road from S1 through M, from input 2 to output 3.
    ASSERT_EQ(roads.size(), 1u);
    const SPATH_ROAD& road = roads.front();
    EXPECT_EQ(road.src, (SPATH_ENDPOINT{"S1", RT_SIGNAL, -1, 7, ""}));
    EXPECT_EQ(road.dest, (SPATH_ENDPOINT{"M", RT_MATRIX, 2, 7, ""}));
    EXPECT_EQ(road.routing, (std::list<SPATH_ROUTING>{{"M", RT_MATRIX, 2, 7, 3, 7, ""}}));
    // Switch left M's output 3 at 1 use and this trace added one, giving 2. A second trace gives
    // 3.
    EXPECT_EQ(Device("M")->GetOutportLink(3)->useCount, 2);

    roads.clear();
    Device("W")->TraceInput(4, roads);
    EXPECT_EQ(Device("M")->GetOutportLink(3)->useCount, 3) << "once more per trace";
}

TEST_F(RouteTraceTest, ATraceEndsAtAnUnusedOutputOrAnInputWithoutLiveSources)
{
    // W's input 4 is fed by M's unswitched output 3 and by GONE, which is removed before the
    // trace. Input 5 has no sources.
    Add(MatrixNode("M", {}, {Output(3, {7, 8})}),
        MatrixNode("W", {Input(4, {8, 9}, {{"M", RT_MATRIX, 3}, {"GONE", RT_MATRIX, 1}}), Input(5, {9})}, {}));
    Add(MatrixNode("GONE", {}, {Output(1, {7})}));
    visitor.RemoveDevice("GONE");

    std::list<SPATH_ROAD> roads;
    Device("W")->TraceInput(4, roads);
    ASSERT_EQ(roads.size(), 1u);
    // M's output has no use, so the walk stops there. The road starts at M's output 3 with no
    // hops, and the use count stays at 0.
    EXPECT_EQ(roads.front().src, (SPATH_ENDPOINT{"M", RT_MATRIX, 3, 7, ""})) << "the output is not switched";
    EXPECT_TRUE(roads.front().routing.empty());
    EXPECT_EQ(Device("M")->GetOutportLink(3)->useCount, 0);

    roads.clear();
    Device("W")->TraceInput(5, roads);
    ASSERT_EQ(roads.size(), 1u);
    // An input with no live sources still gives one road, with an empty source, ending at that
    // input.
    EXPECT_EQ(roads.front().src, SPATH_ENDPOINT{});
    EXPECT_EQ(roads.front().dest, (SPATH_ENDPOINT{"W", RT_MATRIX, 5, 9, ""}));

    Add(MatrixNode("V", {Input(1, {7}, {{"GONE", RT_MATRIX, 1}})}, {}));
    roads.clear();
    Device("V")->TraceInput(1, roads);
    EXPECT_TRUE(roads.empty()) << "the only source is gone";
    EXPECT_TRUE(Sources("V", 1).empty()) << "and pruned after the visit";
}

} // namespace
