/*
 * Checks SPathFindRoutes and SPathFindRoutesAlt, which take sources and a scope of display names
 * (or a target map for the Alt form) and add found roads to a list. The cube fixture traces a
 * signal through a matrix into the interface and loop nodes that BuildCubeNodes adds. A case table
 * covers the status for each mix of sources, mode and enable mark, and how many roads are left.
 * The label-box fixture covers marked searches and the second pass, LinkOutputTargets, whose
 * exclusions carry over through one SPATH_SEARCH_STATE.
 */
#include "model/records/DeviceRecords.h"
#include "spath/CollectionGraph.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/graph/SPathVistor.h"
#include "spath/search/SearchState.h"

namespace {

constexpr RESULT_STATUS kNoDisplay(MODULE_SPATH, 0x1001);
constexpr RESULT_STATUS kUnknownSource(MODULE_SPATH, 0x1002);
constexpr RESULT_STATUS kNoSource(MODULE_SPATH, 0x1004);

// SIG.s1 (PC-1, HDMI) through matrix MTX.m1 into the interface of cube CUBE.c1 at (0, 0), which shows it on
// window channel 1.
class WindowRoutesTest : public CollectionGraphTest {
protected:
    void SetUp() override
    {
        CollectionGraphTest::SetUp();
        PutSignal("SIG.s1", "PC-1", kHdmi);
        auto matrix = std::make_shared<MATRIX_RESOURCE>();
        matrix->oid = "MTX.m1";
        matrix->type = RT_MATRIX;
        matrix->inport = {Input(1, {kHdmi}, {{"SIG.s1", RT_SIGNAL, -1}})};
        matrix->outport = {Output(1, {kHdmi})};
        // Import runs the builder on the resource to add its nodes to the graph. The cube is also
        // put in the store before its import.
        Import(&BuildMatrixNode, matrix);
        auto cube = std::make_shared<CUBE_RESOURCE>();
        cube->oid = "CUBE.c1";
        cube->type = RT_UNIT;
        cube->index = {0, 0};
        cube->inport = {Input(1, {kHdmi}, {{"MTX.m1", RT_MATRIX, 1}})};
        cube->signalchannel = {Output(1, {kHdmi}, {1})};
        cube->wndchannel = {Output(1, {kHdmi}, {1})};
        store.Put(cube);
        Import(&BuildCubeNodes, cube);
    }

