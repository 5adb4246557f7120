/*
 * Checks how CSPathVistor::OccupyRoutes1 counts uses on device outputs as roads are occupied and
 * released, which switch callbacks it fires, what it writes into a plan's switch and accepted
 * maps, and when it asks an input rule. Each test adds devices to the RoadOccupationTest fixture
 * and hooks LogSwitches so that connects and disconnects land in log as text. It then runs road
 * lists through OccupyRoutes1, with the last argument false to occupy and true to release. The
 * results are read back through OutputLink, whose useCount, currentInput and inputCounts hold what
 * the visitor keeps for each output.
 */
#include "spath/FakeInportRule.h"
#include "spath/RoadOccupation.h"
#include "spath/graph/SwitchCallbacks.h"

namespace {

using OccupationTest = RoadOccupationTest;

// Four windows of one signal through output 1 of the device.
SPATH_ROAD_LIST FourRoadsThrough(const std::string& device, int type)
{
    // Every road has the same source endpoint and the same single hop, input 1 to output 1 of the
    // device, so all four load one output and differ only in their WALL target.
    SPATH_ROAD_LIST roads;
    for (int window = 1; window <= 4; ++window)
        roads.push_back(Road(Endpoint("S", RT_SIGNAL, -1, 7), {Hop(device, type, 1, 1)},
                             Endpoint("WALL." + std::to_string(window), RT_PROCESSOR, 1, 7)));
    return roads;
}

TEST_F(OccupationTest, FromTheFourthUseOfAnOutputOnlyAudioDevicesAndDecodersSwitchAgain)
{
    struct Case {
        const char* name;
        int type;
        std::vector<std::string> connects;
    };
    // A plain matrix logs a connect only for uses 1 to 3, so the fourth occupation of output 1
    // switches nothing. The audio-keyed matrix and the decoder log one connect per use, four in
    // all.
    const Case cases[] = {
        {"M", RT_MATRIX, {"connect M 1->1 use 1", "connect M 1->1 use 2", "connect M 1->1 use 3"}},
        {"Audio|M", RT_MATRIX,
         {"connect Audio|M 1->1 use 1", "connect Audio|M 1->1 use 2", "connect Audio|M 1->1 use 3",
          "connect Audio|M 1->1 use 4"}},
        {"D", RT_NDECOLLATOR,
         {"connect D 1->1 use 1", "connect D 1->1 use 2", "connect D 1->1 use 3", "connect D 1->1 use 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // log is fixture state shared by all cases, so each case empties it and compares only its
        // own switches.
        log.clear();
        LogSwitches(*AddDevice(c.name, c.type, "GenMatrix"), false);
        PlanMaps maps;
        EXPECT_EQ(CSPathVistor::OccupyRoutes1(visitor, FourRoadsThrough(c.name, c.type), &maps.plan, false),
                  RESULT_STATUS(MODULE_SPATH, 0));
        EXPECT_EQ(log, c.connects);
        // The plan records output 1 fed from input 1 once, however many uses switched it.
        EXPECT_EQ(maps.matrix, (SPATH_SWITCH_MAP{{c.name, {{1, {1}}}}}));
        const dynamic_outport_link& link = OutputLink(c.name, 1);
        EXPECT_EQ(link.useCount, 4);
        EXPECT_EQ(link.currentInput, 1);
        // Only the decoder keeps a count per input. All four uses came from input 1, which gives
        // {1: 4}, while both matrices leave the map empty.
        EXPECT_EQ(link.inputCounts, (c.type == RT_NDECOLLATOR ? std::map<int, int>{{1, 4}} : std::map<int, int>{}));
    }
}

TEST_F(OccupationTest, AnOutputIsSwitchedOffOnceWhenItsLastUseGoes)
{
    // Both modes must log the same single disconnect. They differ only in whether the release
    // reaches the plan's switch map.
    for (const bool recordRelease : {false, true}) {
        SCOPED_TRACE(recordRelease ? "releases through the matrix switch" : "releases through the empty callback");
        log.clear();
        LogSwitches(*AddDevice("M", RT_MATRIX, recordRelease ? "GenMatrix*" : "GenMatrix"), recordRelease);
        const SPATH_ROAD_LIST roads = FourRoadsThrough("M", RT_MATRIX);
        // All four uses are occupied first without a plan, and the log is then cleared so that
        // only the releases are compared.
        CSPathVistor::OccupyRoutes1(visitor, roads, nullptr, false);
        log.clear();
        PlanMaps maps;
        for (const SPATH_ROAD& road : roads) {
            CSPathVistor::OccupyRoutes1(visitor, {road}, &maps.plan, true);
            // roads is walked by reference, so comparing addresses picks out its last element.
            // Until that element is released the output still has uses and nothing may be switched
            // off.
            if (&road != &roads.back()) {
                EXPECT_TRUE(maps.matrix.empty()) << "uses are left";
            }
        }
        // There is exactly one disconnect, after the fourth release, logged with the use count
        // already at 0.
        EXPECT_EQ(log, std::vector<std::string>{"disconnect M 1->1 use 0"});
        const SPATH_SWITCH_MAP recorded = {{"M", {{1, {1}}}}};
        EXPECT_EQ(maps.matrix, recordRelease ? recorded : SPATH_SWITCH_MAP());
        // Releasing all four roads again on an output already at 0 must keep the count at 0 and
        // leave no current input.
        CSPathVistor::OccupyRoutes1(visitor, roads, nullptr, true);
        EXPECT_EQ(OutputLink("M", 1).useCount, 0) << "never below 0";
        EXPECT_EQ(OutputLink("M", 1).currentInput, -1);
    }
}

TEST_F(OccupationTest, ADecoderReleasedOnceTooOftenStillAsksItsRuleButSwitchesOffOnce)
{
    const auto decoder = AddDevice("D", RT_NDECOLLATOR, "Dec");
    LogSwitches(*decoder, true);
    auto rule = std::make_shared<CFakeInportRule>();
    decoder->inportRule = rule;
    const SPATH_ROAD_LIST road = {Road(Endpoint("S", RT_SIGNAL, 5, 7), {Hop("D", RT_NDECOLLATOR, 1, 1)}, {})};
    // One occupation is followed by two releases, so the second release finds the output already
    // unused.
    CSPathVistor::OccupyRoutes1(visitor, road, nullptr, false);
    CSPathVistor::OccupyRoutes1(visitor, road, nullptr, true);
    CSPathVistor::OccupyRoutes1(visitor, road, nullptr, true);
    // Each switch callback fires once, while the input rule is asked on every release, the extra
    // one included.
    EXPECT_EQ(log, (std::vector<std::string>{"connect D 1->1 use 1", "disconnect D 1->1 use 0"}));
    EXPECT_EQ(rule->calls, (std::vector<std::string>{"occupy 1/7 -> 1/7 from S 5/-1", "release 1/7 -> 1/7 from S 5/-1",
                                                     "release 1/7 -> 1/7 from S 5/-1"}))
        << "the input rule sees the output port and input port of what feeds the hop";
    // The decoder's count for input 1 leaves no entry behind once the uses are gone, even after
    // the extra release.
    EXPECT_TRUE(OutputLink("D", 1).inputCounts.empty());
}

TEST_F(OccupationTest, HopsWithoutInputDvsAndPreviewHopsAndUnknownDevices)
{
    const auto matrix = AddDevice("M", RT_MATRIX, "GenMatrix");
    LogSwitches(*matrix, true);
    auto rule = std::make_shared<CFakeInportRule>();
    matrix->inportRule = rule;
    AddDevice("DVS", RT_DVS, "Dvs");
    AddDevice("PV", RT_PREVIEW, "Preview", {1}, {}, 3);
    // The first road's hop has input -1. The second road crosses a device that was never added
    // before it reaches DVS, and the third crosses a preview device.
    const SPATH_ROAD_LIST roads = {
        Road(Endpoint("S", RT_SIGNAL, -1, 7), {Hop("M", RT_MATRIX, -1, 1)}, Endpoint("NOWHERE", RT_MATRIX, 1, 7)),
        Road(Endpoint("S", RT_SIGNAL, -1, 7), {Hop("GONE", RT_MATRIX, 1, 1), Hop("DVS", RT_DVS, 1, 1)}, {}),
        Road(Endpoint("S", RT_SIGNAL, -1, 3), {Hop("PV", RT_PREVIEW, 1, 1)}, {}),
    };
    EXPECT_EQ(CSPathVistor::OccupyRoutes1(visitor, roads, nullptr, false), RESULT_STATUS(MODULE_SPATH, 0));
    // A hop without an input still counts a use on M's output. It sets no current input, fires no
    // switch and does not ask M's input rule.
    EXPECT_EQ(OutputLink("M", 1).useCount, 1);
    EXPECT_EQ(OutputLink("M", 1).currentInput, -1);
    // Neither the DVS output nor the preview output gains a use.
    EXPECT_EQ(OutputLink("DVS", 1).useCount, 0);
    EXPECT_EQ(OutputLink("PV", 1).useCount, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(rule->calls.empty());
    CSPathVistor::OccupyRoutes1(visitor, roads, nullptr, true);
    EXPECT_EQ(OutputLink("M", 1).useCount, 0);
    EXPECT_TRUE(log.empty()) << "no input, nothing to switch off";
}

TEST_F(OccupationTest, TheRuleAnswerDecidesWhetherAnAcceptedInputIsRecorded)
{
    const auto decoder = AddDevice("D", RT_NDECOLLATOR, "Velmora KB04");
    decoder->onConnected = RecordRuleAccepted;
    decoder->onDisconnected = RecordRuleReleased;
    auto rule = std::make_shared<CFakeInportRule>();
    decoder->inportRule = rule;
    const SPATH_ROAD_LIST road = {Road(Endpoint("S", RT_SIGNAL, -1, 7), {Hop("D", RT_NDECOLLATOR, 1, 1)}, {})};
    // Both the accept callback and the release callback record decoder D with input 1 in the
    // plan's accepted map.
    const SPATH_ACCEPTED_MAP recorded = {{"D", {1}}};

    // A rule answer of 1 on occupy and an answer of 0 on release both let the callbacks run.
    rule->occupyAnswer = 1;
    rule->releaseAnswer = 0;
    PlanMaps occupied, released;
    CSPathVistor::OccupyRoutes1(visitor, road, &occupied.plan, false);
    CSPathVistor::OccupyRoutes1(visitor, road, &released.plan, true);
    // accepted stays unset until a callback writes it, which the final check relies on.
    ASSERT_TRUE(occupied.accepted && released.accepted);
    EXPECT_EQ(*occupied.accepted, recorded);
    EXPECT_EQ(*released.accepted, recorded);

    rule->occupyAnswer = rule->releaseAnswer = -1;
    PlanMaps silent;
    CSPathVistor::OccupyRoutes1(visitor, road, &silent.plan, false);
    CSPathVistor::OccupyRoutes1(visitor, road, &silent.plan, true);
    EXPECT_FALSE(silent.accepted) << "a negative answer runs no callback";
}

} // namespace
