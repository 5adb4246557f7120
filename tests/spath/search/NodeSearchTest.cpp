/*
 * Tests the node checks that a search uses. A virtual source matches a signal by its signal type.
 * A search entry lets the store be asked once per signal. Targets decide whether a node is
 * reached: a label box channel not yet taken, a decoder or an input that may carry several
 * streams, or one given node. Signals and devices come from the occupation fixture, and CFakeHost
 * records each store request.
 */
#include "spath/FakeInportRule.h"
#include "spath/RoadOccupation.h"
#include "spath/graph/SignalTypes.h"
#include "spath/search/SPathPortKey.h"
#include "spath/search/SPathSearch.h"
#include "spath/search/WalkTargets.h"

#include <algorithm>

namespace {

// Signal type given to P's ports in the decoder test.
constexpr int kSearchedHdmi = 7;

class NodeSearchTest : public RoadOccupationTest {
protected:
    void SetUp() override
    {
        // The base fixture runs first, so the store exists before these signals are put into it.
        RoadOccupationTest::SetUp();
        PutSignal("Clip", "Player", ST_APP);
        PutSignal("Link", "Box", ST_VLINK);
        PutSignal("Cam", "CamA", ST_IPVIDEO);
    }

    // Counts the store requests recorded for this signal oid.
    static size_t Lookups(const std::string& oid)
    {
        return std::count(CFakeHost::requests.begin(), CFakeHost::requests.end(), "3:" + oid + ":0");
    }
};

TEST_F(NodeSearchTest, AVirtualSourceMatchesBySignalTypeAndAnswersTheSignalNameWithoutBeingRenamed)
{
    struct Case {
        int mode;
        const char* signal;
        bool accepted;
        int signalType;
        const char* sourceName;
    };
    // Each mode accepts one signal type: 1 a virtual link, 2 an app, 3 IP video, and 4 none of
    // these. A missing signal leaves signal type 0.
    for (const Case& test : std::vector<Case>{
             {1, "Link", true, ST_VLINK, "Link"},
             {1, "Clip", false, ST_APP, ""},
             {2, "Clip", true, ST_APP, "Clip"},
             {2, "Cam", false, ST_IPVIDEO, ""},
             {3, "Cam", true, ST_IPVIDEO, "Cam"},
             {3, "Missing", false, 0, ""},
             {4, "Cam", false, ST_IPVIDEO, ""},
         }) {
        SCOPED_TRACE(std::to_string(test.mode) + ' ' + test.signal);
        // The virtual source is put into a set between two named signal nodes. This checks how it
        // orders and compares against them.
        std::set<SPATH_NODE> sources = {SPATH_NODE("A", -1, RT_SIGNAL), MakeVirtualSource(test.mode, 0),
                                        SPATH_NODE("b", -1, RT_SIGNAL)};
        // The virtual source sorts first.
        const SPATH_NODE& virtualSource = *sources.begin();
        EXPECT_EQ(virtualSource.MatchSignal(test.signal), test.accepted);
        // The signal type is written even when the match is rejected.
        EXPECT_EQ(virtualSource.signalType, test.signalType);
        EXPECT_EQ(virtualSource.GetSourceName(), test.sourceName);
        // A match never renames the node.
        EXPECT_EQ(virtualSource.name, "");
        EXPECT_EQ(sources.size(), 3u);
        EXPECT_TRUE(sources.count(SPATH_NODE("A", -1, RT_SIGNAL)) && sources.count(SPATH_NODE("b", -1, RT_SIGNAL)));
    }

    const SPATH_NODE plain("Clip", -1, RT_SIGNAL);
    EXPECT_TRUE(plain.MatchSignal("CLIP")) << "a plain node compares names ignoring case";
    EXPECT_FALSE(plain.MatchSignal("Clip2"));
    // The virtual source starts with ST_APP as its second argument, and matching Clip succeeds.
    const SPATH_NODE matched = MakeVirtualSource(2, ST_APP);
    ASSERT_TRUE(matched.MatchSignal("Clip"));
    EXPECT_FALSE(matched.MatchSignal("Cam"));
    EXPECT_EQ(matched.GetSourceName(), "") << "a failed match forgets the earlier one";
}

TEST_F(NodeSearchTest, ASearchAsksTheStoreForASignalOnce)
{
    const SPATH_NODE source = MakeVirtualSource(2, ST_APP);
    {
        // The first entry opens the search, and a second entry made inside it only joins.
        SPathSearchEntry search;
        SPathSearchEntry joined;
        EXPECT_TRUE(search.Opened());
        EXPECT_FALSE(joined.Opened());
        EXPECT_TRUE(source.MatchSignal("Clip"));
        EXPECT_TRUE(source.MatchSignal("Clip"));
        // A missing signal is also asked for only once, and the failure is remembered for the
        // search.
        EXPECT_FALSE(source.MatchSignal("Missing"));
        EXPECT_FALSE(source.MatchSignal("Missing"));
    }
    // Four matches inside the search made one request per signal.
    EXPECT_EQ(Lookups("Clip"), 1u);
    EXPECT_EQ(Lookups("Missing"), 1u);
    EXPECT_TRUE(source.MatchSignal("Clip"));
    // Once the entries are gone, the cache no longer holds, so the store is asked again.
    EXPECT_EQ(Lookups("Clip"), 2u) << "the next search asks again";
}

TEST_F(NodeSearchTest, ALabelBoxOutputIsReachedWhileItsChannelIsNotTaken)
{
    const auto box = AddDevice("L", RT_LABEL_BOX, "Box", {1}, {1, 2});
    AddDevice("M", RT_MATRIX, "M", {1}, {1});
    // Output 1 of the label box is taken.
    const SPATH_PORT_SET taken = {SPATH_NODE(1, box).CopyWithPort(1).ToPair()};
    const SPathLabelBoxTarget target{&taken};
    EXPECT_FALSE(target.IsReached(SPATH_NODE(1, box)));
    EXPECT_TRUE(target.IsReached(SPATH_NODE(2, box)));
    // A matrix output is not a label box output, even with its channel free.
    EXPECT_FALSE(target.IsReached(SPATH_NODE(1, Device("M"))));
    EXPECT_FALSE(target.IsReached(SPATH_NODE("L", 2, RT_SIGNAL))) << "a signal node is never a label box";
    // A device name that no node has is never reached.
    EXPECT_FALSE(target.IsReached(SPATH_NODE("Nowhere", 2, 0)));
    // A target with no taken set accepts every label box output.
    EXPECT_TRUE(SPathLabelBoxTarget{}.IsReached(SPATH_NODE(1, box)));
}

TEST_F(NodeSearchTest, TheDecoderTestNamesTheFirstInputThatMayCarrySeveralStreams)
{
    const auto decoder = AddDevice("D", RT_NDECOLLATOR, "Dec", {1, 2}, {1});
    auto rule = std::make_shared<CFakeInportRule>();
    // Input 1 may carry one stream, and inputs 2 and 3 may carry two.
    rule->sourceLimits = {{1, 1}, {2, 2}, {3, 2}};
    auto processor =
        SwitchNode("P", RT_PROCESSOR, {Input(1, {kSearchedHdmi}), Input(2, {kSearchedHdmi}), Input(3, {ST_IPVIDEO})},
                   {Output(1, {kSearchedHdmi}), Output(2, {kSearchedHdmi})});
    processor->inportRule = rule;
    Add(std::move(processor));
    const auto p = Device("P");

    // P:2 is both taken and marked single-stream.
    SPATH_PORT_SET taken = {{p.get(), 2}};
    SPATH_PORT_SET singleStream = {{p.get(), 2}};
    const SPathDecoderTarget target{&taken, &singleStream};
    int input = -1, signalType = 0;
    // A decoder is reached as it is, and the input is left untouched.
    EXPECT_TRUE(target.IsReached(SPATH_NODE(1, decoder), input, signalType));
    EXPECT_EQ(input, -1);
    EXPECT_FALSE(target.IsReached(SPATH_NODE(2, p), input, signalType)) << "P:2 is taken";
    EXPECT_TRUE(target.IsReached(SPATH_NODE(1, p), input, signalType));
    // Input 3 is the first input not marked single-stream that allows more than one stream, and
    // its signal type is answered too.
    EXPECT_EQ(input, 3) << "input 1 takes one stream, input 2 is excluded";
    EXPECT_EQ(signalType, ST_IPVIDEO);
    // Input 1 was found to take one stream, so it is added to the single-stream set.
    EXPECT_EQ(singleStream, (SPATH_PORT_SET{{p.get(), 1}, {p.get(), 2}}));
}

TEST_F(NodeSearchTest, TheNodeTestWantsTheSameDeviceAndChannelAndNamesTheTargetDevice)
{
    const auto m = AddDevice("M", RT_MATRIX, "M", {1}, {1, 2});
    const auto n = AddDevice("N", RT_MATRIX, "M", {1}, {1});
    // The goal is M channel 2.
    const SPATH_NODE goal(2, m);
    const SPathNodeTarget target{&goal};
    CSPathDevice* named = nullptr;
    // A node given by name and channel matches the goal's device. The device is looked up and
    // named.
    EXPECT_TRUE(target.IsReached(SPATH_NODE("M", 2, 0), named));
    EXPECT_EQ(named, m.get());
    named = nullptr;
    EXPECT_FALSE(target.IsReached(SPATH_NODE(1, m), named));
    // The device is named even when the channel differs and the test fails.
    EXPECT_EQ(named, m.get());
    // Another device with the same channel is not the goal.
    EXPECT_FALSE(target.IsReached(SPATH_NODE(2, n), named));
}

} // namespace
