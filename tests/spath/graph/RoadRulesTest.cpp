/*
 * Tests how road occupation drives two kinds of rules. Input rules are set on a device. Device
 * rules are registered on the visitor under a model name, either the signal's model or the model
 * of the device feeding an input. A recording device rule logs each call it gets as text. State
 * renders every output's counts, each device's fan-out cache and the use maps of a real
 * CIPChannelRule and CDeviceDefRule into one string, so an occupation can be compared with its
 * release. The tests cover roads with and without hops, who is blamed when CheckSource refuses,
 * the three road list forms, and opening and closing a window.
 */
#include "spath/FakeInportRule.h"
#include "spath/RoadOccupation.h"
#include "spath/graph/GenSPathHeadwater.h"
#include "spath/rules/DeviceDefRules.h"
#include "spath/rules/DisableIpVideoRule.h"

#include <sstream>

namespace {

// This is the status the occupy calls return when they succeed.
constexpr RESULT_STATUS kDone(MODULE_SPATH, 0);
constexpr int kIpVideo = 3;

// A device rule that logs what it is told: "<what> <source> <outport>/<inport> -> <target> <inport>/<outport>".
class CRecordingDeviceRule : public CSPathDeviceRule {
public:
    const std::string& GetName() const override { return name; }
    // Check logs its call like the others but returns answer, so a test can make the rule refuse.
    RESULT_STATUS Check(ISPathHeadwater& source, ISPathHeadwater& target) override
    {
        Log("check", source, target);
        return answer;
    }
    int Occupy(ISPathHeadwater& source, ISPathHeadwater& target) override { return Log("occupy", source, target); }
    int Release(ISPathHeadwater& source, ISPathHeadwater& target) override { return Log("release", source, target); }

    // Tests set this to the same text as the deviceRules key the rule is registered under.
    std::string name = "CamA";
    RESULT_STATUS answer{MODULE_SERVER, 0};
    std::vector<std::string> calls;

private:
    int Log(const char* what, ISPathHeadwater& source, ISPathHeadwater& target)
    {
        calls.push_back(std::string(what) + ' ' + source.GetRecord() + ' ' + std::to_string(source.GetOutport()) +
                        '/' + std::to_string(source.GetInport()) + " -> " + target.GetRecord() + ' ' +
                        std::to_string(target.GetInport()) + '/' + std::to_string(target.GetOutport()));
        // Occupy and Release both hand this -1 back as their answer.
        return -1;
    }
};

class RoadRulesTest : public RoadOccupationTest {
protected:
    void SetUp() override
    {
        RoadOccupationTest::SetUp();
        // The signal's model, CamA, is the key under which tests register a device rule for roads
        // that leave S.
        PutSignal("S", "CamA", kIpVideo);
    }

