/*
 * Covers how collecting roads to cube windows adds further roads. An interface input that feeds
 * several outputs asks for extra roads to the cube's other windows. Each extra road reuses hops of
 * the main road up to a place before its last interface. SeekCubeInterfaceRoads finds such extra
 * roads all or nothing. Cubes are imported through BuildCubeNodes, which makes INTERFACE and LOOP
 * nodes for each cube. Clearing steps is what releases the held outputs.
 */
#include "spath/CollectionGraph.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/graph/SPathVistor.h"

namespace {

// Interface inputs of a cube at (0, 0) and the signal channels they feed.
constexpr int kTwoUnitInput = 0x10B;
// kSignalChannel is the channel the first interface output feeds; in decimal it is 289, as road
// text prints it.
constexpr int kSignalChannel = 0x121;

class CubeCollectionTest : public CollectionGraphTest {
protected:
    // U1 shows S on its windows through an interface input that takes two units.
    void AddTwoUnitCube(int windows = 2)
    {
        // The cube's interface takes input 0x0B, and windows sets how many windows its loop has.
        Import(&BuildCubeNodes, CubeRecord("U1", {SignalInput(0x0B, {kHdmi})}, windows));
    }

    // S through U1's interface and loop to window w.
    static std::string U1Road(int window)
    {
        // Builds the expected text of one road to window w of U1, through the interface and then
        // the loop.
        return "S > " + HopText("INTERFACE|U1", kTwoUnitInput, kSignalChannel) + " > " +
               HopText("LOOP|U1", kSignalChannel, window) + " > " + EndText("U1", window) + '\n';
    }
};

TEST_F(CubeCollectionTest, EachCubeGivesItsFurtherRoadsThenItsOwnAndTheWalksExtraRoadsComeLast)
{
    AddTwoUnitCube();
    auto distributor = std::make_shared<DISTRIBUTOR_RESOURCE>();
    distributor->oid = "D";
    distributor->type = RT_DISTRIBUTOR;
    distributor->inport = {SignalInput(1, {kHdmi})};
    distributor->outport = {Output(1, {kHdmi}), Output(2, {kHdmi})};
    Import(&BuildDistributorNode, distributor);
    // D's input reaches both of its outputs, so the walk into U2 brings an extra road along.
    Device("D")->fanout = [](const std::string&, int) { return 2; };
    Import(&BuildCubeNodes, CubeRecord("U2",
                                       {Input(0x0C, {kHdmi}, {{"D", RT_DISTRIBUTOR, 1}}),
                                        Input(0x0D, {kHdmi}, {{"D", RT_DISTRIBUTOR, 2}})},
                                       2));

    // U1 is listed second but was imported first, and its roads come first in the result.
    EXPECT_EQ(CollectScope({"U2", "U1"}), kFound);
    // U1 was made first. U2's loop tries its last input first; D's other output reaches U2's second window.
    EXPECT_EQ(Text(roads), U1Road(2) + U1Road(1) + "S > D 1>2 > " + HopText("INTERFACE|U2", 0x10D, 0x122) + " > " +
                               HopText("LOOP|U2", 0x122, 1) + " > U2:1\n" + "S > D 1>1 > " +
                               HopText("INTERFACE|U2", 0x10C, 0x121) + " > " + HopText("LOOP|U2", 0x121, 2) +
                               " > U2:2\n");
    // The roads still hold their outputs until steps are cleared, and Uses() then reads empty.
    steps.clear();
    EXPECT_EQ(Uses(), "");
}

TEST_F(CubeCollectionTest, OnlyAnInterfaceInputFeedingSeveralOutputsAsksForFurtherRoads)
{
    struct Case {
        const char* name;
        int fanout;
        std::string roads;
    };
    // With three outputs the second further road would take the hop before the interface, the first hop: none.
    const std::string third = "S > " + HopText("LOOP|U1", kSignalChannel, 3) + " > U1:3\n";
    // For each interface fanout the expected roads are listed: further roads first, then the
    // cube's own road to window 1.
    for (const Case& test : std::vector<Case>{{"two units", 2, U1Road(2) + U1Road(1)},
                                              {"three outputs", 3, U1Road(2) + third + U1Road(1)},
                                              {"one unit", 1, U1Road(1)},
                                              {"no output", 0, U1Road(1)}}) {
        SCOPED_TRACE(test.name);
        ResetGraph();
        AddTwoUnitCube(3);
        // The cube builder already gives the two-unit interface a fanout of 2, so only the other
        // counts are set here.
        if (test.fanout != 2)
            Device("INTERFACE|U1")->fanout = [&test](const std::string&, int) { return test.fanout; };
        EXPECT_EQ(CollectScope({"U1"}), kFound);
        EXPECT_EQ(Text(roads), test.roads);
    }

    // The second part uses no cube. M feeds both of W's inputs, but M has no fanout set, so only
    // one road is found.
    ResetGraph();
    Add(SwitchNode("M", RT_MATRIX, {SignalInput(1, {kHdmi})}, {Output(1, {kHdmi}), Output(2, {kHdmi})}),
        SwitchNode("W", RT_UNITWND,
                   {Input(1, {kHdmi}, {{"M", RT_MATRIX, 1}}), Input(2, {kHdmi}, {{"M", RT_MATRIX, 2}})}, {}));
    EXPECT_EQ(CollectScope({"W"}), kFound);
    EXPECT_EQ(Text(roads), "S > M 1>1 > W:1\n") << "a window reached without an interface";
}

TEST_F(CubeCollectionTest, FurtherRoadKTakesTheMainRoadsHopsUpToKPlacesBeforeItsLastInterface)
{
    // S enters cube B, whose loop-through output 5 feeds cube A's interface: the main road passes B's interface
    // first and A's interface third. B's interface says its input feeds three outputs.
    auto cubeB = CubeRecord("UNIT.b", {SignalInput(0x0C, {kHdmi})}, 0);
    // B's loop-through output 5 feeds A's input 3. The expected text shows it as LOOP|UNIT.b
    // output 0x105.
    cubeB->outport = {Output(5, {kHdmi}, {0x21})};
    store.Put(cubeB);
    Import(&BuildCubeNodes, cubeB);
    Import(&BuildCubeNodes, CubeRecord("UNIT.a", {Input(3, {kHdmi}, {{"UNIT.b", RT_UNIT, 5}})}, 3));
    // B's interface feeds three outputs, which asks for two further roads on top of the main road.
    Device("INTERFACE|UNIT.b")->fanout = [](const std::string&, int) { return 3; };

    EXPECT_EQ(CollectScope({"UNIT.a"}), kFound);
    const std::string b =
        "S > " + HopText("INTERFACE|UNIT.b", 0x10C, 0x121) + " > " + HopText("LOOP|UNIT.b", 0x121, 0x105) + " > ";
    const std::string a = HopText("INTERFACE|UNIT.a", 0x103, 0x121) + " > ";
    const auto aLoop = [](int window) {
        return HopText("LOOP|UNIT.a", 0x121, window) + " > " + EndText("UNIT.a", window) + '\n';
    };
    // Further road 1 keeps the main road up to A's interface and goes to window 2. Further road 2
    // steps back one more interface and reaches window 3 from B's loop. The main road to window 1
    // comes last.
    EXPECT_EQ(Text(roads), b + a + aLoop(2) + b + aLoop(3) + b + a + aLoop(1));
    steps.clear();
    EXPECT_EQ(Uses(), "");
}

TEST_F(CubeCollectionTest, FurtherRoadsToAnInterfaceOutputAreFoundAllOrNothing)
{
    SPATH_ROAD_LIST found;
    // A count of 0 succeeds at once, even with no device, and adds nothing.
    EXPECT_EQ(visitor.SeekCubeInterfaceRoads("nobody", 1, 0, nullptr, found, steps, {}), kFound);
    EXPECT_TRUE(found.empty() && steps.empty());

    AddTwoUnitCube();
    // An output name that no node has gives no road.
    EXPECT_EQ(visitor.SeekCubeInterfaceRoads("nobody", 1, 1, Device("U1"), found, steps, {}), kNoRoad);
    // Window 1 is excluded, so only window 2 is left for two roads. The search fails and keeps
    // neither road nor step.
    EXPECT_EQ(visitor.SeekCubeInterfaceRoads("INTERFACE|U1", kSignalChannel, 2, Device("U1"), found, steps, {1}),
              kNoRoad)
        << "only window 2 is left";
    EXPECT_TRUE(found.empty() && steps.empty());
    EXPECT_EQ(Uses(), "");

    // With one road asked for, window 2 is enough. The road starts at the interface output itself.
    EXPECT_EQ(visitor.SeekCubeInterfaceRoads("INTERFACE|U1", kSignalChannel, 1, Device("U1"), found, steps, {1}),
              kFound);
    EXPECT_EQ(Text(found), "INTERFACE|U1:289 > " + HopText("LOOP|U1", kSignalChannel, 2) + " > U1:2\n");
    steps.clear();
    EXPECT_EQ(Uses(), "");
}

// D fans out on the way from T to W. Its own further roads must not be added to the interface
// roads.
TEST_F(CubeCollectionTest, TheFurtherRoadsOfAFanOutOnTheWayStayOutOfTheInterfaceRoads)
{
    Add(SwitchNode("T", RT_MATRIX, {}, {Output(1, {kHdmi})}),
        SwitchNode("D", RT_DISTRIBUTOR, {Input(1, {kHdmi}, {{"T", RT_MATRIX, 1}})},
                   {Output(1, {kHdmi}), Output(2, {kHdmi})}),
        SwitchNode("W", RT_UNITWND,
                   {Input(1, {kHdmi}, {{"D", RT_DISTRIBUTOR, 1}}), Input(2, {kHdmi}, {{"D", RT_DISTRIBUTOR, 2}})}, {}));
    Device("D")->fanout = [](const std::string&, int) { return 2; };
    SPATH_ROAD_LIST found;
    // Only the single road through D's output 1 is returned.
    EXPECT_EQ(visitor.SeekCubeInterfaceRoads("T", 1, 1, Device("W"), found, steps, {}), kFound);
    EXPECT_EQ(Text(found), "T:1 > D 1>1 > W:1\n");
}

} // namespace
