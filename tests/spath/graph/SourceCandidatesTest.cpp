/*
 * Tests how devices gather and rank source candidates for one input or for a node's output.
 * Describe renders each candidate as its source and output at an input, and buckets are the ranks
 * ClassifyInputs assigns. The fixture keeps the device sets, context and bucket list between
 * calls, so a test changes ranking by filling them before it asks. Cases cover virtual against
 * plain signals, ranking by reachable, used and name sets, loop-fed interfaces, exclusions,
 * fan-out sub-walks, EP inputs, channel order, outputs already in use, and windows.
 */
#include "core/options/BexSPAsEp.h"
#include "spath/Candidates.h"
#include "spath/FakeInportRule.h"
#include "spath/RouteGraph.h"
#include "spath/graph/SignalTypes.h"

namespace {

constexpr int kHdmiCode = 7;
constexpr int kSignal = RT_SIGNAL;

class SourceCandidatesTest : public RouteGraphTest {
protected:
    // Resets the global SPAsEp flag so a test that sets it leaves later tests unaffected.
    void TearDown() override
    {
        SPAsEpFlag() = false;
        RouteGraphTest::TearDown();
    }

    // A matrix with outputs 1 and 2 carrying HDMI.
    void AddSourceDevice(const std::string& name, int type = RT_MATRIX, std::string model = "M-1")
    {
        // The model defaults to "M-1", which the name-set rows compare against.
        auto node = SwitchNode(name, type, {}, {Output(1, {kHdmiCode}), Output(2, {kHdmiCode})});
        node->model = std::move(model);
        Add(std::move(node));
    }

    std::vector<std::string> Candidates(const std::string& device, int input)
    {
        SPATH_CANDIDATE_LIST candidates;
        // Uses the fixture's sets as they stand at the time of the call.
        Device(device)->CollectSourceCandidates(input, preferDirect, reachable, avoided, used, candidates);
        return Describe(candidates);
    }

    std::vector<std::string> NodeCandidates(const std::string& device, int output, bool subWalk = false)
    {
        SPATH_CANDIDATE_LIST candidates;
        // Collects through a node on the output, so the node's own exclusions and ordering apply
        // on top of ranking.
        SPATH_NODE(output, Device(device)).CollectCandidates(context, subWalk, candidates, buckets);
        return Describe(candidates);
    }

    // Kept from call to call, as a search keeps it from level to level.
    SPATH_BUCKET_LIST buckets;
    bool preferDirect = true;
    SPATH_DEVICE_SET reachable, avoided, used, visited, streamers;
    SPATH_CLASSIFY_CONTEXT context{.visited = &visited, .streamers = &streamers};
};

using Texts = std::vector<std::string>;

TEST_F(SourceCandidatesTest, AVirtualSourceComesBeforeThePlainSignalOnlyWhileTheLevelMayRetry)
{
    Add(MatrixNode("X", {Input(1, {kHdmiCode, ST_VLINK}, {{"S", kSignal, -1}})}, {}));
    // While the level may still retry, the VLINK virtual source comes before the plain signal S.
    EXPECT_EQ(Candidates("X", 1), (Texts{"VLINK@1", "S@1"}));

    SPATH_BUCKET_LIST buckets;
    // With mayRetry false, ClassifyInputs puts S in bucket 5 and VLINK in bucket 6, so appending
    // the buckets in order puts the signal first.
    context.mayRetry = false;
    Device("X")->ClassifyInputs(1, context, buckets);
    SPATH_CANDIDATE_LIST late;
    AppendBuckets(buckets, late);
    EXPECT_EQ(Describe(late), (Texts{"S@1", "VLINK@1"}));
    EXPECT_EQ(BucketOf(buckets, "S@1"), 5);
    EXPECT_EQ(BucketOf(buckets, "VLINK@1"), 6);
}

TEST_F(SourceCandidatesTest, ADeviceSourceIsRankedByTheSetsItsDeviceIsIn)
{
    struct Case {
        const char* name;
        int type;
        bool preferDirect;
        bool reachable;
        bool used;
        SPATH_NAME_SET nameSet;
        int bucket;
    };
    // Reachable and used gives 1, reachable only 2 (5 without preferDirect), used only 3, none 5;
    // a model in the name set gives 4 even when used; a label box in no set drops to 7; "m-1" does
    // not match "M-1".
    const std::vector<Case> cases = {
        {"reachable and used", RT_MATRIX, true, true, true, {}, 1},
        {"used only", RT_MATRIX, true, false, true, {}, 3},
        {"reachable only", RT_MATRIX, true, true, false, {}, 2},
        {"reachable without preferDirect", RT_MATRIX, false, true, false, {}, 5},
        {"no set", RT_MATRIX, true, false, false, {}, 5},
        {"label box in no set", RT_LABEL_BOX, true, false, false, {}, 7},
        {"label box used", RT_LABEL_BOX, true, false, true, {}, 3},
        {"model in the name set", RT_MATRIX, true, false, true, {"M-1"}, 4},
        {"model not in the name set", RT_MATRIX, true, false, false, {"m-1"}, 5},
    };
    int row = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each row gets fresh source and target names so devices from earlier rows cannot share an
        // input.
        const std::string source = "D" + std::to_string(++row);
        const std::string target = "X" + std::to_string(row);
        AddSourceDevice(source, test.type);
        Add(MatrixNode(target, {Input(1, {kHdmiCode}, {{source, test.type, 1}})}, {}));
        SPATH_DEVICE_SET reachableHere, usedHere;
        if (test.reachable)
            reachableHere.insert(Device(source).get());
        if (test.used)
            usedHere.insert(Device(source).get());
        SPATH_CLASSIFY_CONTEXT rowContext{.preferDirect = test.preferDirect,
                                          .reachable = &reachableHere,
                                          .used = &usedHere,
                                          .nameSet = &test.nameSet};
        SPATH_BUCKET_LIST buckets;
        Device(target)->ClassifyInputs(1, rowContext, buckets);
        EXPECT_EQ(BucketOf(buckets, source + ":1@1"), test.bucket);
    }
}

