/*
 * Checks the drivers behind SeekSignalRoads, SeekSignalRoadsAtInput, SeekDeviceChannelRoads,
 * SeekSignalRoadsB and SeekNodeRoadsB. The tests look at what each leaves in roads, steps,
 * avoided, refused and visited, and how it reacts to the start device's inport rule.
 * CRefusingInportRule records each check it is asked in calls and answers with its answer field.
 * Going by these tests, AddChain(0) builds a chain whose check is accepted, and AddChain(5) one
 * whose check is refused.
 */
#include "spath/FakeInportRule.h"
#include "spath/WalkGraph.h"
#include "spath/graph/SPathVistor.h"
#include "spath/graph/SignalTypes.h"
#include "spath/search/SecondPass.h"

namespace {

// The status the tests expect back when the rule refuses a walk.
constexpr RESULT_STATUS kDriverModelRefused(MODULE_SPATH, 0x1005);

class WalkDriversTest : public WalkGraphTest {
protected:
    void SetUp() override
    {
        WalkGraphTest::SetUp();
        // The signal Cam, model CamB, carrying IP video, is searched for only by the virtual-start
        // test, where it forms a road with no hops.
        PutSignal("Cam", "CamB", ST_IPVIDEO);
    }

    // P takes M:1 at input 1; M takes the signal S.
    std::shared_ptr<CRefusingInportRule> AddChain(size_t refusals)
    {
        auto processor = SwitchNode("P", RT_PROCESSOR, {Input(1, {kHdmi}, {{"M", RT_MATRIX, 1}})}, {});
        auto rule = std::make_shared<CRefusingInportRule>();
        rule->refusals = refusals;
        processor->inportRule = rule;
        Add(SwitchNode("M", RT_MATRIX, {Input(1, {kHdmi}, {{"S", RT_SIGNAL, -1}})}, {Output(1, {kHdmi})}),
            std::move(processor));
        return rule;
    }

