/*
 * Checks the port nodes BuildProcessorNodes puts in front of a processor's inputs. Inputs with an
 * output_count go through four-way distributors. Dual-link and DP inputs get distributors whose
 * fan-out comes from the driver. An EP processor renumbers its EP inputs and outputs. Port names
 * come from MakeProcessorPortName as slot-channel, then a dot, then the owner name.
 */
#include "model/records/ProcessorRecords.h"
#include "spath/FakeProcessorDrivers.h"
#include "spath/NodeBuilderFixture.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/builders/ProcessorPorts.h"
#include "spath/graph/SignalTypes.h"
#include "spath/rules/DisableIpVideoRule.h"
#include "spath/rules/IpVideoRules.h"

#include <gtest/gtest.h>

namespace {

class ProcessorPortsTest : public NodeBuilderTest {
protected:
    // A processor of a model without EP fan-out and display areas.
    std::shared_ptr<PROCESSOR_RESOURCE> Processor(std::vector<SPATH_INPUT_DYNAMIC> inputs,
                                                  const std::string& model = "Velmora Tovra")
    {
        auto processor = DeviceRecord<PROCESSOR_RESOURCE>("PROC.1", RT_PROCESSOR, model);
        processor->inport = std::move(inputs);
        return processor;
    }

    // An input linked to SIG.1 whose output_count sets the fan-out that the distributor reports.
    static SPATH_INPUT_DYNAMIC Fanned(int number, std::set<int> support, int outputCount)
    {
        SPATH_INPUT_DYNAMIC input = Input(number, std::move(support), {{"SIG.1", RT_SIGNAL, -1}});
        input.output_count = outputCount;
        return input;
    }

