/*
 * Checks the managed-device and preview builders. Each link of an input becomes its own node
 * input. A link to a processor output resolves to the key of that processor's display area, and a
 * preview spreads one such link over eight windows. SetUp stores two processors that the builders
 * look up while building: PROC.7 with three display entries and PROC.tovra with none.
 */
#include "model/records/ProcessorRecords.h"
#include "spath/NodeBuilderFixture.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/graph/SPathKeys.h"
#include "spath/graph/SignalTypes.h"
#include "spath/rules/IpVideoRules.h"

#include <gtest/gtest.h>

namespace {

class ManagedNodeBuildersTest : public NodeBuilderTest {
protected:
    void SetUp() override
    {
        NodeBuilderTest::SetUp();
        auto processor = DeviceRecord<PROCESSOR_RESOURCE>("PROC.7", RT_PROCESSOR, "Velmora Bex7-16");
        processor->display = {{"10.0.0.5", {}, 1, 1}, {"10.0.0.5", {}, 2, 3}, {"10.0.0.6", {}, 2, 3}};
        store.Put(processor);
        store.Put(DeviceRecord<PROCESSOR_RESOURCE>("PROC.tovra", RT_PROCESSOR, "Velmora Tovra"));
    }

    // The device's inputs as (number, its single link) pairs.
    static std::vector<std::pair<int, SPATH_HEADWATER>> LinkedInputs(const SPathSwitchDevice& node)
    {
        // Fails the test for any input with more than one link. An unlinked input is paired with a
        // default headwater so it still shows up.
        std::vector<std::pair<int, SPATH_HEADWATER>> inputs;
        for (const SPATH_INPUT_DYNAMIC& input : *node.inputs) {
            EXPECT_LE(input.headwater.size(), 1u) << input.logicno;
            inputs.emplace_back(input.logicno, input.headwater.empty() ? SPATH_HEADWATER{} : input.headwater.front());
        }
        return inputs;
    }
};

TEST_F(ManagedNodeBuildersTest, EachLinkOfAManagedInputBecomesAnInputAndUnlinkedInputsStayOnlyForIpVideoOrVlink)
{
    // RT_MDEVICE and RT_DVR records must give the same inputs; only the node type differs.
    for (const int type : {RT_MDEVICE, RT_DVR}) {
        auto device = DeviceRecord<MDEVICE_RESOURCE>("MD.1", type, "Recorder");
        device->inport = {
            Input(1, {7}),
            Input(2, {ST_VLINK}),
            Input(3, {ST_IPVIDEO, 7}),
            Input(4, {7}, {{"SIG.1", RT_SIGNAL, -1}, {"MX.1", RT_MATRIX, 2}}),
            Input(5, {ST_AUDIO}, {{"PROC.7", RT_PROCESSOR, 0x0203}}),
            Input(6, {7}, {{"PROC.tovra", RT_PROCESSOR, 4}}),
        };
        const SPathNodeList nodes = Import(&BuildManagedDeviceNode, device);
        const SPathSwitchDevice& node = SwitchNodeNamed(nodes, "MD.1");
        EXPECT_EQ(node.type, type);
        EXPECT_FALSE(node.inportRule);
        EXPECT_TRUE(node.outputs->empty());
        // Input 1 (type 7, no links) is dropped. Unlinked VLINK and IP video inputs 2 and 3 stay.
        // Input 4's two links give two inputs, both numbered 4. The audio link to PROC.7 and the
        // link to PROC.tovra keep their processor and channel unchanged.
        const std::vector<std::pair<int, SPATH_HEADWATER>> expected = {
            {2, {}},
            {3, {}},
            {4, {"SIG.1", RT_SIGNAL, -1}},
            {4, {"MX.1", RT_MATRIX, 2}},
            {5, {"PROC.7", RT_PROCESSOR, 0x0203}},
            {6, {"PROC.tovra", RT_PROCESSOR, 4}},
        };
        EXPECT_EQ(LinkedInputs(node), expected);
        // InputsOf lists 4 only once, although the node holds two entries numbered 4.
        EXPECT_EQ(InputsOf("MD.1"), (std::vector<int>{2, 3, 4, 5, 6}));
    }
}

TEST_F(ManagedNodeBuildersTest, ALinkToABex7OutputLeadsToItsDisplayAreaAndAPreviewSeesEveryWindow)
{
    // Link channel 0x0203 matches this entry's 2 and 3, so the link leads to the area key built
    // here.
    const SIGNAL_BOARD entry = {"10.0.0.5", {}, 2, 3};
    const std::string area = MakeSPathChannelKey("PROC.7", entry);
    ASSERT_EQ(area, "10.0.0.5:2-3|PROC.7");
    const std::list<SPATH_HEADWATER> toBoard = {{"PROC.7", RT_PROCESSOR, 0x0203}};

    auto device = DeviceRecord<MDEVICE_RESOURCE>("MD.1", RT_MDEVICE, "Recorder");
    device->inport = {Input(2, {6}, toBoard)};
    // On a managed device, a type-6 link to that output becomes one input linked to the display
    // area as RT_BHPROCDISPLAY.
    const SPathNodeList managed = Import(&BuildManagedDeviceNode, device);
    EXPECT_EQ(LinkedInputs(SwitchNodeNamed(managed, "MD.1")),
              (std::vector<std::pair<int, SPATH_HEADWATER>>{{2, {area, RT_BHPROCDISPLAY, int(0xF0EE00F1)}}}));

    auto preview = DeviceRecord<MDEVICE_RESOURCE>("PV.1", RT_PREVIEW, "Preview");
    preview->inport = {Input(1, {6}, toBoard)};
    const SPathNodeList previews = Import(&BuildPreviewNode, preview);
    const SPathSwitchDevice& node = SwitchNodeNamed(previews, "PV.1");
    std::vector<std::pair<int, SPATH_HEADWATER>> windows;
    // The preview gets one input per window i from 1 to 8. Each is numbered 1 << 24 |
    // MakeDisplayAreaCode2(entry, i), and each is linked to the same area with a channel that
    // rises with i.
    for (uint8_t i = 1; i <= 8; ++i)
        windows.push_back({int(1u << 24 | MakeDisplayAreaCode2(entry, i)), {area, RT_BHPROCDISPLAY, int(0xF0EE00F0 + i)}});
    EXPECT_EQ(LinkedInputs(node), windows);
    EXPECT_EQ(windows.front().first, int(0xF1020301));
    // The preview node carries a CIPVideoPreviewRule, the same object the finder registered under
    // "PV.1".
    ASSERT_TRUE(std::dynamic_pointer_cast<CIPVideoPreviewRule>(node.inportRule));
    EXPECT_EQ(node.inportRule, finder.ruleRegistry.at("PV.1"));
    EXPECT_EQ(InputsOf("PV.1").size(), 8u);
}

TEST_F(ManagedNodeBuildersTest, ALinkToAnUnknownProcessorOrToAnOutputWithoutDisplayEntryAddsNothing)
{
    auto device = DeviceRecord<MDEVICE_RESOURCE>("PV.1", RT_PREVIEW, "Preview");
    // The first link names a processor not in the store. 0x0204 and 0x0301 have no display entry
    // on PROC.7; only 0x0101 matches.
    device->inport = {Input(1, {6}, {{"PROC.gone", RT_PROCESSOR, 0x0203}}),
                      Input(2, {6}, {{"PROC.7", RT_PROCESSOR, 0x0204}}),
                      Input(3, {6}, {{"PROC.7", RT_PROCESSOR, 0x0101}, {"PROC.7", RT_PROCESSOR, 0x0301}})};
    const SPathNodeList nodes = Import(&BuildPreviewNode, device);
    const std::vector<int> numbers = Numbers(*SwitchNodeNamed(nodes, "PV.1").inputs);
    ASSERT_EQ(numbers.size(), 8u) << "only the link to slot 1, channel 1 has an entry";
    // All eight numbers share the same upper bits, so every window comes from the single matching
    // link.
    for (int number : numbers)
        EXPECT_EQ(static_cast<uint32_t>(number) >> 8, 0xF30101u);
}

} // namespace
