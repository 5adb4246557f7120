/*
 * Tests how the route graph builds and rebuilds a device's input and output links from its node.
 * The tests cover where an input's sources come from, virtual sources and their match modes, audio
 * redirection through the host lookup, preview devices filed under the root device, and outputs
 * that feed the IpVideo hub. They also cover rebuilds that keep or drop links and callbacks, node
 * hooks, source removal and listing outputs for an input. Nodes go in through the fixture's Add
 * and Update, and links are read back through Sources, Device, FindInportLink and GetOutportLink.
 */
#include "model/records/ProcessorRecords.h"
#include "spath/FakeInportRule.h"
#include "spath/RouteGraph.h"

namespace {

using SourceList = std::vector<std::pair<std::string, int>>;

class LinkConstructionTest : public RouteGraphTest {
protected:
    // A processor of an audio model whose input 9 carries AUDIO.
    void PutAudioProcessor(const std::string& oid)
    {
        // The processor goes into the store as a record rather than into the graph as a node; the
        // audio redirection test stops redirecting once the host lookup is removed.
        auto processor = std::make_shared<PROCESSOR_RESOURCE>();
        processor->oid = oid;
        processor->type = RT_PROCESSOR;
        processor->model = "Velmora Bex5000";
        processor->inport.push_back(Input(9, {0x13}));
        store.Put(processor);
    }
};

// One case: a label, the device type, its single input, and the expected source names and
// channels.
struct InputCase {
    const char* what;
    int type;
    SPATH_INPUT_DYNAMIC input;
    SourceList expected;
};

TEST_F(LinkConstructionTest, AnInputTakesItsHeadwaterEntriesElseItsVirtualSourcesElseTheHub)
{
    // DVS.1 has output 1, which a DVS entry without a channel is expected to resolve to.
    Add(SwitchNode("DVS.1", RT_DVS, {}, {Output(1, {3})}));
    PutAudioProcessor("P");
    // An input of type 3 with no entries goes to the hub at channel 1, or at 2 for a preview
    // device. A typed entry wins over the hub, and a signal entry becomes channel -1. An entry of
    // type 0 gives nothing. Types 0x11 or 0x12 give a single unnamed source, and a repeated entry
    // gives one source.
    const InputCase cases[] = {
        {"IPVIDEO without headwater", RT_MATRIX, Input(1, {3}), {{"?IpVideo?", 1}}},
        {"IPVIDEO of a preview device", RT_PREVIEW, Input(1, {3}), {{"?IpVideo?", 2}}},
        {"IPVIDEO with a headwater entry", RT_MATRIX, Input(1, {3}, {{"KOLM_SIGNAL.1", RT_SIGNAL, 5}}),
         {{"KOLM_SIGNAL.1", -1}}},
        {"an entry without type is skipped", RT_MATRIX, Input(1, {7}, {{"X", 0, 1}}), {}},
        {"VLINK and APP", RT_MATRIX, Input(1, {3, 0x11, 0x12}), {{"", -1}}},
        {"APP alone", RT_MATRIX, Input(1, {3, 0x12}), {{"", -1}}},
        {"a DVS entry without channel", RT_MATRIX, Input(1, {7}, {{"DVS.1", RT_DVS, -1}}), {{"DVS.1", 1}}},
        {"a repeated entry", RT_MATRIX, Input(1, {7}, {{"M.9", RT_MATRIX, 2}, {"M.9", RT_MATRIX, 2}}),
         {{"M.9", 2}}},
        {"audio of a processor at channel 0x0A", RT_MATRIX, Input(1, {0x13}, {{"P", RT_PROCESSOR, 0x0A}}),
         {{"Audio|P", 0xF10A}}},
        {"audio of a processor at channel 0x08", RT_MATRIX, Input(1, {0x13}, {{"P", RT_PROCESSOR, 0x08}}),
         {{"P", 0x08}}},
        {"video of a processor at channel 0x0A", RT_MATRIX, Input(1, {7}, {{"P", RT_PROCESSOR, 0x0A}}),
         {{"P", 0x0A}}},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Device D is removed at the end of each case, so every case builds its input from
        // nothing.
        Add(SwitchNode("D", c.type, {c.input}, {}));
        EXPECT_EQ(Sources("D", 1), c.expected);
        visitor.RemoveDevice("D");
    }
}

TEST_F(LinkConstructionTest, VirtualSourcesCarryTheirMatchModes)
{
    // Both devices get one virtual source: with 0x11 and 0x12 together it has match mode 1 and
    // type 0x11, and with 0x12 alone it has mode 2.
    Add(MatrixNode("BOTH", {Input(1, {0x11, 0x12})}, {}), MatrixNode("APP", {Input(1, {0x12})}, {}));
    const SPATH_NODE& both = *Device("BOTH")->FindInportLink(1)->sources.begin();
    EXPECT_EQ(both.matchMode, 1);
    EXPECT_EQ(both.signalType, 0x11);
    EXPECT_EQ(both.sourceType, RT_SIGNAL);
    const SPATH_NODE& app = *Device("APP")->FindInportLink(1)->sources.begin();
    EXPECT_EQ(app.matchMode, 2);
    EXPECT_EQ(app.signalType, 0x12);
}

TEST_F(LinkConstructionTest, AnAudioRedirectionNeedsTheHostLookupAndFindsTheAudioMatrixWhenPresent)
{
    PutAudioProcessor("P");
    // An entry of P at channel 0x10A on M becomes the source Audio|P at 0xF10A, bound to the
    // Audio|P device that was added with it.
    Add(MatrixNode("Audio|P", {}, {Output(0xF10A, {0x13})}),
        MatrixNode("M", {Input(1, {0x15}, {{"P", RT_PROCESSOR, 0x10A}})}, {}));
    const SPATH_NODE& source = *Device("M")->FindInportLink(1)->sources.begin();
    EXPECT_EQ(source.name, "Audio|P");
    EXPECT_EQ(source.channel, 0xF10A) << "the low byte of the channel, on an EP input";
    EXPECT_EQ(source.GetDevice(), Device("Audio|P"));

    // A device named audio|p keeps P at 0x0A and is not redirected to a device of its own name.
    Add(MatrixNode("audio|p", {Input(1, {0x13}, {{"P", RT_PROCESSOR, 0x0A}})}, {}));
    EXPECT_EQ(Sources("audio|p", 1), (SourceList{{"P", 0x0A}})) << "the audio matrix does not feed itself";

    // Dropping the host and re-initialising the visitor removes the lookup, so N keeps P as its
    // source.
    host.reset();
    visitor.Init();
    Add(MatrixNode("N", {Input(1, {0x13}, {{"P", RT_PROCESSOR, 0x0A}})}, {}));
    EXPECT_EQ(Sources("N", 1), (SourceList{{"P", 0x0A}})) << "without the host lookup";
}

TEST_F(LinkConstructionTest, ARuleThatDisablesTheHubKeepsTheInputMarkedAsIpVideo)
{
    auto rule = std::make_shared<CFakeInportRule>();
    // The rule turns off the hub, so input 1 of type 3 gets no source but is still flagged
    // ipVideoInput, and the rule's limit of 3 is copied onto the link.
    rule->matrixEnabled = false;
    rule->inputLimit = 3;
    auto node = MatrixNode("M", {Input(1, {3})}, {});
    node->inportRule = rule;
    Add(std::move(node));
    EXPECT_TRUE(Sources("M", 1).empty());
    EXPECT_TRUE(Device("M")->ipVideoInput);
    EXPECT_FALSE(Device("M")->multiStreamInput);
    EXPECT_EQ(Device("M")->FindInportLink(1)->limit, 3);
    EXPECT_EQ(Device("M")->inportRule, rule);
}

TEST_F(LinkConstructionTest, APreviewDeviceFilesItsPictureWithTheRootPreviewDevice)
{
    // The 0x11 preview files under the root at input 1, the one with an entry at 1000, and the
    // plain one at 5000.
    Add(SwitchNode("PV.VLINK", RT_PREVIEW, {Input(1, {0x11, 3})}, {}),
        SwitchNode("PV.LINKED", RT_PREVIEW, {Input(1, {3}, {{"M", RT_MATRIX, 1}})}, {}),
        SwitchNode("PV.OTHER", RT_PREVIEW, {Input(1, {3})}, {}));
    const auto root = visitor.rootDevice;
    EXPECT_EQ(Sources(root->name, 1), (SourceList{{"PV.VLINK", 1}}));
    EXPECT_EQ(Sources(root->name, 1000), (SourceList{{"PV.LINKED", 1}}));
    EXPECT_EQ(Sources(root->name, 5000), (SourceList{{"PV.OTHER", 1}}));
    // Input 5000 of the root and PV.OTHER's output 1 both take only the preview's type 3.
    EXPECT_EQ(root->inports[5000].support, std::set<int>{3});
    EXPECT_EQ(Device("PV.OTHER")->GetOutportLink(1)->support, std::set<int>{3});
    EXPECT_TRUE(Sources("?IpVideo?", 1).empty());
}

TEST_F(LinkConstructionTest, AnIpVideoOutputFeedsTheHubUntilItChangesAndAnOutputThatLeavesGoesStale)
{
    // Output 3 of type 3 feeds the hub and output 4 of type 7 does not.
    Add(MatrixNode("M", {}, {Output(3, {3}), Output(4, {7})}));
    EXPECT_EQ(Sources("?IpVideo?", 1), (SourceList{{"M", 3}}));
    const std::shared_ptr<dynamic_outport_link> kept = Device("M")->GetOutportLink(3);
    // Set by hand so the later checks can see that the use survives a modification.
    kept->useCount = 2;

    Update(MatrixNode("M", {}, {Output(3, {7}), Output(4, {7})}));
    EXPECT_TRUE(Sources("?IpVideo?", 1).empty());
    EXPECT_EQ(Device("M")->GetOutportLink(3), kept) << "the link and its use survive a modification";
    EXPECT_EQ(kept->useCount, 2);

    Update(MatrixNode("M", {}, {Output(3, {3}), Output(4, {7})}));
    EXPECT_EQ(Sources("?IpVideo?", 1), (SourceList{{"M", 3}}));
    // Removing output 3 marks the held link stale and takes it off the device, while its fields
    // stay readable.
    Update(MatrixNode("M", {}, {Output(4, {7})}));
    EXPECT_TRUE(Sources("?IpVideo?", 1).empty());
    EXPECT_TRUE(kept->stale);
    EXPECT_EQ(kept->support, std::set<int>{3}) << "still readable through the held pointer";
    EXPECT_FALSE(Device("M")->GetOutportLink(3));
}

TEST_F(LinkConstructionTest, ARebuildDropsInputsThatLeftAndAppliesTheNodesCallbacks)
{
    std::vector<std::string> calls;
    auto first = MatrixNode("M", {Input(1, {7}), Input(2, {7})}, {});
    first->onConnect = [&](const std::string&, int, int, int, SwitchPlan*) { calls.push_back("connect"); };
    first->onConnected = [&](const std::string&, int, int, SwitchPlan*) { calls.push_back("connected"); };
    Add(std::move(first));
    // The rebuilt node lists only input 2 and sets no callbacks, so input 1 goes, onConnect stays
    // and onConnected is reset.
    Update(MatrixNode("M", {Input(2, {7})}, {}));

    const auto device = Device("M");
    EXPECT_FALSE(device->FindInportLink(1));
    EXPECT_TRUE(device->FindInportLink(2));
    ASSERT_TRUE(device->onConnect) << "a node without the callback keeps it";
    device->onConnect("M", 1, 1, 1, nullptr);
    EXPECT_FALSE(device->onConnected) << "a node without the callback resets it";
    EXPECT_EQ(calls, std::vector<std::string>{"connect"});

    // A distributor node with no channel lists changes the model to X and leaves input 2's link in
    // place.
    Update(std::make_unique<SPathDistributor>("M", RT_MATRIX, "X"));
    EXPECT_EQ(device->model, "X");
    EXPECT_TRUE(device->FindInportLink(2)) << "a node without channel lists keeps the links as they are";
}

TEST_F(LinkConstructionTest, DistributorsAndCubePartsTakeTheirNodesHooks)
{
    auto distributor = std::make_unique<MySPathDevice<SPathDistributor>>("", "DP|P", RT_BHPROCDISTRIBUTOR);
    distributor->inputFilter = [](const std::string&, int input) { return input + 10; };
    auto cubeInterface = std::make_unique<MySPathDevice<SPathCubeInterface>>("", "INTERFACE|C");
    cubeInterface->ownInputs = {Input(1, {7}), Input(2, {7})};
    cubeInterface->wideInput = [](const std::string&, int input, bool isInput) { return isInput && input == 2; };
    auto loop = std::make_unique<MySPathDevice<SPathCubeLoop>>("", "LOOP|C");
    loop->ownOutputs = {Output(1, {7}), Output(5, {7})};
    loop->wideOutput = [](const std::string&, int output, bool isInput) { return !isInput && output == 5; };
    Add(std::move(distributor), std::move(cubeInterface), std::move(loop));

    // The distributor's input filter becomes the device's fanout, so 3 maps to 13.
    EXPECT_EQ(Device("DP|P")->fanout("DP|P", 3), 13);
    EXPECT_FALSE(Device("INTERFACE|C")->FindInportLink(1)->wide);
    // Only input 2 and output 5 satisfy the wide hooks, so only their links are wide.
    EXPECT_TRUE(Device("INTERFACE|C")->FindInportLink(2)->wide);
    EXPECT_FALSE(Device("LOOP|C")->GetOutportLink(1)->wide);
    EXPECT_TRUE(Device("LOOP|C")->GetOutportLink(5)->wide);
}

TEST_F(LinkConstructionTest, ASourceIsTakenOffInputOneOrElseOffTheFirstInputThatHoldsIt)
{
    Add(MatrixNode("S", {}, {Output(1, {7})}),
        MatrixNode("ONE", {Input(1, {7}), Input(2, {7}, {{"S", RT_MATRIX, 1}})}, {}),
        MatrixNode("TWO", {Input(2, {7}, {{"S", RT_MATRIX, 1}}), Input(3, {7}, {{"S", RT_MATRIX, 1}})}, {}));
    const SPATH_NODE source(1, Device("S"));
    // ONE has an input 1 that does not hold S, so nothing is removed and input 2 keeps S.
    Device("ONE")->RemoveSource(source);
    EXPECT_EQ(Sources("ONE", 2), (SourceList{{"S", 1}})) << "with an input 1 only that input is looked at";
    // TWO has no input 1, so S comes off input 2, the first input that holds it, while input 3
    // keeps it.
    Device("TWO")->RemoveSource(source);
    EXPECT_TRUE(Sources("TWO", 2).empty());
    EXPECT_EQ(Sources("TWO", 3), (SourceList{{"S", 1}}));
}

TEST_F(LinkConstructionTest, AnInputMayBeSwitchedToTheOutputsThatListItOrListNoInput)
{
    // Output 1 lists no input, output 2 lists input 4, and output 3 lists input 5.
    Add(MatrixNode("M", {}, {Output(1, {7}), Output(2, {7}, {4}), Output(3, {7}, {5})}));
    const auto outputsFor = [&](int input, int excluded) {
        SPATH_OUTPUT_LIST outputs;
        Device("M")->ListOutputsForInput(input, outputs, excluded);
        std::vector<int> channels;
        for (const auto& [channel, link] : outputs) {
            EXPECT_EQ(link, Device("M")->GetOutportLink(channel));
            channels.push_back(channel);
        }
        return channels;
    };
    // Input 4 with output 1 excluded gives output 2 only, and input 5 with no exclusion (-1) gives
    // outputs 1 and 3.
    EXPECT_EQ(outputsFor(4, 1), std::vector<int>{2});
    EXPECT_EQ(outputsFor(5, -1), (std::vector<int>{1, 3}));
}

} // namespace