TEST_F(SourceCandidatesTest, ACubeInterfaceWhoseLoopInputIsFedFromAUsedDeviceComesFirst)
{
    AddSourceDevice("L");
    Add(SwitchNode("C", RT_UNITINTERFACE, {Input(1, {ST_LOOP}, {{"L", RT_MATRIX, 1}})}, {Output(1, {kHdmiCode})}));
    AddSourceDevice("M");
    Add(MatrixNode("X", {Input(1, {kHdmiCode}, {{"M", RT_MATRIX, 1}, {"C", RT_UNITINTERFACE, 1}})}, {}));
    // With only M used, M ranks first; once L, which feeds C's loop input, is used as well, C
    // moves ahead of M.
    used = {Device("M").get()};
    EXPECT_EQ(Candidates("X", 1), (Texts{"M:1@1", "C:1@1"}));
    used.insert(Device("L").get());
    EXPECT_EQ(Candidates("X", 1), (Texts{"C:1@1", "M:1@1"})) << "the interface's loop is fed from a used device";
}

TEST_F(SourceCandidatesTest, SourcesOnThePathAvoidedOrOverTheInputLimitAreNoCandidates)
{
    for (const char* name : {"A", "B", "C"})
        AddSourceDevice(name);
    auto limited = MatrixNode("X",
                              {Input(1, {kHdmiCode}, {{"A", RT_MATRIX, 1}, {"B", RT_MATRIX, 1}}),
                               Input(2, {kHdmiCode}, {{"C", RT_MATRIX, 1}, {"C", RT_MATRIX, 2}})},
                              {Output(1, {kHdmiCode})});
    auto rule = std::make_shared<CFakeInportRule>();
    rule->inputLimit = 1;
    limited->inportRule = rule;
    Add(std::move(limited));
    // With an input limit of 1, C:1 carrying two routes is excluded while C:2 carrying one passes;
    // A is dropped as visited and B as avoided.
    Device("C")->GetOutportLink(1)->useCount = 2;
    Device("C")->GetOutportLink(2)->useCount = 1;
    visited = {Device("A").get()};
    avoided = {Device("B").get()};
    context.avoided = &avoided;
    EXPECT_EQ(NodeCandidates("X", 1), (Texts{"C:2@2"})) << "C:1 already carries two routes, the input takes one";
}

TEST_F(SourceCandidatesTest, InAFanOutSubWalkAnOuterStreamerBecomesTheOnlyCandidateGatheredSoFar)
{
    for (const char* name : {"A", "B", "C", "E", "F"})
        AddSourceDevice(name);
    Add(MatrixNode("X",
                   {Input(1, {kHdmiCode}, {{"A", RT_MATRIX, 1}}),
                    Input(2, {kHdmiCode}, {{"B", RT_MATRIX, 1}, {"C", RT_MATRIX, 1}, {"E", RT_MATRIX, 1}}),
                    Input(3, {kHdmiCode}, {{"F", RT_MATRIX, 1}})},
                   {Output(1, {kHdmiCode})}));
    // Outside a sub-walk every source is listed by input; in a sub-walk, reaching streamer C on
    // input 2 drops A and B gathered before it and leaves out E after it, while input 3 is still
    // listed.
    streamers = {Device("C").get()};
    EXPECT_EQ(NodeCandidates("X", 1, false), (Texts{"A:1@1", "B:1@2", "C:1@2", "E:1@2", "F:1@3"}));
    EXPECT_EQ(NodeCandidates("X", 1, true), (Texts{"C:1@2", "F:1@3"}));
}

