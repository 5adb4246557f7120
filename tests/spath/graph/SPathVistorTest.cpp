/*
 * Tests the graph visitor, which files devices by name. It checks what Init builds, that matrices
 * naming each other as sources link in either order, that a source naming an absent device
 * resolves once the device appears, how removal and Reset clear the device and decoder registries,
 * and that numbered probe signals stay out of the registry. It also covers the road helpers
 * SetRoadsSource and CompareChannelKey.
 */
#include "spath/FakeInportRule.h"
#include "spath/RouteGraph.h"
#include "spath/SPathApi.h"

namespace {

using SourceList = std::vector<std::pair<std::string, int>>;

class SPathVistorTest : public RouteGraphTest {};

// Gathers only the keys of an inport map, so tests compare channel sets without comparing link
// values.
std::set<int> Channels(const std::map<int, inport_link_channel>& links)
{
    std::set<int> channels;
    for (const auto& [channel, link] : links)
        channels.insert(channel);
    return channels;
}

TEST_F(SPathVistorTest, AfterInitTheGraphHoldsTheRootPreviewDeviceAndTheIpVideoHub)
{
    // The fixture has already run Init, which leaves exactly the root preview device and the IP
    // video hub.
    ASSERT_EQ(visitor.devices.size(), 2u);
    const auto root = Device("?AutoSelectSingalPreview?");
    ASSERT_TRUE(root);
    EXPECT_EQ(root, visitor.rootDevice);
    EXPECT_EQ(root->type, RT_PREVIEW);
    EXPECT_EQ(Channels(root->inports), std::set<int>{1});
    EXPECT_EQ(root->inports[1].support, std::set<int>{3});
    EXPECT_TRUE(root->outports.empty());

    const auto hub = Device("?IpVideo?");
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub, visitor.ipVideoDevice);
    EXPECT_EQ(hub->type, RT_MATRIX);
    EXPECT_EQ(Channels(hub->inports), (std::set<int>{0, 1}));
    EXPECT_EQ(hub->inports[1].support, std::set<int>{3});
    EXPECT_TRUE(hub->inports[1].sources.empty());
    ASSERT_EQ(hub->outports.size(), 2u);
    EXPECT_EQ(hub->GetOutportLink(1)->support, std::set<int>{3});
    EXPECT_EQ(hub->GetOutportLink(2)->support, std::set<int>{3});

    // Hub input 0 has one source with an empty name and channel -1 that resolves to no device.
    ASSERT_EQ(hub->inports[0].sources.size(), 1u);
    const SPATH_NODE& source = *hub->inports[0].sources.begin();
    EXPECT_EQ(source.matchMode, 3);
    EXPECT_EQ(source.sourceType, 3);
    EXPECT_EQ(source.signalType, 3);
    EXPECT_EQ(source.channel, -1);
    EXPECT_TRUE(source.name.empty());
    EXPECT_FALSE(source.GetDevice());
}

TEST_F(SPathVistorTest, WithoutAnyHostFunctionInitSucceedsAndNothingIsFound)
{
    // The host and root are dropped so Init runs with no host function and builds everything
    // again; it still succeeds and installs a logger that is disabled.
    host.reset();
    visitor.Reset();
    visitor.rootDevice.reset();
    EXPECT_EQ(visitor.Init(), RESULT_STATUS(MODULE_SPATH, 0));
    EXPECT_EQ(visitor.devices.size(), 2u);
    ASSERT_TRUE(CSPathFinder::GetInstance().debugLog) << "a logger that writes nothing";
    EXPECT_FALSE(CSPathFinder::GetInstance().debugLog->IsEnabled());
    EXPECT_FALSE(SPathHostFunctions().GetZOLTResouceEx);
}

TEST_F(SPathVistorTest, TwoMatricesThatFeedEachOtherLinkInEitherOrder)
{
    // Both insertion orders must give the same links, so a source resolved at add time and one
    // resolved later must agree.
    for (const bool aFirst : {true, false}) {
        SCOPED_TRACE(aFirst ? "A first" : "B first");
        // Devices left by the previous pass are removed before re-adding.
        visitor.RemoveDevice("A");
        visitor.RemoveDevice("B");
        auto a = MatrixNode("A", {Input(1, {7}, {{"B", RT_MATRIX, 2}})}, {Output(1, {7})});
        auto b = MatrixNode("B", {Input(1, {7}, {{"A", RT_MATRIX, 1}})}, {Output(2, {7})});
        if (aFirst)
            Add(std::move(a), std::move(b));
        else
            Add(std::move(b), std::move(a));
        EXPECT_EQ(Sources("A", 1), (SourceList{{"B", 2}}));
        EXPECT_EQ(Sources("B", 1), (SourceList{{"A", 1}}));
        EXPECT_EQ(Device("A")->FindInportLink(1)->sources.begin()->GetDevice(), Device("B"));
        EXPECT_TRUE(Device("A")->imported);
    }
}

TEST_F(SPathVistorTest, AHeadwaterNamingADeviceAddedLaterResolvesOnItsFirstUse)
{
    // LATER does not exist yet, so the source has no device and falls back to the type written in
    // its entry.
    Add(MatrixNode("A", {Input(1, {7}, {{"LATER", RT_MATRIX, 4}})}, {}));
    const SPATH_NODE& source = *Device("A")->FindInportLink(1)->sources.begin();
    EXPECT_FALSE(source.GetDevice());
    EXPECT_EQ(source.GetSourceType(), RT_MATRIX) << "the entry's type until the device is known";

    // Adding LATER later is enough; the source finds it on its next use.
    Add(MatrixNode("LATER", {}, {Output(4, {7})}));
    EXPECT_EQ(source.GetDevice(), Device("LATER"));
    EXPECT_EQ(source.GetLink(), Device("LATER")->GetOutportLink(4));
}