    // Every output's use, current input and per-input counts, the distributors' fan-out answers, and the use
    // maps of the rules given.
    std::string State(const CIPChannelRule& inputRule, const CDeviceDefRule& deviceRule) const
    {
        // Only existing outputs, fan-out entries and rule uses are listed. A released state that
        // matches the earlier text therefore proves that every count went back and that every
        // emptied rule entry was dropped.
        std::ostringstream state;
        for (const auto& [name, device] : visitor.devices) {
            for (const auto& [output, link] : device->outports) {
                state << name << ':' << output << " use " << link->useCount << " in " << link->currentInput;
                for (const auto& [input, count] : link->inputCounts)
                    state << " [" << input << "]=" << count;
                state << '\n';
            }
            for (const auto& [input, fanout] : device->fanoutCache)
                state << name << " fan-out " << input << '=' << fanout << '\n';
        }
        // The IP rule keys a use by a number and by the name of what feeds the input. For example,
        // ip -1,S is a road straight from S and ip 1,M is a road through M's output 1.
        for (const auto& [key, count] : inputRule.ipVideoUses)
            state << "ip " << key.first << ',' << key.second << '=' << count << '\n';
        for (const auto& [source, targets] : deviceRule.uses)
            for (const auto& [target, count] : targets)
                state << "device " << source << "->" << target << '=' << count << '\n';
        return state.str();
    }
};

TEST_F(RoadRulesTest, ARoadWithoutHopsTellsTheDeviceRuleOfTheSignalModel)
{
    const auto processor = AddDevice("P", RT_PROCESSOR, "Proc", {1}, {}, kIpVideo);
    auto inputRule = std::make_shared<CFakeInportRule>();
    processor->inportRule = inputRule;
    auto deviceRule = std::make_shared<CRecordingDeviceRule>();
    visitor.deviceRules["CamA"] = deviceRule;
    const SPATH_ROAD_LIST road = {
        Road(Endpoint("S", RT_SIGNAL, -1, kIpVideo), {}, Endpoint("P", RT_PROCESSOR, 1, kIpVideo))};

    // The device rule sees the signal as its source and P's input 1 as its target, and P's input
    // rule is asked as well.
    CSPathVistor::OccupyRoutes1(visitor, road, nullptr, false);
    CSPathVistor::OccupyRoutes1(visitor, road, nullptr, true);
    EXPECT_EQ(deviceRule->calls, (std::vector<std::string>{"occupy S -1/-1 -> P 1/-1", "release S -1/-1 -> P 1/-1"}));
    EXPECT_EQ(inputRule->calls,
              (std::vector<std::string>{"occupy 1/3 -> -1/0 from S -1/-1", "release 1/3 -> -1/0 from S -1/-1"}));

    // DescribeUpstream turns the road's source endpoint into the form CheckSource takes as the
    // feed of the input.
    const SPATH_UPSTREAM source = DescribeUpstream(road.front().src);
    std::shared_ptr<CSPathDevice> blamed;
    deviceRule->answer = RESULT_STATUS(MODULE_SERVER, 0x3007);
    // While the device rule refuses, CheckSource returns its answer unchanged.
    EXPECT_EQ(processor->CheckSource(1, kIpVideo, -1, 0, source, nullptr, &blamed), deviceRule->answer);
    EXPECT_FALSE(blamed) << "a signal is no device to blame";

    visitor.deviceRules.clear();
    deviceRule->calls.clear();
    // With no rule under CamA nothing is called, and CheckSource answers kDone until the input
    // rule refuses.
    CSPathVistor::OccupyRoutes1(visitor, road, nullptr, false);
    EXPECT_TRUE(deviceRule->calls.empty());
    EXPECT_EQ(processor->CheckSource(1, kIpVideo, -1, 0, source, nullptr, &blamed), kDone);
    inputRule->checkAnswer = RESULT_STATUS(MODULE_SPATH, 0x1005);
    EXPECT_EQ(processor->CheckSource(1, kIpVideo, -1, 0, source, nullptr, &blamed), inputRule->checkAnswer);
    EXPECT_FALSE(blamed);
}

TEST_F(RoadRulesTest, ARefusalBlamesTheDeviceThatFeedsTheInput)
{
    AddDevice("M", RT_MATRIX, "GenMatrix", {1}, {1}, kIpVideo);
    const auto processor = AddDevice("P", RT_PROCESSOR, "Proc", {1}, {}, kIpVideo);
    auto inputRule = std::make_shared<CFakeInportRule>();
    processor->inportRule = inputRule;
    // M's output 1 feeds P's input 1, and both output-type fields of the hop are set to kIpVideo.
    SPATH_ROUTING hop = Hop("M", RT_MATRIX, 1, 1);
    hop.inportoutput = hop.outportoutput = kIpVideo;

    inputRule->checkAnswer = RESULT_STATUS(MODULE_SPATH, 0x1006);
    std::shared_ptr<CSPathDevice> blamed;
    // The input rule's refusal is passed back, and M, the device feeding the input, is returned as
    // the one to blame.
    EXPECT_EQ(processor->CheckSource(1, kIpVideo, -1, 0, DescribeUpstream(hop), nullptr, &blamed),
              inputRule->checkAnswer);
    EXPECT_EQ(blamed, Device("M"));
    EXPECT_EQ(inputRule->calls.back(), "check 1/3 -> -1/0 from M 1/1");

    // When the input rule answers MODULE_SERVER 0, the check goes on to the device rule registered
    // under GenMatrix, which is M's model.
    inputRule->checkAnswer = RESULT_STATUS(MODULE_SERVER, 0);
    auto deviceRule = std::make_shared<CRecordingDeviceRule>();
    deviceRule->name = "GenMatrix";
    deviceRule->answer = RESULT_STATUS(MODULE_SPATH, 0x1007);
    visitor.deviceRules["GenMatrix"] = deviceRule;
    // blamed is reset so that the next expectation proves the device rule's refusal also names M.
    blamed.reset();
    EXPECT_EQ(processor->CheckSource(1, kIpVideo, -1, 0, DescribeUpstream(hop), nullptr, &blamed), deviceRule->answer);
    EXPECT_EQ(blamed, Device("M"));
    EXPECT_EQ(deviceRule->calls, std::vector<std::string>{"check M 1/1 -> P 1/-1"})
        << "a device rule sees the feeding hop's input port in both port fields";
}

TEST_F(RoadRulesTest, TheThreeKindsOfRoadListsOccupyAlike)
{
    AddDevice("M", RT_MATRIX, "GenMatrix", {1}, {1}, kIpVideo);
    auto inputRule = std::make_shared<CIPChannelRule>();
    AddDevice("P", RT_PROCESSOR, "Proc", {1, 2}, {}, kIpVideo)->inportRule = inputRule;
    auto deviceRule = std::make_shared<CDeviceDefRule>("CamA", 5);
    visitor.deviceRules["CamA"] = deviceRule;
    const SPATH_ROAD_LIST roads = {
        Road(Endpoint("S", RT_SIGNAL, -1, kIpVideo), {Hop("M", RT_MATRIX, 1, 1)},
             Endpoint("P", RT_PROCESSOR, 1, kIpVideo)),
        Road(Endpoint("S", RT_SIGNAL, -1, kIpVideo), {}, Endpoint("P", RT_PROCESSOR, 2, kIpVideo)),
    };
    // The same two roads are built in each form: views copied from them, views with a null
    // destination, and pointers into roads.
    SPATH_ROAD_VIEW_LIST views, viewsWithoutDestination;
    SPATH_ROAD_POINTER_LIST pointers;
    for (const SPATH_ROAD& road : roads) {
        views.push_back(MakeRoadView(road));
        viewsWithoutDestination.push_back(MakeRoadView(road));
        viewsWithoutDestination.back().dest = nullptr;
        // The pointers refer into roads, which must outlive every OccupyRoutes3 call below.
        pointers.push_back(&road);
    }
    // This snapshot is taken before any occupation, so each later comparison with it proves a
    // release undid everything.
    const std::string before = State(*inputRule, *deviceRule);

    CSPathVistor::OccupyRoutes1(visitor, roads, nullptr, false);
    const std::string occupied = State(*inputRule, *deviceRule);
    // Only M's output gains a use. The IP rule counts one use straight from S and one through M's
    // output 1, and the device rule counts S to M and S to P.
    EXPECT_EQ(occupied, "?IpVideo?:1 use 0 in -1\n?IpVideo?:2 use 0 in -1\nM:1 use 1 in 1\n"
                        "ip -1,S=1\nip 1,M=1\ndevice S->M=1\ndevice S->P=1\n");
    CSPathVistor::OccupyRoutes1(visitor, roads, nullptr, true);
    EXPECT_EQ(State(*inputRule, *deviceRule), before);

    // OccupyRoutes2 and OccupyRoutes3 must leave exactly the state OccupyRoutes1 left, and each
    // release must return to the start.
    EXPECT_EQ(CSPathVistor::OccupyRoutes2(visitor, views, nullptr, false), kDone);
    EXPECT_EQ(State(*inputRule, *deviceRule), occupied);
    CSPathVistor::OccupyRoutes2(visitor, views, nullptr, true);
    EXPECT_EQ(CSPathVistor::OccupyRoutes3(visitor, pointers, nullptr, false), kDone);
    EXPECT_EQ(State(*inputRule, *deviceRule), occupied);
    CSPathVistor::OccupyRoutes3(visitor, pointers, nullptr, true);
    EXPECT_EQ(State(*inputRule, *deviceRule), before);

    // Views with a null destination keep M's use and the S->M count, but they add no IP rule entry
    // and no S->P count.
    CSPathVistor::OccupyRoutes2(visitor, viewsWithoutDestination, nullptr, false);
    EXPECT_EQ(State(*inputRule, *deviceRule),
              "?IpVideo?:1 use 0 in -1\n?IpVideo?:2 use 0 in -1\nM:1 use 1 in 1\ndevice S->M=1\n")
        << "without a destination only the hops are occupied";
}

TEST_F(RoadRulesTest, OccupyingThenReleasingAWindowRestoresEveryCount)
{
    AddDevice("DIST", RT_DISTRIBUTOR, "Dist", {1}, {1, 2}, kIpVideo);
    LogSwitches(*AddDevice("DEC", RT_NDECOLLATOR, "Dec", {1, 2}, {1}, kIpVideo), true);
    auto inputRule = std::make_shared<CIPChannelRule>();
    AddDevice("P", RT_PROCESSOR, "Proc", {1, 2, 3}, {}, kIpVideo)->inportRule = inputRule;
    auto deviceRule = std::make_shared<CDeviceDefRule>("CamA", 5);
    visitor.deviceRules["CamA"] = deviceRule;
    // otherWindow is occupied first and never released, so the baseline already holds counts that
    // the window's release must leave alone.
    const SPATH_ENDPOINT source = Endpoint("S", RT_SIGNAL, -1, kIpVideo);
    const SPATH_ROAD_LIST otherWindow = {Road(source, {}, Endpoint("P", RT_PROCESSOR, 3, kIpVideo))};
    // The two roads leave DIST through both of its outputs, enter DEC at inputs 1 and 2, merge
    // onto DEC's output 1 and reach P's inputs 1 and 2.
    const SPATH_ROAD_LIST window = {
        Road(source, {Hop("DIST", RT_DISTRIBUTOR, 1, 1), Hop("DEC", RT_NDECOLLATOR, 1, 1)},
             Endpoint("P", RT_PROCESSOR, 1, kIpVideo)),
        Road(source, {Hop("DIST", RT_DISTRIBUTOR, 1, 2), Hop("DEC", RT_NDECOLLATOR, 2, 1)},
             Endpoint("P", RT_PROCESSOR, 2, kIpVideo)),
    };
    CSPathVistor::OccupyRoutes1(visitor, otherWindow, nullptr, false);
    const std::string before = State(*inputRule, *deviceRule);

    PlanMaps opening, closing;
    CSPathVistor::OccupyRoutes1(visitor, window, &opening.plan, false);
    // DEC's single output counts one use from each of its inputs.
    EXPECT_EQ(OutputLink("DEC", 1).inputCounts, (std::map<int, int>{{1, 1}, {2, 1}}));
    EXPECT_EQ(Device("DIST")->GetFanout(1), 1);
    EXPECT_NE(State(*inputRule, *deviceRule), before);
    CSPathVistor::OccupyRoutes1(visitor, window, &closing.plan, true);
    EXPECT_EQ(State(*inputRule, *deviceRule), before);
    // Opening and closing both record DEC's output 1 with inputs 1 and 2, and DIST does not appear
    // in the switch map.
    EXPECT_EQ(opening.matrix, (SPATH_SWITCH_MAP{{"DEC", {{1, {1, 2}}}}}));
    EXPECT_EQ(closing.matrix, opening.matrix);
}

} // namespace
