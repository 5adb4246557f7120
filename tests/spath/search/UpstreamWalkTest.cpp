/*
 * Checks single upstream walks. A walk starts at a device output and climbs through inputs until
 * its kind's end: a signal, a probed node, a label box or a multi-stream decoder input. It records
 * roads, steps and held outputs. It reads and writes the shared sets visited, used, avoided,
 * refused and pairs, which decide what is passed over or retried. The tests pin what each set
 * holds after a success, a dead end and an inport-rule refusal.
 */
#include "spath/FakeInportRule.h"
#include "spath/WalkGraph.h"
#include "spath/graph/SPathProbe.h"
#include "spath/graph/SPathVistor.h"
#include "spath/graph/SignalTypes.h"

namespace {

class UpstreamWalkTest : public WalkGraphTest {
protected:
    RESULT_STATUS WalkToS(const std::string& device, int output)
    {
        return visitor.WalkToSignal(SignalTarget("S"), {}, NodeAt(device, output), State());
    }
};

TEST_F(UpstreamWalkTest, AWalkHoldsTheOutputsOfItsPathAndLeavesThePathSetsAsItFoundThem)
{
    // Input 1 of M is unconnected, so the walk has to take input 2 from S.
    Add(SwitchNode("M", RT_MATRIX, {Input(1, {kHdmi}), Input(2, {kHdmi}, {{"S", RT_SIGNAL, -1}})},
                   {Output(1, {kHdmi})}),
        SwitchNode("N", RT_MATRIX, {Input(3, {kHdmi}, {{"M", RT_MATRIX, 1}})}, {Output(4, {kHdmi})}));
    EXPECT_EQ(WalkToS("N", 4), kFound);
    EXPECT_EQ(Text(roads), "S > M 2>1 > N 3>4 > \n");
    EXPECT_EQ(roads.front().src.model, "CamA") << "the signal's model is known from the first search on";
    EXPECT_EQ(roads.front().src.channeloutput, kHdmi);
    // One step and one hold per device: M output 1 from input 2, and N output 4 from input 3.
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_EQ(Uses(), "M:1<-2 x1 N:4<-3 x1 ");
    // visited and others are back to empty after the walk, while used keeps both devices.
    EXPECT_TRUE(visited.empty() && others.empty());
    EXPECT_EQ(used, (SPATH_DEVICE_SET{Device("M").get(), Device("N").get()}));
    steps.clear();
    EXPECT_EQ(Uses(), "");
}

TEST_F(UpstreamWalkTest, ANodeAlreadyOnThePathLeadsNowhereAndChangesNothing)
{
    Add(SwitchNode("M", RT_MATRIX, {Input(1, {kHdmi}, {{"S", RT_SIGNAL, -1}})}, {Output(1, {kHdmi})}));
    // M already counts as on the path, so the walk stops at once.
    visited = {Device("M").get()};
    EXPECT_EQ(WalkToS("M", 1), kNoRoad);
    EXPECT_TRUE(roads.empty() && steps.empty() && avoided.empty() && used.empty());
    EXPECT_EQ(visited, (SPATH_DEVICE_SET{Device("M").get()}));
    visited.clear();
    EXPECT_EQ(visitor.WalkToSignal(SignalTarget("S"), {}, SPATH_NODE("Gone", 1, RT_MATRIX), State()), kNoRoad)
        << "a node whose device does not resolve is a dead end";
}

TEST_F(UpstreamWalkTest, AProbedInputEndsTheWalkAtTheProbeAsAVirtualDevice)
{
    Add(SwitchNode("M", RT_MATRIX, {Input(1, {kHdmi}, {{"S", RT_SIGNAL, -1}})}, {Output(1, {kHdmi})}));
    const SPATH_PROBE probe(Device("M"), 1);
    EXPECT_EQ(visitor.WalkToNode({probe.sourceNode.get()}, {}, NodeAt("M", 1), State()), kFound);
    EXPECT_EQ(Text(roads), " > M 1>1 > \n") << "the probe's signal gives the road no source";
    EXPECT_EQ(probe.sourceNode->sourceType, 0);
}

TEST_F(UpstreamWalkTest, ADeadEndIsAvoidedOnlyWhenItsOutputIsFreeForAnyInput)
{
    // Dead end E has an unconnected input and is added to avoided only when its output lists no
    // available inputs, has a use count of 0 and E is not in used.
    struct Case {
        const char* name;
        std::set<int> availableInputs;
        int useCount;
        bool used;
        bool avoided;
    };
    for (const Case& test : std::vector<Case>{{"free", {}, 0, false, true},
                                              {"restricted", {1}, 0, false, false},
                                              {"in use", {}, 1, false, false},
                                              {"used before", {}, 0, true, false}}) {
        SCOPED_TRACE(test.name);
        // Each case adds a device under its own name, so the cases do not share a node.
        const std::string name = std::string("E ") + test.name;
        Add(SwitchNode(name, RT_MATRIX, {Input(1, {kHdmi})}, {Output(1, {kHdmi}, test.availableInputs)}));
        Device(name)->GetOutportLink(1)->useCount = test.useCount;
        avoided.clear();
        used.clear();
        if (test.used)
            used.insert(Device(name).get());
        EXPECT_EQ(WalkToS(name, 1), kNoRoad);
        EXPECT_EQ(avoided.count(Device(name).get()) > 0, test.avoided);
    }
}

TEST_F(UpstreamWalkTest, ASoughtSignalWhoseTypeCannotBeResolvedAnswers1002)
{
    // Missing is never put and Zero is put with type 0.
    PutSignal("Zero", "CamZ", 0);
    for (const char* signal : {"Missing", "Zero"}) {
        SCOPED_TRACE(signal);
        const std::string device = std::string("M ") + signal;
        Add(SwitchNode(device, RT_MATRIX, {Input(1, {kHdmi}, {{signal, RT_SIGNAL, -1}})}, {Output(1, {kHdmi})}));
        EXPECT_EQ(visitor.WalkToSignal(SignalTarget(signal), {}, NodeAt(device, 1), State()),
                  RESULT_STATUS(MODULE_SPATH, 0x1002));
    }
}

TEST_F(UpstreamWalkTest, ARoadThroughTheIpVideoHubHasNoHopForIt)
{
    // P's IP-video input has no link of its own; the walk reaches B through the IP-video hub,
    // which is held but gets no hop.
    Add(SwitchNode("B", RT_MATRIX, {Input(1, {kHdmi}, {{"S", RT_SIGNAL, -1}})}, {Output(1, {ST_IPVIDEO})}),
        SwitchNode("P", RT_PROCESSOR, {Input(1, {ST_IPVIDEO})}, {Output(1, {kHdmi})}));
    EXPECT_EQ(WalkToS("P", 1), kFound);
    EXPECT_EQ(Text(roads), "S > B 1>1 > P 1>1 > \n");
    EXPECT_EQ(Uses(), "?IpVideo?:1<-1 x1 B:1<-1 x1 P:1<-1 x1 ") << "the hub's output is held all the same";
}

TEST_F(UpstreamWalkTest, ALabelBoxWhoseChannelIsTakenIsPassedUpstream)
{
    Add(SwitchNode("K", RT_LABEL_BOX, {}, {Output(1, {kHdmi})}),
        SwitchNode("L", RT_LABEL_BOX, {Input(1, {kHdmi}, {{"K", RT_LABEL_BOX, 1}})}, {Output(1, {kHdmi})}));
    // With L output 1 taken, the walk passes L and ends at K; with the set empty, it ends at L.
    SPATH_PORT_SET taken = {{Device("L").get(), 1}};
    EXPECT_EQ(visitor.WalkToLabelBox({&taken}, {}, NodeAt("L", 1), State()), kFound);
    EXPECT_EQ(Text(roads), "K:1 > L 1>1 > \n");
    steps.clear();
    taken.clear();
    EXPECT_EQ(visitor.WalkToLabelBox({&taken}, {}, NodeAt("L", 1), State()), kFound);
    EXPECT_EQ(Text(roads), "L:1 > \n");
}

TEST_F(UpstreamWalkTest, APairedDeviceIsEnteredOnlyThroughThePairOfTheInputChosenAbove)
{
    auto paired = SwitchNode("R", RT_LABEL_BOX,
                             {Input(1, {kHdmi}), Input(2, {kHdmi}, {{"S", RT_SIGNAL, -1}}),
                              Input(3, {kHdmi}, {{"S", RT_SIGNAL, -1}}), Input(4, {kHdmi}, {{"S", RT_SIGNAL, -1}})},
                             {Output(1, {kHdmi})});
    paired->model = "bex-rqm520X";
    Add(std::move(paired));
    // A choice of 1 enters through 2 and a choice of 4 through 3, the other input of each pair;
    // with no choice, the walk takes input 2.
    for (const auto& [chosen, road] : std::vector<std::pair<int, std::string>>{
             {1, "S > R 2>1 > \n"}, {4, "S > R 3>1 > \n"}, {0, "S > R 2>1 > \n"}}) {
        SCOPED_TRACE(chosen);
        steps.clear();
        pairs.clear();
        if (chosen != 0)
            pairs[Device("R").get()] = chosen;
        EXPECT_EQ(WalkToS("R", 1), kFound);
        EXPECT_EQ(Text(roads), road);
        EXPECT_EQ(pairs.size(), chosen != 0 ? 1u : 0u) << "the choice below is the level's own";
    }
    pairs = {{Device("R").get(), 5}};
    EXPECT_EQ(WalkToS("R", 1), kNoRoad) << "inputs 5 and 6 form the third pair";
}

TEST_F(UpstreamWalkTest, AProcessorIpVideoOutputIsNeverFedFromAVirtualLinkOrApplication)
{
    PutSignal("Link", "Box", ST_VLINK);
    Add(SwitchNode("P", RT_PROCESSOR, {Input(1, {ST_VLINK})}, {Output(1, {ST_IPVIDEO}), Output(2, {kHdmi})}));
    // Output 1 puts out IP video and is not fed from the VLINK input, so only output 2 gives a
    // road.
    EXPECT_EQ(visitor.WalkToSignal(SignalTarget("Link"), {}, NodeAt("P", 1), State()), kNoRoad);
    EXPECT_EQ(visitor.WalkToSignal(SignalTarget("Link"), {}, NodeAt("P", 2), State()), kFound);
    EXPECT_EQ(Text(roads), "Link > P 1>2 > \n");
}

TEST_F(UpstreamWalkTest, ABusyInputRefusalKeepsThatInputOutOfTheSearch)
{
    auto node = SwitchNode("D", RT_MATRIX, {Input(2, {kHdmi}, {{"S", RT_SIGNAL, -1}})}, {Output(1, {kHdmi})});
    auto rule = std::make_shared<CFakeInportRule>();
    // Every check answers 0x1006, which the walk returns unchanged.
    rule->checkAnswer = RESULT_STATUS(MODULE_SPATH, 0x1006);
    node->inportRule = rule;
    Add(std::move(node));
    EXPECT_EQ(WalkToS("D", 1), RESULT_STATUS(MODULE_SPATH, 0x1006));
    // The refused input is recorded, so the second walk answers kNoRoad without asking the rule
    // again.
    EXPECT_EQ(refused, (SPATH_PORT_SET{{Device("D").get(), 2}}));
    EXPECT_TRUE(roads.empty() && steps.empty());
    EXPECT_EQ(Uses(), "");
    EXPECT_EQ(WalkToS("D", 1), kNoRoad);
    EXPECT_EQ(rule->calls.size(), 1u) << "no later walk tries the refused input";
}

TEST_F(UpstreamWalkTest, ARefusalOfARoadFromTheHubIsRetriedOnceWithoutTheBlamedBox)
{
    auto processor = SwitchNode("P", RT_PROCESSOR, {Input(1, {ST_IPVIDEO})}, {Output(1, {kHdmi})});
    auto rule = std::make_shared<CRefusingInportRule>();
    processor->inportRule = rule;
    Add(SwitchNode("B", RT_MATRIX, {Input(1, {kHdmi}, {{"S", RT_SIGNAL, -1}})}, {Output(1, {ST_IPVIDEO})}),
        SwitchNode("C", RT_MATRIX, {Input(1, {kHdmi}, {{"S", RT_SIGNAL, -1}})}, {Output(1, {ST_IPVIDEO})}),
        std::move(processor));
    EXPECT_EQ(WalkToS("P", 1), kFound);
    ASSERT_EQ(rule->calls.size(), 2u);
    // The first check concerns the road from C; after its refusal, C goes to avoided, is not
    // marked used, and the retry finds the road through B.
    EXPECT_EQ(rule->calls[0], "check 1/3 -> 1/7 from C 1/1");
    EXPECT_EQ(Text(roads), "S > B 1>1 > P 1>1 > \n");
    EXPECT_EQ(avoided, (SPATH_DEVICE_SET{Device("C").get()}));
    EXPECT_EQ(used.count(Device("C").get()), 0u);

    steps.clear();
    avoided.clear();
    rule->calls.clear();
    // The retry is refused as well, so the walk gives 0x1005 after two checks and holds nothing.
    rule->refusals = 5;
    EXPECT_EQ(WalkToS("P", 1), RESULT_STATUS(MODULE_SPATH, 0x1005));
    EXPECT_EQ(rule->calls.size(), 2u) << "one retry per level";
    EXPECT_EQ(Uses(), "");
}

TEST_F(UpstreamWalkTest, TheDecoderWalkEndsAtAMultiStreamInputWithAHopOfItsOwn)
{
    auto processor =
        SwitchNode("P", RT_PROCESSOR, {Input(4, {kHdmi}), Input(5, {ST_IPVIDEO, kHdmi})}, {Output(1, {kHdmi})});
    auto rule = std::make_shared<CFakeInportRule>();
    // Input 5 gets a limit of 4 and is the input the walk ends at, while input 4 lands in
    // singleStream.
    rule->sourceLimits = {{5, 4}};
    processor->inportRule = rule;
    Add(std::move(processor));
    SPATH_PORT_SET singleStream;
    // Only the second set of the end spec is given; the road has no src and one hop, from input 5
    // to output 1.
    EXPECT_EQ(visitor.WalkToDecoder({nullptr, &singleStream}, {}, NodeAt("P", 1), State()), kFound);
    ASSERT_EQ(roads.size(), 1u);
    EXPECT_EQ(roads.front().src, SPATH_ENDPOINT{});
    EXPECT_EQ(roads.front().routing, (std::list<SPATH_ROUTING>{{"P", RT_PROCESSOR, 5, ST_IPVIDEO, 1, kHdmi, ""}}));
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_EQ(Uses(), "P:1<-5 x1 ");
    EXPECT_EQ(singleStream, (SPATH_PORT_SET{{Device("P").get(), 4}}));
}

} // namespace