TEST_F(SPathVistorTest, RemovingADecoderEmptiesBothRegistriesAndAMatrixOnlyTheDevices)
{
    // A rule with sourceLimit 2 lets M's input take several streams, which files M in the decoder
    // registry alongside the decoder D.
    auto multiStream = std::make_shared<CFakeInportRule>();
    multiStream->sourceLimit = 2;
    auto matrix = MatrixNode("M", {Input(1, {3})}, {});
    matrix->inportRule = multiStream;
    Add(SwitchNode("D", RT_NDECOLLATOR, {}, {Output(1, {7})}), std::move(matrix));
    const auto decoder = Device("D");
    ASSERT_TRUE(visitor.decoders.count("D"));
    ASSERT_TRUE(visitor.decoders.count("M")) << "an input that takes several streams";

    // Removal by name marks the device removed, marks its output stale and drops it from both
    // registries.
    EXPECT_EQ(CSPathVistor::RemoveDeviceByName("D"), RESULT_STATUS(MODULE_SPATH, 0));
    EXPECT_TRUE(decoder->removed);
    EXPECT_TRUE(decoder->GetOutportLink(1)->stale) << "path nodes drop the outputs of a removed device";
    EXPECT_FALSE(Device("D"));
    EXPECT_FALSE(visitor.decoders.count("D"));

    // RemoveDevice on the matrix drops only the device entry, and an unknown name still returns
    // the success status.
    visitor.RemoveDevice("M");
    EXPECT_FALSE(Device("M"));
    EXPECT_TRUE(visitor.decoders.count("M")) << "the decoder registry keeps other types until searches prune them";
    EXPECT_EQ(visitor.RemoveDevice("UNKNOWN"), RESULT_STATUS(MODULE_SPATH, 0));
}

TEST_F(SPathVistorTest, NamesAreCaseSensitiveAndProbeSignalsAreNotFiled)
{
    // Two names differing only in case are two devices, added to the two Init already made.
    Add(MatrixNode("M.a", {}, {}), MatrixNode("M.A", {}, {}));
    EXPECT_NE(Device("M.a"), Device("M.A"));
    EXPECT_EQ(visitor.devices.size(), 4u);

    std::shared_ptr<CSPathDevice> first;
    std::shared_ptr<CSPathDevice> second;
    // Joined as plain digits, (1, 23) and (12, 3) would both read "123", yet the names still
    // differ.
    visitor.CreateNumberedSignal(first, 1, 23);
    visitor.CreateNumberedSignal(second, 12, 3);
    EXPECT_NE(first->name, second->name);
    EXPECT_EQ(first->type, RT_SIGNAL);
    EXPECT_FALSE(first->imported);
    // A signal has an output link at channel -1 even though it is not filed.
    EXPECT_TRUE(first->GetOutportLink(-1));
    EXPECT_FALSE(visitor.FindDevice(first->name));
    EXPECT_EQ(visitor.devices.size(), 4u);
}

TEST_F(SPathVistorTest, ResetKeepsTheRootPreviewDeviceButEmptiesTheRegistries)
{
    // Reset empties the registry, including the IP video hub, but leaves rootDevice pointing at
    // the same object.
    const auto root = visitor.rootDevice;
    EXPECT_EQ(visitor.Reset(), RESULT_STATUS(MODULE_SPATH, 0));
    EXPECT_TRUE(visitor.devices.empty());
    EXPECT_FALSE(visitor.ipVideoDevice);
    EXPECT_EQ(visitor.rootDevice, root);
}

TEST(SPathRoadEditing, SetRoadsSourceStampsTheSourceAndItsSignalType)
{
    // Two roads, the second with one hop; each src gets the name, RT_SIGNAL, channel 2 and output
    // 7, and the 7 goes into dest.channeloutput for the road with no hops but into the first hop's
    // inportoutput otherwise.
    std::list<SPATH_ROAD> roads(2);
    roads.back().routing.emplace_back();
    SetRoadsSource(roads, 7, SPATH_SOURCE{"KOLM_SIGNAL.1", 2, 0, 0});
    for (const SPATH_ROAD& road : roads)
        EXPECT_EQ(road.src, (SPATH_ENDPOINT{"KOLM_SIGNAL.1", RT_SIGNAL, 2, 7, ""}));
    EXPECT_EQ(roads.front().dest.channeloutput, 7) << "a road without hops";
    EXPECT_EQ(roads.back().dest.channeloutput, 0);
    EXPECT_EQ(roads.back().routing.front().inportoutput, 7);
}

TEST(SPathRoadEditing, ChannelKeysOrderByNameThenChannelThenFlag)
{
    // Keys compare by name, then by channel as unsigned so 0xFFFFFFFF is largest, then by flag
    // with 0 first; equal keys are not less.
    EXPECT_TRUE(CompareChannelKey({"A", 9, 1}, {"B", 1, 0}));
    EXPECT_TRUE(CompareChannelKey({"A", 1, 1}, {"A", 0xFFFFFFFF, 0})) << "channels compare unsigned";
    EXPECT_TRUE(CompareChannelKey({"A", 1, 0}, {"A", 1, 1}));
    EXPECT_FALSE(CompareChannelKey({"A", 1, 1}, {"A", 1, 1}));
    EXPECT_TRUE(CompareChannelKey({"Z", 1, 0}, {"a", 1, 0})) << "upper case first";
}

} // namespace
