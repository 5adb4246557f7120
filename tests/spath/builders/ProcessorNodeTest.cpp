/*
 * Checks three things the processor builder does. When AUDIO inputs exist it splits audio onto an
 * "Audio|" matrix node, listed before the processor node. It builds the parameter string that
 * MakeProcessorParams hands to the driver. For an MR4500 it adds quad decoder nodes for a slot
 * with sixteen video channels. The fixture holds fake processor drivers for the builder to call.
 */
#include "model/records/ProcessorRecords.h"
#include "spath/FakeProcessorDrivers.h"
#include "spath/NodeBuilderFixture.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/builders/ProcessorParams.h"
#include "spath/graph/SignalTypes.h"
#include "spath/graph/SwitchCallbacks.h"

#include <gtest/gtest.h>

namespace {

using SwitchFn = void (*)(const std::string&, int, int, int, SwitchPlan*);
using ProcessorLinks = std::list<SPATH_HEADWATER>;

class ProcessorNodeTest : public NodeBuilderTest {
protected:
    CFakeProcessorDrivers drivers;
};

TEST_F(ProcessorNodeTest, AudioLeavesTheProcessorForItsAudioMatrixAndEpInputsFeedBoth)
{
    auto processor = DeviceRecord<PROCESSOR_RESOURCE>("PROC.1", RT_PROCESSOR, "Velmora Tovra");
    // The inputs are AUDIO 3 linked to a signal, EP 5 linked to a matrix, EP 0x0A without links,
    // and plain input 6.
    processor->inport = {Input(3, {ST_AUDIO}, {{"SIG.a", RT_SIGNAL, -1}}), Input(5, {ST_EP}, {{"MX.1", RT_MATRIX, 2}}),
                         Input(0x0A, {ST_EP}), Input(6, {7})};
    processor->outport = {Output(1, {6}), Output(0x0202, {ST_AUDIO})};

    const SPathNodeList nodes = Import(&BuildProcessorNodes, processor);

    EXPECT_EQ(NodeNames(nodes), (std::vector<std::string>{"Audio|PROC.1", "PROC.1"}));
    const SPathSwitchDevice& audio = SwitchNodeNamed(nodes, "Audio|PROC.1");
    EXPECT_EQ(audio.type, RT_MATRIX);
    EXPECT_EQ(audio.model, "Velmora Tovra");
    EXPECT_EQ(*audio.onConnect.target<SwitchFn>(), &RecordAudioSwitch);
    EXPECT_EQ(*audio.onDisconnect.target<SwitchFn>(), &RecordAudioSwitchAlways);
    // Audio matrix inputs are 0xF100 | number for each AUDIO and EP input (3 gives 0xF103). Plain
    // input 6 gets none.
    EXPECT_EQ(Numbers(*audio.inputs), (std::vector<int>{0xF103, 0xF105, 0xF10A}));
    EXPECT_EQ((*audio.inputs)[0].headwater, (ProcessorLinks{{"SIG.a", RT_SIGNAL, -1}}));
    // EP 5's audio entry keeps its matrix link and adds a link back from PROC.1 channel 13.
    EXPECT_EQ((*audio.inputs)[1].headwater, (ProcessorLinks{{"MX.1", RT_MATRIX, 2}, {"PROC.1", RT_PROCESSOR, 13}}))
        << "channels 1 to 8 of EP are video: its audio comes back from the processor";
    EXPECT_TRUE((*audio.inputs)[2].headwater.empty());
    EXPECT_EQ(Numbers(*audio.outputs), (std::vector<int>{0xF101, 0xF102}));

    const SPathSwitchDevice& node = SwitchNodeNamed(nodes, "PROC.1");
    // The processor keeps its EP and plain inputs but not AUDIO 3. It then appends the typed VLINK
    // and APP inputs 0xF0000001 and 0xF0000002.
    EXPECT_EQ(Numbers(*node.inputs), (std::vector<int>{5, 0x0A, 6, int(0xF0000001), int(0xF0000002)}));
    EXPECT_EQ((*node.inputs)[1].headwater, (ProcessorLinks{{"Audio|PROC.1", RT_MATRIX, 0xF102}}))
        << "from channel 9 on, EP is audio: the processor takes it from its matrix";
    EXPECT_EQ(Numbers(*node.outputs), std::vector<int>{1});
    EXPECT_EQ((*node.inputs)[3].support, std::set<int>{ST_VLINK});
    EXPECT_EQ((*node.inputs)[4].support, std::set<int>{ST_APP});
    // Only the audio matrix carries switch callbacks; the processor node has none.
    EXPECT_FALSE(node.onConnect);
    EXPECT_FALSE(node.onDisconnect);

    processor->inport = {Input(5, {ST_EP})};
    EXPECT_EQ(NodeNames(Import(&BuildProcessorNodes, processor)), std::vector<std::string>{"PROC.1"})
        << "without AUDIO inputs no matrix";
}

TEST_F(ProcessorNodeTest, TheDriverGetsTheProcessorsWallAreaInPixels)
{
    auto processor = DeviceRecord<PROCESSOR_RESOURCE>("PROC.1", RT_PROCESSOR, "Velmora Tovra");
    processor->unitwidth = 1920;
    processor->unitheight = 1080;
    processor->beginindex = {1, 0};
    processor->endindex = {2, 1};
    processor->row = 2;
    processor->column = 3;
    // With unitwidth 1920 and unitheight 1080: l = 1 * 1920, t = 0 * 1080, mw = (2 - 1 + 1) * 1920
    // = 3840, mh = (1 - 0 + 1) * 1080 = 2160, ww = 3 columns * 1920 = 5760 and wh = 2 rows * 1080
    // = 2160.
    EXPECT_EQ(MakeProcessorParams(*processor), "&l=1920&t=0&mw=3840&mh=2160&ww=5760&wh=2160");

    processor->ctrlstring = "TCP://10.0.0.9:5000/?id=1";
    processor->beginindex = {-1, 0};
    processor->unitheight = 65536;
    processor->row = 65536;
    // With beginindex -1, l = -1920 and mw = 4 * 1920 = 7680. wh = 65536 * 65536 = 2^32, which
    // wraps to 0. The ctrlstring comes first, unchanged.
    EXPECT_EQ(MakeProcessorParams(*processor),
              "TCP://10.0.0.9:5000/?id=1&l=-1920&t=0&mw=7680&mh=131072&ww=5760&wh=0")
        << "signed numbers, products wrap at 32 bits";
}

TEST_F(ProcessorNodeTest, AnMr4500SlotOfSixteenVideoChannelsGetsFourQuadDecoders)
{
    auto processor = DeviceRecord<PROCESSOR_RESOURCE>("PROC.mr", RT_PROCESSOR, "Velmora MR4500");
    // Slot 2 gets channels 0x0201 to 0x0210, all fed by SIG.1. Slot 3 gets a single channel.
    for (int channel = 1; channel <= 16; ++channel)
        processor->inport.push_back(Input(0x0200 | channel, {ST_VIDEO}, {{"SIG.1", RT_SIGNAL, -1}}));
    processor->inport.push_back(Input(0x0301, {ST_VIDEO}));

    const SPathNodeList nodes = Import(&BuildProcessorNodes, processor);

    const std::vector<std::string> names = NodeNames(nodes);
    ASSERT_GE(names.size(), 5u);
    // The processor is followed by decoders 2-0 to 2-3, one per group of four channels in slot 2.
    EXPECT_EQ(std::vector<std::string>(names.end() - 5, names.end()),
              (std::vector<std::string>{"PROC.mr", "2-0|PROC.mr", "2-1|PROC.mr", "2-2|PROC.mr", "2-3|PROC.mr"}));
    const SPathSwitchDevice& decoder = SwitchNodeNamed(nodes, "2-1|PROC.mr");
    EXPECT_EQ(decoder.type, RT_BHPROCNDECOLLATOR);
    EXPECT_EQ(decoder.model, "");
    // Decoder 2-1 takes the second group, channels 5 to 8 of slot 2, and gives one video output,
    // number 2.
    EXPECT_EQ(Numbers(*decoder.inputs), (std::vector<int>{0x0205, 0x0206, 0x0207, 0x0208}));
    EXPECT_EQ(decoder.inputs->front().headwater, (ProcessorLinks{{"SIG.1", RT_SIGNAL, -1}}));
    EXPECT_EQ(Numbers(*decoder.outputs), std::vector<int>{2});
    EXPECT_EQ(decoder.outputs->front().support, std::set<int>{ST_VIDEO});
    EXPECT_FALSE(decoder.onConnect);

    const std::vector<int> inputs = InputsOf("PROC.mr");
    for (int order = 1; order <= 4; ++order) {
        // Processor input order << 24 | order << 16 | 2 << 8 | order is fed by output 2 of decoder
        // 2-(order - 1). For example, order 1 gives 0x01010201, fed from "2-0|PROC.mr".
        const int number = order << 24 | order << 16 | 2 << 8 | order;
        EXPECT_EQ(Sources("PROC.mr", number),
                  (std::vector<std::pair<std::string, int>>{{"2-" + std::to_string(order - 1) + "|PROC.mr", 2}}));
    }
    EXPECT_EQ(std::count(inputs.begin(), inputs.end(), 0x0210), 1) << "the grouped inputs stay on the processor";

    // Removes slot 3 and channel 0x0210, leaving fifteen channels in slot 2.
    processor->inport.pop_back();
    processor->inport.pop_back();
    processor->oid = "PROC.mr15";
    EXPECT_EQ(NodeNames(Import(&BuildProcessorNodes, processor)), std::vector<std::string>{"PROC.mr15"})
        << "fifteen channels: no decoder";
}

} // namespace