    CFakeProcessorDrivers drivers;
};

constexpr int kTypedVlink = int(0xF0000001);
constexpr int kTypedApp = int(0xF0000002);

std::vector<int> Fanout(int number)
{
    // The four distributor outputs for an input: the order 1 to 4 in the top byte. For example,
    // 0x0103 gives 0x01000103 up to 0x04000103.
    return {1 << 24 | number, 2 << 24 | number, 3 << 24 | number, 4 << 24 | number};
}

TEST_F(ProcessorPortsTest, AnInputFeedingSeveralWindowsGoesThroughAFourWayDistributor)
{
    const SPathNodeList nodes =
        Import(&BuildProcessorNodes, Processor({Fanned(0x0103, {7}, 4), Fanned(0x0104, {7}, 2)}));

    // Both inputs get a distributor with four outputs, whether output_count is 4 or 2.
    EXPECT_EQ(NodeNames(nodes), (std::vector<std::string>{"1-3.PROC.1", "1-4.PROC.1", "PROC.1"}));
    const SPathSwitchDevice& distributor = SwitchNodeNamed(nodes, "1-3.PROC.1");
    EXPECT_EQ(distributor.type, RT_BHPROCDISTRIBUTOR);
    EXPECT_EQ(distributor.model, "Velmora Tovra");
    EXPECT_EQ(Numbers(*distributor.inputs), std::vector<int>{0x0103});
    EXPECT_EQ(Numbers(*distributor.outputs), Fanout(0x0103));
    EXPECT_EQ(distributor.outputs->front().support, std::set<int>{7});
    EXPECT_FALSE(distributor.inportRule) << "only IP video takes the processor's rule";
    std::vector<int> processorInputs = Fanout(0x0103);
    const std::vector<int> second = Fanout(0x0104);
    processorInputs.insert(processorInputs.end(), second.begin(), second.end());
    processorInputs.insert(processorInputs.end(), {kTypedVlink, kTypedApp});
    // On the processor, each fanned input is replaced by its four distributor outputs, and the
    // typed VLINK and APP inputs follow.
    EXPECT_EQ(Numbers(*SwitchNodeNamed(nodes, "PROC.1").inputs), processorInputs) << "the fanned inputs themselves are not there";
    for (int number : Fanout(0x0103))
        EXPECT_EQ(Sources("PROC.1", number), (std::vector<std::pair<std::string, int>>{{"1-3.PROC.1", number}}));
    EXPECT_EQ(Device("1-3.PROC.1")->GetFanout(0x0103), 4);
    EXPECT_EQ(Device("1-4.PROC.1")->GetFanout(0x0104), 2);
}

TEST_F(ProcessorPortsTest, AnIpVideoInputReachesTheProcessorAsDrgbUnderTheProcessorsRule)
{
    const SPathNodeList nodes = Import(&BuildProcessorNodes, Processor({Fanned(0x0201, {ST_IPVIDEO, 7}, 2),
                                                                        Fanned(0x0202, {ST_IPVIDEO_4K}, 3)}));
    for (const char* name : {"2-1.PROC.1", "2-2.PROC.1"}) {
        const SPathSwitchDevice& distributor = SwitchNodeNamed(nodes, name);
        // Outputs of an IP video distributor carry only ST_DRGB, whether the input was ST_IPVIDEO
        // or ST_IPVIDEO_4K.
        for (const SPATH_OUTPUT_STATIC& output : *distributor.outputs)
            EXPECT_EQ(output.support, std::set<int>{ST_DRGB}) << name;
        EXPECT_TRUE(std::dynamic_pointer_cast<CIPChannelRule>(distributor.inportRule)) << name;
        EXPECT_EQ(distributor.inportRule, finder.ruleRegistry.at("PROC.1"));
    }
    for (const SPATH_INPUT_DYNAMIC& input : *SwitchNodeNamed(nodes, "PROC.1").inputs) {
        const bool typed = input.logicno == kTypedVlink || input.logicno == kTypedApp;
        // Every processor input except the typed VLINK and APP ones is ST_DRGB.
        EXPECT_EQ(input.support == std::set<int>{ST_DRGB}, !typed) << input.logicno;
    }
    EXPECT_EQ(Device("2-2.PROC.1")->GetFanout(0x0202), 2);
}

TEST_F(ProcessorPortsTest, DualLinkAndDpInputsFanOutAsTheProcessorsDriverSays)
{
    drivers.channelCount = 3;
    const SPathNodeList nodes = Import(&BuildProcessorNodes, Processor({Input(0x0105, {ST_DP, ST_DUAL_LINK}),
                                                                        Input(0x0106, {ST_DP, 7})}));

    // A dual-link input gets a ".DL|" distributor and a DP input a ".DP|" one, both named after
    // the processor.
    EXPECT_EQ(NodeNames(nodes), (std::vector<std::string>{"1-5.DL|PROC.1", "1-6.DP|PROC.1", "PROC.1"}));
    EXPECT_EQ(SwitchNodeNamed(nodes, "1-6.DP|PROC.1").outputs->front().support, (std::set<int>{7, ST_DP}));
    drivers.calls.clear();
    EXPECT_EQ(Device("1-6.DP|PROC.1")->GetFanout(0x0106), 3);
    // The fan-out is asked of the driver with the processor's oid and the input number, 0x0106 =
    // 262, and the driver's channelCount of 3 comes back.
    EXPECT_EQ(drivers.calls, std::vector<std::string>{"count PROC.1 262"});
    EXPECT_EQ(QueryProcessorChannelCount("PROC.2", 7), 3) << "a name without '|' is the processor";
    EXPECT_EQ(drivers.calls.back(), "count PROC.2 7");
    // With no driver manager set the count falls back to 1. The fake drivers are then put back as
    // the hook.
    SetSPathProcessorDrivers(nullptr);
    EXPECT_EQ(QueryProcessorChannelCount("1-6.DP|PROC.1", 0x0106), 1) << "without a driver manager";
    SetSPathProcessorDrivers(&drivers);
}

TEST_F(ProcessorPortsTest, AnEpProcessorNumbersItsEpChannelsFrom0xFF00)
{
    auto processor = Processor({Input(1, {ST_EP}, {{"MX.1", RT_MATRIX, 2}}), Input(2, {7})}, "Velmora Bex5000");
    processor->outport = {Output(2, {ST_EP}), Output(3, {6})};
    const SPathNodeList nodes = Import(&BuildProcessorNodes, processor);

    const SPathSwitchDevice& node = SwitchNodeNamed(nodes, "PROC.1");
    std::vector<int> outputs;
    // EP output 2 becomes outputs 0xFF09 to 0xFF10, and plain output 3 follows them.
    for (int k = 9; k <= 16; ++k)
        outputs.push_back(0xFF00 + k);
    outputs.push_back(3);
    EXPECT_EQ(Numbers(*node.outputs), outputs);
    std::vector<int> inputs;
    // EP input 1 becomes inputs 0xFF01 to 0xFF08, and plain input 2 follows them.
    for (int k = 1; k <= 8; ++k)
        inputs.push_back(0xFF00 + k);
    inputs.push_back(2);
    EXPECT_EQ(Numbers(*node.inputs), inputs);
    // The first EP input's matrix link now reads channel 9 (8 + 1).
    EXPECT_EQ(node.inputs->front().headwater.back().channel, 8 + 1);
}

TEST_F(ProcessorPortsTest, PortNamesSplitTheNumberIntoSlotAndChannel)
{
    EXPECT_EQ(MakeProcessorPortName("PROC.1", 0x0103), "1-3.PROC.1");
    EXPECT_EQ(MakeProcessorPortName("DP|PROC.1", 0x12FF), "18-255.DP|PROC.1");
    // 0x12FF splits into slot 18 and channel 255. -1 gives slot -1 and channel 255.
    EXPECT_EQ(MakeProcessorPortName("P", -1), "-1-255.P");
}

} // namespace