    RESULT_STATUS Find(std::list<SPATH_SOURCE> sources, const SPATH_SCOPE_SET& scope, uint8_t enableMark = 0)
    {
        // Only the sources, the scope and the mark vary; the last argument is always 0.
        return SPathFindRoutes(sources, roads, scope, enableMark, 0);
    }
};

TEST_F(WindowRoutesTest, ASignalReachesACubeWindowThroughAMatrixAndTheCubesInterfaceAndLoop)
{
    EXPECT_EQ(Find({{"SIG.s1", -1, 0, RT_SIGNAL}}, {"CUBE.c1"}), kFound);
    ASSERT_EQ(roads.size(), 1u);
    const SPATH_ROAD& road = roads.front();
    EXPECT_EQ(road.src, (SPATH_ENDPOINT{"SIG.s1", RT_SIGNAL, -1, kHdmi, "PC-1"}));
    const std::list<SPATH_ROUTING> hops{{"MTX.m1", RT_MATRIX, 1, kHdmi, 1, kHdmi, ""},
                                        {"INTERFACE|CUBE.c1", RT_UNITINTERFACE, 0x101, kHdmi, 0x101, kHdmi, ""},
                                        {"LOOP|CUBE.c1", RT_UNITLOOP, 0x101, kHdmi, 1, kHdmi, ""}};
    EXPECT_EQ(road.routing, hops);
    EXPECT_EQ(road.dest, (SPATH_ENDPOINT{"CUBE.c1", RT_UNITWND, 1, kHdmi, ""}));
    EXPECT_EQ(Uses(), "") << "the search holds nothing once it returns";

    // Once the found road's outputs are occupied, the same search finds no free path to the cube
    // and adds nothing to the second list.
    CSPathVistor::OccupyRoutes1(visitor, roads, nullptr, false);
    SPATH_ROAD_LIST second;
    EXPECT_EQ(SPathFindRoutes({{"SIG.s1", -1, 0, RT_SIGNAL}}, second, {"CUBE.c1"}, 0, 0), kNoRoad);
    EXPECT_TRUE(second.empty());
}

TEST_F(WindowRoutesTest, TheEntryPointsDispatchBySourcesAndAnswerForSourcesThatCannotBePlaced)
{
    // kept stands for a road already in the caller's list; each case checks whether it survives.
    const SPATH_ROAD kept = Road(Endpoint("KEPT", RT_SIGNAL, -1, kHdmi), {}, Endpoint("X", RT_MATRIX, 1, kHdmi));
    const SPATH_SOURCE signal{"SIG.s1", -1, 0, RT_SIGNAL};
    struct Case {
        const char* what;
        std::list<SPATH_SOURCE> sources;
        SPATH_SCOPE_SET scope;
        uint8_t enableMark;
        RESULT_STATUS expected;
    } cases[] = {
        {"no source", {}, {"CUBE.c1"}, 0, kNoSource},
        {"no source, marked", {}, {"CUBE.c1"}, 1, kNoSource},
        {"one source", {signal}, {"CUBE.c1"}, 0, kFound},
        {"a mode-1 search reaches its own probed input", {{"MTX.m1", 1, 1, 0}}, {"CUBE.c1"}, 0, kFound},
        {"mode 1 from an unknown device", {{"MTX.none", 1, 1, 0}}, {"NONE"}, 0, kUnknownSource},
        {"mode 7", {{"SIG.s1", -1, 7, RT_SIGNAL}}, {"NONE"}, 0, kUnknownSource},
        {"mode 0 from an unknown device, no known target", {{"MTX.none", 1, 0, 0}}, {"NONE"}, 0, kNoDisplay},
        // No label box and no decoder stands between the signal and the cube.
        {"one source, marked", {signal}, {"CUBE.c1"}, 1, kNoRoad},
        {"two sources", {signal, signal}, {"CUBE.c1"}, 0, kNoRoad},
        {"two sources, marked: the mark is not looked at", {signal, signal}, {"CUBE.c1"}, 1, kNoRoad},
        {"a marked source that cannot be placed", {{"MTX.none", 1, 1, 0}}, {"CUBE.c1"}, 1, kNoRoad},
        {"a marked source of mode 7", {{"SIG.s1", -1, 7, RT_SIGNAL}}, {"CUBE.c1"}, 1, kNoRoad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SPATH_ROAD_LIST routes{kept};
        const RESULT_STATUS status = SPathFindRoutes(c.sources, routes, c.scope, c.enableMark, 0);
        EXPECT_EQ(status, c.expected);
        // Nothing is touched without a source; a road found is appended; every failure leaves no road.
        const size_t expectedRoads = c.sources.empty() ? 1 : c.expected.Succeeded() ? 2 : 0;
        EXPECT_EQ(routes.size(), expectedRoads);
        EXPECT_EQ(!routes.empty() && routes.front() == kept, c.sources.empty() || c.expected.Succeeded());
        SPATH_TARGET_MAP targets;
        // Each scope name maps to 1, so the Alt entry point sees the same targets and must give
        // the same status and road count.
        for (const std::string& name : c.scope)
            targets[name] = 1;
        SPATH_ROAD_LIST alt{kept};
        EXPECT_EQ(SPathFindRoutesAlt(c.sources, alt, targets, c.enableMark, 0), c.expected) << "window inputs";
        EXPECT_EQ(alt.size(), expectedRoads);
        EXPECT_EQ(Uses(), "");
    }
}

// SIG.s1 through MTX.m1 and the label box LB into the matrix DISP, which shows the window.
class LabelBoxRoutesTest : public CollectionGraphTest {
protected:
    void SetUp() override
    {
        CollectionGraphTest::SetUp();
        PutSignal("SIG.s1", "PC-1", kHdmi);
        Add(MatrixNode("MTX.m1", {Input(1, {kHdmi}, {{"SIG.s1", RT_SIGNAL, -1}})}, {Output(1, {kHdmi})}),
            SwitchNode("LB", RT_LABEL_BOX, {Input(1, {kHdmi}, {{"MTX.m1", RT_MATRIX, 1}})}, {Output(1, {kHdmi})}),
            MatrixNode("DISP", {Input(1, {kHdmi}, {{"LB", RT_LABEL_BOX, 1}})}, {}));
    }
};

TEST_F(LabelBoxRoutesTest, AMarkedWindowIsJoinedFromTheLabelBoxBackToItsSource)
{
    // With enable mark 1, the road is joined from the label box LB back to S, and its first hop,
    // through MTX.m1, carries HDMI.
    EXPECT_EQ(SPathFindRoutes({{"SIG.s1", -1, 0, RT_SIGNAL}}, roads, {"DISP"}, 1, 0), kFound);
    EXPECT_EQ(Text(roads), "SIG.s1 > MTX.m1 1>1 > LB 1>1 > DISP:1\n");
    EXPECT_EQ(roads.front().routing.front().inportoutput, kHdmi);
    EXPECT_EQ(Uses(), "");

    SPATH_ROAD_LIST fromDevice;
    // A mode-1 source at MTX.m1 input 1 has no signal, so the road starts with an empty source at
    // that input.
    EXPECT_EQ(SPathFindRoutesAlt({{"MTX.m1", 1, 1, 0}}, fromDevice, {{"DISP", 1}}, 1, 0), kFound);
    EXPECT_EQ(Text(fromDevice), " > MTX.m1 1>1 > LB 1>1 > DISP:1\n")
        << "a road from a device's input starts where its source is joined";
}

TEST_F(LabelBoxRoutesTest, TheSecondPassWalksFromEachOutputKeyBackToTheSource)
{
    SPATH_SEARCH_STATE state;
    const SPATH_SOURCE fromInput{"MTX.m1", 1, 1, 0};
    // Without an output key there is nothing to start from.
    EXPECT_EQ(fromInput.LinkOutputTargets(visitor, {}, roads, state.Sets()), kNoRoad) << "no output key";
    EXPECT_TRUE(roads.empty());

    EXPECT_EQ(fromInput.LinkOutputTargets(visitor, {{"LB", 1}}, roads, state.Sets()), kFound);
    ASSERT_EQ(roads.size(), 1u);
    // The probed start has an empty oid, type 0, channel -1 and kind 0; only the model is left as
    // the search set it.
    EXPECT_EQ(roads.front().src, (SPATH_ENDPOINT{"", 0, -1, 0, roads.front().src.model})) << "a probed start";
    EXPECT_EQ(Text(roads), " > MTX.m1 1>1 > LB 1>1 > \n");
    EXPECT_FALSE(state.steps.empty()) << "the holds go to the search";
    state.steps.clear();

    roads.clear();
    const SPATH_SOURCE other{"SIG.other", -1, 0, RT_SIGNAL};
    EXPECT_EQ(other.LinkOutputTargets(visitor, {{"LB", 1}}, roads, state.Sets()), kNoRoad);
    // The signal SIG.other finds nothing from LB, so LB's key is excluded in the shared state.
    EXPECT_EQ(state.passThrough.size(), 1u) << "a key that found nothing is excluded";
    // Because the state still holds that exclusion, even the source that did reach LB before now
    // gets kNoDisplay.
    EXPECT_EQ(SPATH_SOURCE({"SIG.s1", -1, 0, RT_SIGNAL}).LinkOutputTargets(visitor, {{"LB", 1}}, roads, state.Sets()),
              kNoDisplay)
        << "an excluded key is no start";
    // A key naming an unknown device is no start either, and all these failures leave roads and
    // steps empty.
    EXPECT_EQ(SPATH_SOURCE({"SIG.s1", -1, 0, RT_SIGNAL}).LinkOutputTargets(visitor, {{"NONE", 1}}, roads, state.Sets()),
              kNoDisplay);
    EXPECT_TRUE(roads.empty());
    EXPECT_TRUE(state.steps.empty());
    EXPECT_EQ(Uses(), "");
}

} // namespace