    // P takes IP video from the hub, which two boxes feed with the signal S.
    std::shared_ptr<CRefusingInportRule> AddBoxes()
    {
        auto processor = SwitchNode("P", RT_PROCESSOR, {Input(1, {ST_IPVIDEO})}, {});
        auto rule = std::make_shared<CRefusingInportRule>();
        processor->inportRule = rule;
        Add(SwitchNode("B", RT_MATRIX, {Input(1, {kHdmi}, {{"S", RT_SIGNAL, -1}})}, {Output(1, {ST_IPVIDEO})}),
            SwitchNode("C", RT_MATRIX, {Input(1, {kHdmi}, {{"S", RT_SIGNAL, -1}})}, {Output(1, {ST_IPVIDEO})}),
            std::move(processor));
        return rule;
    }
};

TEST_F(WalkDriversTest, WithoutCandidatesTheDriverAnswersNoRoadAndTouchesNothing)
{
    Add(SwitchNode("P", RT_PROCESSOR, {Input(1, {kHdmi})}, {Output(1, {kHdmi})}));
    // A road and a step from an earlier search are planted, so the test can show that a search
    // with no candidates leaves both unchanged.
    roads.emplace_back().src.oid = "earlier";
    steps.push_back(std::make_unique<SPATH_STEP>(NodeAt("P", 1)));
    EXPECT_EQ(visitor.SeekSignalRoads(Drive("P"), SignalTarget("S")), kNoRoad);
    EXPECT_EQ(Text(roads), "earlier > \n");
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_TRUE(visited.empty());
}

TEST_F(WalkDriversTest, AnAcceptedWalkCompletesTheDestAndHandsItsStepsToTheCaller)
{
    const auto rule = AddChain(0);
    EXPECT_EQ(visitor.SeekSignalRoadsAtInput(Drive("P", 1), SignalTarget("S")), kFound);
    EXPECT_EQ(Text(roads), "S > M 1>1 > P:1\n");
    EXPECT_EQ(roads.front().dest, (SPATH_ENDPOINT{"P", RT_PROCESSOR, 1, kHdmi, ""}));
    // The rule is asked once, for P's input 1 fed from M's output 1.
    EXPECT_EQ(rule->calls, (std::vector<std::string>{"check 1/7 -> -1/0 from M 1/1"}));
    EXPECT_EQ(steps.size(), 1u);
    // After success, M's output 1 stays held on input 1 once, and that hold is the single step
    // handed to the caller.
    EXPECT_EQ(Uses(), "M:1<-1 x1 ");
    EXPECT_TRUE(visited.empty());
}

TEST_F(WalkDriversTest, AVirtualStartDeviceTakesTheEndOfEachRoadAsItsDest)
{
    Add(SwitchNode("B", RT_MATRIX, {Input(1, {kHdmi}, {{"S", RT_SIGNAL, -1}})}, {Output(1, {ST_IPVIDEO})}));
    const SPATH_DRIVE hub = Drive(visitor.ipVideoName);
    // Searching from the hub, B's hop is moved into dest, so the road S > B has no routing left.
    EXPECT_EQ(visitor.SeekSignalRoads(hub, SignalTarget("S")), kFound);
    EXPECT_EQ(Text(roads), "S > B:1\n") << "the last hop became the dest";
    EXPECT_EQ(roads.front().dest, (SPATH_ENDPOINT{"B", RT_MATRIX, 1, kHdmi, ""}));
    // The first search's steps are dropped before the second search.
    steps.clear();
    EXPECT_EQ(visitor.SeekSignalRoads(hub, SignalTarget("Cam")), kFound);
    // Cam is reached without a hop, so its own source endpoint, on channel 0 with model CamB,
    // becomes the dest.
    EXPECT_EQ(roads.front().dest, (SPATH_ENDPOINT{"Cam", RT_MATRIX, 0, ST_IPVIDEO, "CamB"}))
        << "a road without hops takes its source as dest";
}

TEST_F(WalkDriversTest, ARefusedRoadWithoutHopsEndsTheDriverAtOnce)
{
    auto processor = SwitchNode(
        "P", RT_PROCESSOR, {Input(1, {kHdmi}, {{"M", RT_MATRIX, 1}}), Input(2, {kHdmi}, {{"M", RT_MATRIX, 1}})}, {});
    auto rule = std::make_shared<CRefusingInportRule>();
    rule->refusals = 5;
    processor->inportRule = rule;
    Add(SwitchNode("M", RT_MATRIX, {}, {Output(1, {kHdmi})}), std::move(processor));
    // M has no inputs, so the road to its channel 1 has no hops. When the rule refuses that road,
    // the driver returns the refusal at once and leaves every set empty.
    EXPECT_EQ(visitor.SeekDeviceChannelRoads(Drive("P"), {Device("M").get(), 1}), kDriverModelRefused);
    EXPECT_EQ(rule->calls.size(), 1u) << "input 2 is not tried";
    EXPECT_TRUE(roads.empty() && steps.empty() && avoided.empty() && refused.empty());
}

TEST_F(WalkDriversTest, ARefusalBlamingTheFeedingBoxSendsTheNextWalkOfTheCandidateElsewhere)
{
    // Each case pairs the rule's answer with what it must leave behind. The two MODULE_SPATH codes
    // put C in avoided, and the MODULE_SERVER code refuses C's input 1 instead.
    struct Case {
        RESULT_STATUS answer;
        std::string avoided;
        std::string refused;
    };
    const auto rule = AddBoxes();
    for (const Case& test : std::vector<Case>{{kDriverModelRefused, "C", ""},
                                              {RESULT_STATUS(MODULE_SPATH, 0x1007), "C", ""},
                                              {RESULT_STATUS(MODULE_SERVER, 0x3007), "", "C:1"}}) {
        SCOPED_TRACE(test.answer.code);
        steps.clear();
        avoided.clear();
        refused.clear();
        used.clear();
        rule->calls.clear();
        rule->answer = test.answer;
        // The first walk offers C and is refused, and the second walk goes through B. So two
        // checks are made and the road found is S > B > P.
        EXPECT_EQ(visitor.SeekSignalRoads(Drive("P"), SignalTarget("S")), kFound);
        EXPECT_EQ(Text(roads), "S > B 1>1 > P:1\n");
        ASSERT_EQ(rule->calls.size(), 2u);
        EXPECT_EQ(rule->calls[0], "check 1/3 -> -1/0 from C 1/1");
        std::string avoidedNames, refusedPairs;
        for (const CSPathDevice* device : avoided)
            avoidedNames += device->name;
        for (const auto& [device, input] : refused)
            refusedPairs += device->name + ':' + std::to_string(input);
        EXPECT_EQ(avoidedNames, test.avoided);
        EXPECT_EQ(refusedPairs, test.refused);
    }
}

TEST_F(WalkDriversTest, AStartDeviceRefusingTheModelFeedingItAnswersThatRefusalAfterOneWalk)
{
    const auto rule = AddChain(5);
    // After a single refused walk, the driver returns the refusal, puts M in avoided and holds
    // nothing.
    EXPECT_EQ(visitor.SeekSignalRoads(Drive("P"), SignalTarget("S")), kDriverModelRefused);
    EXPECT_EQ(rule->calls.size(), 1u);
    EXPECT_TRUE(roads.empty() && steps.empty());
    EXPECT_EQ(avoided, (SPATH_DEVICE_SET{Device("M").get()}));
    EXPECT_EQ(Uses(), "");
}

TEST_F(WalkDriversTest, ABusyStartInputIsRefusedForTheSearchAndTheNextInputTried)
{
    auto processor = SwitchNode(
        "P", RT_PROCESSOR, {Input(1, {kHdmi}, {{"M", RT_MATRIX, 1}}), Input(2, {kHdmi}, {{"M", RT_MATRIX, 1}})}, {});
    auto rule = std::make_shared<CRefusingInportRule>();
    rule->answer = RESULT_STATUS(MODULE_SPATH, 0x1006);
    processor->inportRule = rule;
    Add(SwitchNode("M", RT_MATRIX, {Input(1, {kHdmi}, {{"S", RT_SIGNAL, -1}})}, {Output(1, {kHdmi})}),
        std::move(processor));
    // The busy answer puts P's input 1 into refused for the rest of the search, and the road is
    // then found through P's input 2 after two checks.
    EXPECT_EQ(visitor.SeekSignalRoads(Drive("P"), SignalTarget("S")), kFound);
    EXPECT_EQ(Text(roads), "S > M 1>1 > P:2\n");
    EXPECT_EQ(refused, (SPATH_PORT_SET{{Device("P").get(), 1}}));
    EXPECT_EQ(rule->calls.size(), 2u);
}

TEST_F(WalkDriversTest, AnInputAlreadyRefusedOrSkippedIsNotWalked)
{
    const auto rule = AddChain(0);
    // A port already listed in refused is never walked. The same holds for a channel in
    // drive.skipped in the second search, so neither search asks the rule.
    refused = {{Device("P").get(), 1}};
    EXPECT_EQ(visitor.SeekSignalRoads(Drive("P"), SignalTarget("S")), kNoRoad);
    refused.clear();
    const std::set<int> skipped = {1};
    SPATH_DRIVE drive = Drive("P");
    drive.skipped = &skipped;
    EXPECT_EQ(visitor.SeekSignalRoads(drive, SignalTarget("S")), kNoRoad);
    EXPECT_TRUE(rule->calls.empty());
}

TEST_F(WalkDriversTest, ANodeStartDriverWalksFromTheStartOutputWithoutDestOrCheck)
{
    const auto rule = AddChain(5);
    Add(SwitchNode("N", RT_MATRIX, {Input(3, {kHdmi}, {{"M", RT_MATRIX, 1}})}, {Output(4, {kHdmi})}));
    // The B driver starts from N's output 4 itself. It fills no dest and never asks the rule,
    // which here would refuse.
    EXPECT_EQ(visitor.SeekSignalRoadsB(Drive("N", 4), SignalTarget("S")), kFound);
    EXPECT_EQ(Text(roads), "S > M 1>1 > N 3>4 > \n");
    EXPECT_TRUE(visited.empty());
    steps.clear();
    roads.clear();
    const SPATH_NODE goal = NodeAt("M", 1);
    // With the goal at M's output 1, the road starts at that node rather than at the signal.
    EXPECT_EQ(visitor.SeekNodeRoadsB({&goal}, Drive("N", 4)), kFound);
    EXPECT_EQ(Text(roads), "M:1 > N 3>4 > \n");
    EXPECT_TRUE(rule->calls.empty());

    roads.front().src.model = "kept";
    // ClearRoadSources empties the source endpoint but keeps its model, as the expected endpoint
    // holding "kept" shows.
    ClearRoadSources(roads);
    EXPECT_EQ(roads.front().src, (SPATH_ENDPOINT{"", 0, -1, 0, "kept"}));
}

} // namespace
