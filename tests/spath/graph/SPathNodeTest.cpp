/*
 * Tests the path-search node, step, probe and device pieces against a route graph built by the
 * RouteGraphTest fixture. Nodes are checked for set ordering and for finding their device by name
 * when asked, output holds for counting per input, reserved steps for giving up their hold when
 * destroyed, probes for standing in for an input's sources, distributors for caching fan-out, and
 * devices for taking their name key from the text after the bar. Each test builds devices with Add
 * or Update and reads them back through Device and Sources.
 */
#include "spath/RouteGraph.h"
#include "spath/graph/SPathProbe.h"
#include "spath/graph/SPathStep.h"

namespace {

class SPathNodeTest : public RouteGraphTest {};

TEST_F(SPathNodeTest, NodesOrderByNameThenChannelAndOneNameAndChannelIsOneSource)
{
    std::set<SPATH_NODE> sources = {SPATH_NODE("a", 1, 0), SPATH_NODE("A", 4, 0), SPATH_NODE("A", 3, 0),
                                    SPATH_NODE("AB", -1, 0), SPATH_NODE("", -1, 3)};
    // The virtual source and the RT_MATRIX copy of ("A", 3) each match a name and channel already
    // present, so the set still ends with five entries.
    sources.insert(MakeVirtualSource(1, 0x11));
    sources.insert(SPATH_NODE("A", 3, RT_MATRIX));
    std::vector<std::pair<std::string, int>> order;
    for (const SPATH_NODE& source : sources)
        order.emplace_back(source.name, source.channel);
    // Names compare byte by byte, so upper case sorts first and a prefix before a longer name: "A"
    // < "AB" < "a".
    EXPECT_EQ(order, (std::vector<std::pair<std::string, int>>{{"", -1}, {"A", 3}, {"A", 4}, {"AB", -1}, {"a", 1}}));

    std::shared_ptr<CSPathDevice> signal;
    // A node built on a signal device reports channel -1 even though it was given output 5.
    visitor.CreateNumberedSignal(signal, 1, 1);
    EXPECT_EQ(SPATH_NODE(5, signal).channel, -1) << "a signal device has no output channel";
}

TEST_F(SPathNodeTest, ANodeReadsItsDeviceLazilyAndFindsADeviceAddedLaterUnderTheSameName)
{
    // Output 2 supports types 7 and 9, and the node reports 7 as its signal type.
    Add(MatrixNode("M", {}, {Output(2, {7, 9})}));
    SPATH_NODE node(2, Device("M"));
    EXPECT_EQ(node.GetSourceType(), RT_MATRIX);
    EXPECT_EQ(node.GetSignalType(), 7);
    EXPECT_EQ(node.GetSourceName(), "M");
    EXPECT_EQ(node.GetModel(), "M-1");
    EXPECT_TRUE(node.IsDevice(Device("M").get()));
    EXPECT_TRUE(node.IsNotDevice(nullptr));

    // Only a weak reference is kept here, so its expiry shows the graph held the last strong one.
    const std::weak_ptr<CSPathDevice> removed = Device("M");
    visitor.RemoveDevice("M");
    EXPECT_TRUE(removed.expired());
    // With its device gone the node finds no link and counts that as busy, so a search passes it
    // over.
    EXPECT_FALSE(node.GetLink()) << "the outputs of a removed device are gone";
    EXPECT_TRUE(node.IsLinkBusy());
    // The node's cached pointer has expired, so it looks the name up again and finds the new
    // device and its new output 2.
    Add(MatrixNode("M", {}, {Output(2, {8})}));
    EXPECT_EQ(node.GetDevice(), Device("M")) << "the old device was freed, so the name is looked up again";
    EXPECT_EQ(node.GetLink(), Device("M")->GetOutportLink(2));
    EXPECT_FALSE(node.IsLinkBusy());

    // A node naming no device answers type 0, an empty name and a match with null; the hold and
    // release calls only show that they return with no device present.
    const SPATH_NODE absent("NOWHERE", 1, 0);
    EXPECT_EQ(absent.GetSourceType(), 0);
    EXPECT_EQ(absent.GetSourceName(), "");
    EXPECT_TRUE(absent.IsDevice(nullptr));
    absent.HoldInput(1);
    absent.ReleaseInput(1);
}

TEST_F(SPathNodeTest, AStaleLinkIsLookedUpAgain)
{
    Add(MatrixNode("M", {}, {Output(2, {7})}));
    const SPATH_NODE node(2, Device("M"));
    // The first link object is kept to compare against after the device's outputs are replaced.
    const auto first = node.GetLink();
    // M is replaced by a version with no outputs, so the node's stale link is dropped and none is
    // found.
    Update(MatrixNode("M", {}, {}));
    EXPECT_FALSE(node.GetLink());
    // The new output 2 carries a third argument restricting it to input 1; the node picks up this
    // new link object and reports it busy.
    Update(MatrixNode("M", {}, {Output(2, {7}, {1})}));
    ASSERT_TRUE(node.GetLink());
    EXPECT_NE(node.GetLink(), first);
    EXPECT_TRUE(node.IsLinkBusy()) << "an output restricted to some inputs";
}

TEST_F(SPathNodeTest, HoldsCountPerInputOnDecodersAndNeverOnDvsOrPreviewOutputs)
{
    Add(SwitchNode("D", RT_NDECOLLATOR, {}, {Output(1, {7})}), SwitchNode("DVS", RT_DVS, {}, {Output(1, {7})}),
        SwitchNode("PV", RT_PREVIEW, {Input(1, {3})}, {}));
    const SPATH_NODE decoder(1, Device("D"));
    const auto link = Device("D")->GetOutportLink(1);
    // Two holds and one release on input 2 leave a use count of 1 and a count of 1 for input 2;
    // the second release clears currentInput to -1 and erases the entry, and a third release keeps
    // the count at 0 rather than going below it.
    decoder.HoldInput(2);
    decoder.HoldInput(2);
    decoder.ReleaseInput(2);
    EXPECT_EQ(link->useCount, 1);
    EXPECT_EQ(link->inputCounts, (std::map<int, int>{{2, 1}}));
    decoder.ReleaseInput(2);
    EXPECT_EQ(link->useCount, 0);
    EXPECT_EQ(link->currentInput, -1);
    EXPECT_TRUE(link->inputCounts.empty());
    decoder.ReleaseInput(2);
    EXPECT_EQ(link->useCount, 0);
    EXPECT_TRUE(link->inputCounts.empty());

    // Outputs of DVS and preview devices never count holds, so a hold leaves their use count at 0.
    for (const char* name : {"DVS", "PV"}) {
        SCOPED_TRACE(name);
        const SPATH_NODE node(1, Device(name));
        node.HoldInput(1);
        EXPECT_EQ(Device(name)->GetOutportLink(1)->useCount, 0);
    }
}

TEST_F(SPathNodeTest, AReservedStepHoldsItsOutputUntilItIsDestroyed)
{
    Add(MatrixNode("M", {}, {Output(2, {7})}));
    const auto link = Device("M")->GetOutportLink(2);
    {
        // Before any reservation the hop's inport is -1.
        SPATH_STEP step(SPATH_NODE(2, Device("M")));
        EXPECT_EQ(*step.hop, (SPATH_ROUTING{"M", RT_MATRIX, -1, 0, 2, 7, "M-1"}));
        step.Reserve(1);
        EXPECT_EQ(link->useCount, 1);
        EXPECT_EQ(link->currentInput, 1);
        // Reserving with another input moves the single hold instead of adding a second, and the
        // hop's inport follows it.
        step.Reserve(2);
        EXPECT_EQ(link->useCount, 1) << "the hold moved";
        EXPECT_EQ(link->currentInput, 2);
        EXPECT_EQ(step.hop->inport, 2);
    }
    // Destroying the step at the end of the scope released its hold and reset currentInput.
    EXPECT_EQ(link->useCount, 0);
    EXPECT_EQ(link->currentInput, -1);

    // A step built from device, output and link keeps that link on its node without reserving
    // anything.
    SPATH_STEP unreserved(Device("M"), 2, link);
    EXPECT_EQ(unreserved.node->link, link);
}

TEST_F(SPathNodeTest, AProbeStandsInForTheSourcesOfOneInputWhileItLives)
{
    Add(MatrixNode("M", {Input(7, {9, 7}, {{"S1", RT_SIGNAL, -1}, {"S2", RT_SIGNAL, -1}, {"X", RT_MATRIX, 1}})},
                   {}));
    const auto device = Device("M");
    const auto before = Sources("M", 7);
    ASSERT_EQ(before.size(), 3u);
    {
        // While the probe lives, input 7 lists only the probe's signal as a source, and the
        // probe's candidate names input 7 with signal type 7 even though 9 is listed first in the
        // support.
        SPATH_PROBE probe(device, 7);
        EXPECT_EQ(Sources("M", 7), (std::vector<std::pair<std::string, int>>{{probe.signal->name, -1}}));
        EXPECT_EQ(probe.candidate.input, 7);
        EXPECT_EQ(probe.candidate.signalType, 7);
        EXPECT_EQ(probe.candidate.source, probe.sourceNode.get());
        // The probe's signal device is never filed with the visitor.
        EXPECT_FALSE(visitor.FindDevice(probe.signal->name));
    }
    // Destroying the probe put back all three original sources.
    EXPECT_EQ(Sources("M", 7), before);

    // A probe on an input the device lacks gets signal type 0 and does not create that input.
    SPATH_PROBE missing(device, 3);
    EXPECT_EQ(missing.candidate.signalType, 0);
    EXPECT_FALSE(device->FindInportLink(3));
}

TEST_F(SPathNodeTest, DistributorsCacheTheirFanOutOnlyOnceItIsAnswered)
{
    int asked = 0;
    auto distributor = std::make_unique<MySPathDevice<SPathDistributor>>("", "DIST");
    // The filter counts its calls and answers 0 for input 7 and 2 for any other input.
    distributor->inputFilter = [&](const std::string&, int input) {
        ++asked;
        return input == 7 ? 0 : 2;
    };
    auto matrix = MatrixNode("M", {}, {});
    Add(std::move(distributor), std::move(matrix), SwitchNode("I", RT_UNITINTERFACE, {}, {}));
    const auto device = Device("DIST");
    // Both calls for input 7 reach the filter, because an answer of 0 is not kept.
    device->GetFanout(7);
    device->GetFanout(7);
    EXPECT_EQ(asked, 2) << "an answer of 0 is asked again";
    EXPECT_EQ(device->GetFanout(3), 2);
    EXPECT_EQ(device->GetFanout(3), 2);
    EXPECT_EQ(asked, 3) << "an answer of 2 is cached";

    // A unit interface with no filter reports a fan-out of 1.
    EXPECT_EQ(Device("I")->GetFanout(1), 1);
    int matrixAsked = 0;
    // The matrix's fanout function returns a rising count, so a second result of 2 shows it was
    // called again.
    Device("M")->fanout = [&](const std::string&, int) { return ++matrixAsked; };
    Device("M")->GetFanout(1);
    EXPECT_EQ(Device("M")->GetFanout(1), 2) << "other devices ask every time";
}

TEST(SPathDeviceKeys, ProcessorsAndTheirPartsKeyByTheOwnerPartOfTheirName)
{
    struct KeyCase {
        const char* name;
        int type;
        const char* key;
    };
    // A processor display keys on the text after its bar and a processor without a bar on its
    // whole name; a unit loop with nothing after the bar, a matrix and a processor decollator all
    // get an empty key.
    const KeyCase cases[] = {
        {"OUT1|PROC.7", RT_BHPROCDISPLAY, "PROC.7"},
        {"PROC.7", RT_PROCESSOR, "PROC.7"},
        {"OUT1|", RT_UNITLOOP, ""},
        {"OUT1|PROC.7", RT_MATRIX, ""},
        {"OUT1|PROC.7", RT_BHPROCNDECOLLATOR, ""},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<CSPathDevice> device = CSPathDevice::Create(c.name, c.type, "", nullptr, true);
        EXPECT_EQ(device->nameKey, c.key);
    }
    // TextAfterBar splits at the first bar only, and returns the whole text when the bar is last
    // or missing.
    EXPECT_EQ(TextAfterBar("OUT1|PROC.7|X"), "PROC.7|X");
    EXPECT_EQ(TextAfterBar("OUT1|"), "OUT1|");
    EXPECT_EQ(TextAfterBar("PROC.7"), "PROC.7");
}

} // namespace
