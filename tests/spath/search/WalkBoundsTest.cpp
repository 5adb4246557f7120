/*
 * Checks the limits that keep a failing route search bounded: a loop between two matrices, a hub
 * that many boxes can return to, a 600-hop chain, sibling outputs sharing a remembered failure,
 * and layered meshes. SetUp sends debug text into debugLines through a sink and zeroes the shared
 * walk-level counter. TearDown puts the old sink back. Tests compare the level count with
 * CSPathWalkBounds::Budget and look for the one "stopped after" line the budget writes. Uses()
 * returns an empty string when a search holds no output after it returns.
 */
#include "platform/DebugOutput.h"
#include "spath/MeshGraph.h"
#include "spath/WalkGraph.h"
#include "spath/graph/SignalTypes.h"
#include "spath/search/WalkBounds.h"

namespace {

class WalkBoundsTest : public WalkGraphTest {
protected:
    void SetUp() override
    {
        WalkGraphTest::SetUp();
        // The old sink is kept so TearDown can restore it, because the lambda captures this
        // fixture, which is destroyed after the test.
        previousSink = SetDebugOutputSink([this](std::string_view text) { debugLines.emplace_back(text); });
        // SPathWalkLevelCount returns a reference to one counter shared by every search, so
        // zeroing it here makes each test's level checks count only its own searches.
        SPathWalkLevelCount() = 0;
    }
    void TearDown() override
    {
        // The sink is restored before the base TearDown runs, so nothing logged while the graph is
        // torn down reaches this fixture's vector.
        SetDebugOutputSink(previousSink);
        WalkGraphTest::TearDown();
    }

    // A chain M1 <- ... <- M<length>, with the signal S at M1's input.
    void AddChain(int length)
    {
        SPathNodeList nodes;
        // M<index> has one input, fed by output 1 of M<index-1>, except M1, which is fed by the
        // signal S on channel -1. For example, length 3 gives S > M1 > M2 > M3.
        for (int index = 1; index <= length; ++index) {
            const std::list<SPATH_HEADWATER> feeder = {
                index == 1 ? SPATH_HEADWATER{"S", RT_SIGNAL, -1}
                           : SPATH_HEADWATER{"M" + std::to_string(index - 1), RT_MATRIX, 1}};
            nodes.push_back(
                SwitchNode("M" + std::to_string(index), RT_MATRIX, {Input(1, {kHdmi}, feeder)}, {Output(1, {kHdmi})}));
        }
        visitor.AddNodes(nodes);
    }