TEST_F(SourceCandidatesTest, AProcessorEpOutputTakesEpInputsOnlyWithSpAsEp)
{
    AddSourceDevice("A");
    AddSourceDevice("B");
    Add(SwitchNode("P", RT_PROCESSOR,
                   {Input(1, {ST_EP}, {{"A", RT_MATRIX, 1}}), Input(2, {kHdmiCode}, {{"B", RT_MATRIX, 1}})},
                   {Output(1, {ST_EP}), Output(2, {kHdmiCode})}));
    // Without the flag, EP output 1 takes only the plain input B, and plain output 2 takes B first
    // and the EP input A after it.
    EXPECT_EQ(NodeCandidates("P", 1), (Texts{"B:1@2"}));
    EXPECT_EQ(NodeCandidates("P", 2), (Texts{"B:1@2", "A:1@1"})) << "an output without EP; EP inputs come late";
    SPAsEpFlag() = true;
    EXPECT_EQ(NodeCandidates("P", 1), (Texts{"B:1@2", "A:1@1"}));
}

TEST_F(SourceCandidatesTest, AllInputsAreSortedInChannelOrderWithinEveryList)
{
    AddSourceDevice("M");
    // Both of M's outputs are marked in use once before X is added.
    Device("M")->GetOutportLink(1)->useCount = 1;
    Device("M")->GetOutportLink(2)->useCount = 1;
    // Inputs are given as 2 then 1 to show that the listing sorts them by channel.
    Add(MatrixNode("X",
                   {Input(2, {kHdmiCode, ST_VLINK}, {{"S2", kSignal, -1}, {"M", RT_MATRIX, 2}}),
                    Input(1, {kHdmiCode, ST_VLINK}, {{"S1", kSignal, -1}, {"M", RT_MATRIX, 1}})},
                   {Output(1, {kHdmiCode})}));
    context.mayRetry = false;
    // Three groups, each in input order: M's sources, then the signals, then the virtual sources,
    // which come last because mayRetry is false.
    EXPECT_EQ(NodeCandidates("X", 1), (Texts{"M:1@1", "M:2@2", "S1@1", "S2@2", "VLINK@1", "VLINK@2"}));
}

TEST_F(SourceCandidatesTest, AnOutputInUseGoesOnOnlyWithItsPresentInputUnlessItCarriesIpVideo)
{
    for (const char* name : {"A", "B", "C"})
        AddSourceDevice(name);
    const auto inputs = [] {
        return std::vector<SPATH_INPUT_DYNAMIC>{Input(2, {kHdmiCode}, {{"A", RT_MATRIX, 1}}),
                                                Input(4, {kHdmiCode}, {{"B", RT_MATRIX, 1}}),
                                                Input(6, {kHdmiCode}, {{"C", RT_MATRIX, 1}})};
    };
    Add(MatrixNode("X", inputs(), {Output(1, {kHdmiCode})}),
        MatrixNode("Y", inputs(), {Output(1, {ST_IPVIDEO}, {6, 2}), Output(2, {ST_IPVIDEO})}));
    // Every output is in use once with current input 4.
    for (const auto& [device, output] : {std::pair{"X", 1}, {"Y", 1}, {"Y", 2}}) {
        const auto link = Device(device)->GetOutportLink(output);
        link->useCount = 1;
        link->currentInput = 4;
    }
    // X's output keeps only its present input 4, so only B is offered.
    EXPECT_EQ(NodeCandidates("X", 1), (Texts{"B:1@4"}));
    // Y's IP video outputs are not tied to input 4: output 1, limited to inputs 6 and 2, offers A
    // and C in input order, and output 2 offers all three.
    EXPECT_EQ(NodeCandidates("Y", 1), (Texts{"A:1@2", "C:1@6"}));
    EXPECT_EQ(NodeCandidates("Y", 2), (Texts{"A:1@2", "B:1@4", "C:1@6"}));
}

TEST_F(SourceCandidatesTest, WindowsAndDisplayAreasTakeAnInputOnlyWhileItsFeedingOutputIsFree)
{
    AddSourceDevice("A");
    for (int type : {RT_UNITWND, RT_BHPROCDISPLAY}) {
        SCOPED_TRACE(type);
        const std::string name = "W" + std::to_string(type);
        // GONE is never added; while A's output 1 is in use the window or display area gets no
        // candidate, and once it is free A is offered and GONE is pruned from the sources.
        Add(SwitchNode(name, type, {Input(1, {kHdmiCode}, {{"A", RT_MATRIX, 1}, {"GONE", RT_MATRIX, 1}})}, {}));
        Device("A")->GetOutportLink(1)->useCount = 1;
        EXPECT_EQ(Candidates(name, 1), Texts{});
        Device("A")->GetOutportLink(1)->useCount = 0;
        EXPECT_EQ(Candidates(name, 1), (Texts{"A:1@1"}));
        EXPECT_EQ(Sources(name, 1), (std::vector<std::pair<std::string, int>>{{"A", 1}})) << "dead sources pruned";
    }
}

} // namespace