    DebugOutputSink previousSink;
    std::vector<std::string> debugLines;
};

TEST_F(WalkBoundsTest, TwoMatricesFeedingEachOtherEndAFailingSearch)
{
    Add(SwitchNode("A", RT_MATRIX, {Input(1, {kHdmi}, {{"B", RT_MATRIX, 1}})}, {Output(1, {kHdmi})}),
        SwitchNode("B", RT_MATRIX, {Input(1, {kHdmi}, {{"A", RT_MATRIX, 1}})}, {Output(1, {kHdmi})}),
        SwitchNode("P", RT_PROCESSOR, {Input(1, {kHdmi}, {{"A", RT_MATRIX, 1}})}, {}));
    // A and B only feed each other and neither reaches S, so the walk must give up on the loop.
    // Roads, steps and the visited set all stay empty.
    EXPECT_EQ(visitor.SeekSignalRoads(Drive("P"), SignalTarget("S")), kNoRoad);
    EXPECT_TRUE(roads.empty() && steps.empty() && visited.empty());
    EXPECT_EQ(Uses(), "");
}

TEST_F(WalkBoundsTest, BoxesFedFromTheHubPastItsFirstOutputEndWithinTheBudget)
{
    // The hub at channel 2 is not kept on the path: every box can come back to it, in any order.
    std::set<int> one = {1};
    // Each of the eight boxes takes IP video from hub channel 2 and offers only input 1 on its
    // output 1. With the hub left off the path, the boxes can be walked in any order, and only the
    // budget ends the search.
    for (int index = 1; index <= 8; ++index)
        Add(SwitchNode("D" + std::to_string(index), RT_MATRIX,
                       {Input(1, {ST_IPVIDEO}, {{visitor.ipVideoName, RT_MATRIX, 2}})},
                       {Output(1, {ST_IPVIDEO}, one)}));
    Add(SwitchNode("P", RT_PROCESSOR, {Input(1, {ST_IPVIDEO}, {{"D1", RT_MATRIX, 1}})}, {}));
    EXPECT_EQ(visitor.SeekSignalRoads(Drive("P"), SignalTarget("S")), kNoRoad);
    EXPECT_LE(SPathWalkLevelCount(), CSPathWalkBounds::Budget(visitor));
    // Comparing the whole vector shows that the budget logged exactly one line, naming the start
    // device and the budget.
    EXPECT_EQ(debugLines,
              (std::vector<std::string>{"route search from P stopped after " +
                                        std::to_string(CSPathWalkBounds::Budget(visitor)) + " walk levels\n"}));
    EXPECT_EQ(Uses(), "");
}

TEST_F(WalkBoundsTest, ALongChainEndsAtTheNestingCapWithoutExhaustingTheStack)
{
    // The tests here place the nesting cap between 500 and 600 levels: from M600 the walk is cut
    // off, while from M500 it still finds S.
    AddChain(600);
    EXPECT_EQ(visitor.SeekSignalRoads(Drive("M600"), SignalTarget("S")), kNoRoad);
    EXPECT_TRUE(roads.empty() && steps.empty());
    EXPECT_EQ(Uses(), "");
    EXPECT_TRUE(debugLines.empty()) << "the cap, not the budget, ended it";

    // avoided is cleared so that no device placed there by the failed search can bar the second
    // search.
    avoided.clear();
    EXPECT_EQ(visitor.SeekSignalRoads(Drive("M500"), SignalTarget("S")), kFound) << "a chain below the cap";
    // From M500 the hops are M1 through M499, and M500 itself is the dest, so there are 499
    // routings.
    EXPECT_EQ(roads.front().routing.size(), 499u);
}

TEST_F(WalkBoundsTest, SiblingOutputsThatOfferTheSameInputsFailOnceAndOthersAreWalkedOnTheirOwn)
{
    // M's outputs 1 to 3 offer input 1, output 4 input 2; both inputs lead to dead ends.
    const std::set<int> first = {1}, second = {2};
    Add(SwitchNode("D", RT_MATRIX, {Input(1, {kHdmi})}, {Output(1, {kHdmi}), Output(2, {kHdmi})}),
        SwitchNode("M", RT_MATRIX, {Input(1, {kHdmi}, {{"D", RT_MATRIX, 1}}), Input(2, {kHdmi}, {{"D", RT_MATRIX, 2}})},
                   {Output(1, {kHdmi}, first), Output(2, {kHdmi}, first), Output(3, {kHdmi}, first),
                    Output(4, {kHdmi}, second)}),
        SwitchNode("P", RT_PROCESSOR,
                   {Input(1, {kHdmi}, {{"M", RT_MATRIX, 1}}), Input(2, {kHdmi}, {{"M", RT_MATRIX, 2}}),
                    Input(3, {kHdmi}, {{"M", RT_MATRIX, 3}}), Input(4, {kHdmi}, {{"M", RT_MATRIX, 4}})},
                   {}));
    // Outputs 2 and 3 of M offer only input 1, the same as output 1, so they are answered from
    // output 1's remembered failure. Output 4 offers input 2 and gets a walk of its own.
    EXPECT_EQ(visitor.SeekSignalRoads(Drive("P"), SignalTarget("S")), kNoRoad);
    EXPECT_EQ(SPathWalkLevelCount(), 3u) << "M through input 1 with D once, then M through input 2";
    EXPECT_EQ(Uses(), "");
}

TEST_F(WalkBoundsTest, ARememberedFailureOfASiblingOutputGoesStaleWhenAnOutputIsTakenBack)
{
    Add(SwitchNode("M", RT_MATRIX, {Input(1, {kHdmi}, {{"S", RT_SIGNAL, -1}})},
                   {Output(1, {kHdmi}, {1}), Output(2, {kHdmi}, {1}), Output(3, {kHdmi})}));
    // The bounds are driven by hand here: Reset ties them to the visitor with P as the start, and
    // the driver scope makes them the ones in use.
    CSPathWalkBounds bounds;
    bounds.Reset(visitor, "P");
    const SPathDriverScope driver(bounds);
    const SPATH_WALK_STATE state = State();
    // A key is built from M's node at the given output, the device and the walk state, so outputs
    // that offer the same inputs can share one remembered answer.
    const auto keyOf = [&](int output) { return bounds.MakeKey(NodeAt("M", output), Device("M").get(), state); };
    // A kNoRoad failure with no steps is stored under output 1's key.
    bounds.Remember(keyOf(1), kNoRoad, {});
    EXPECT_NE(bounds.Recall(keyOf(2), state), nullptr) << "output 2 offers the same input";
    EXPECT_EQ(bounds.Recall(keyOf(3), state), nullptr) << "output 3 offers every input";
    // Output 2 is marked busy on input 1, which gives its key its own level and no shared answer.
    Device("M")->GetOutportLink(2)->useCount = 1;
    Device("M")->GetOutportLink(2)->currentInput = 1;
    EXPECT_EQ(bounds.Recall(keyOf(2), state), nullptr) << "an output in use is a level of its own";
    Device("M")->GetOutportLink(2)->useCount = 0;
    // Relax is called after an output was given back, and from then on the stored failure no
    // longer answers for output 2.
    bounds.Relax();
    EXPECT_EQ(bounds.Recall(keyOf(2), state), nullptr) << "an output was taken back: the failure may not hold";
}

TEST_F(WalkBoundsTest, AFailureThatReliedOnARememberedOneIsWalkedAgainOffThePathBoth)
{
    // Through P's input 1, X is on the path: C cannot reach S through X, so C fails, and A fails on C's memory.
    // Through P's input 2, X is off the path, and A reaches S through C and X.
    const std::set<int> loop = {1, 2}, fromS = {3}, one = {1};
    Add(SwitchNode("X", RT_MATRIX,
                   {Input(1, {kHdmi}, {{"C", RT_MATRIX, 1}}), Input(2, {kHdmi}, {{"A", RT_MATRIX, 1}}),
                    Input(3, {kHdmi}, {{"S", RT_SIGNAL, -1}})},
                   {Output(1, {kHdmi}, loop), Output(2, {kHdmi}, fromS)}),
        SwitchNode("C", RT_MATRIX, {Input(1, {kHdmi}, {{"X", RT_MATRIX, 2}})}, {Output(1, {kHdmi}, one)}),
        SwitchNode("A", RT_MATRIX, {Input(1, {kHdmi}, {{"C", RT_MATRIX, 1}})}, {Output(1, {kHdmi}, one)}),
        SwitchNode("P", RT_PROCESSOR, {Input(1, {kHdmi}, {{"X", RT_MATRIX, 1}}), Input(2, {kHdmi}, {{"A", RT_MATRIX, 1}})},
                   {}));
    // Under P's input 1, A's failure rested on C's failure. So when P's input 2 is walked, A is
    // walked again instead of being answered from memory. That walk reaches S through X input 3 to
    // output 2, then C, then A.
    EXPECT_EQ(visitor.SeekSignalRoads(Drive("P"), SignalTarget("S")), kFound);
    EXPECT_EQ(Text(roads), "S > X 3>2 > C 1>1 > A 1>1 > P:2\n");
}

TEST_F(WalkBoundsTest, AFailingSearchOnALayeredMeshGrowsWithTheLayersNotWithThePaths)
{
    // Each mesh kind is built at 6 and then at 12 layers, 4 wide. ResetGraph clears the previous
    // mesh, and the counter is zeroed before each search.
    for (SPathMeshKind kind : {SPathMeshKind::Free, SPathMeshKind::Restricted, SPathMeshKind::ThroughHub}) {
        SCOPED_TRACE(static_cast<int>(kind));
        uint64_t levels[2] = {};
        for (int run = 0; run < 2; ++run) {
            const int layers = run == 0 ? 6 : 12;
            ResetGraph();
            AddMesh(visitor, layers, 4, kind);
            SPathWalkLevelCount() = 0;
            EXPECT_EQ(visitor.SeekSignalRoads(Drive(MeshMatrix(layers, 1)), SignalTarget("S")), kNoRoad);
            levels[run] = SPathWalkLevelCount();
            EXPECT_LT(levels[run], CSPathWalkBounds::Budget(visitor));
        }
        // levels[1]*2 <= levels[0]*5 lets doubling the layers raise the level count by at most 2.5
        // times. For example, 100 levels at 6 layers allows at most 250 at 12.
        EXPECT_LE(levels[1] * 2, levels[0] * 5) << levels[0] << " levels for 6 layers, " << levels[1] << " for 12";
        // No kind may reach the budget, so its debug line must never appear.
        EXPECT_TRUE(debugLines.empty());
    }
}

} // namespace
