/*
 * Covers three audio helpers of the route graph. FindAudioProcessors fills a table of the devices
 * that take a signal's audio and the channels they take it on. FindFreeAudioInput picks an audio
 * input of a processor whose feeding output is free. BuildAudioRoads walks back from an output
 * through the current switches to an audio device's output. Each test builds its own switch nodes
 * and marks outputs in use by hand.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "spath/RouteGraph.h"
#include "spath/WalkGraph.h"
#include "spath/graph/SignalTypes.h"

namespace {

using AudioDiscoveryTest = RouteGraphTest;

// Builds a switch node as SwitchNode does and then sets its model, which the audio search reads.
std::unique_ptr<MySPathDevice<SPathSwitchDevice>> ModelNode(const std::string& oid, int type, const std::string& model,
                                                            std::vector<SPATH_INPUT_DYNAMIC> inputs,
                                                            std::vector<SPATH_OUTPUT_STATIC> outputs = {})
{
    auto node = SwitchNode(oid, type, std::move(inputs), std::move(outputs));
    node->model = model;
    return node;
}

// Builds an input that takes SIG.av on the given channel with the given signal type.
SPATH_INPUT_DYNAMIC FromSignal(int channel, int signalType)
{
    return Input(channel, {signalType}, {{"SIG.av", RT_SIGNAL, -1}});
}

TEST_F(AudioDiscoveryTest, DistributorsOfAnyModelAndAudioProcessorsButTheirDisplayAreasTakeTheAudio)
{
    // X|P and Y|R are distributors with model "Other". R's model differs from the Bex5800 nodes in
    // case and number and still takes part. Z is fed by another signal, and A|Q is a display area.
    Add(ModelNode("X|P", RT_BHPROCDISTRIBUTOR, "Other", {FromSignal(1, kHdmi)}, {Output(4, {kHdmi}), Output(5, {kHdmi})}),
        ModelNode("A|Q", RT_BHPROCDISPLAY, "Velmora Bex5800", {FromSignal(1, kHdmi)}),
        ModelNode("R", RT_PROCESSOR, "velmora bex5000", {FromSignal(2, ST_AUDIO), FromSignal(3, kHdmi)}),
        ModelNode("Y|R", RT_BHPROCDISTRIBUTOR, "Other", {FromSignal(1, kHdmi)}, {Output(8, {kHdmi})}),
        ModelNode("Z", RT_PROCESSOR, "Velmora Bex5800", {Input(1, {kHdmi}, {{"SIG.other", RT_SIGNAL, -1}})}),
        ModelNode("M", RT_MATRIX, "Matrix", {FromSignal(1, kHdmi)}));
    // Each distributor's input reaches one output at a time.
    for (const char* distributor : {"X|P", "Y|R"})
        Device(distributor)->fanout = [](const std::string&, int) { return 1; };

    std::string distributorName;
    SPATH_AUDIO_TABLE table;
    // The table keys a distributor by the name after its '|', so X|P is listed as P with output 4.
    EXPECT_EQ(visitor.FindAudioProcessors(distributorName, "SIG.av", kHdmi, table), kFound);
    const SPATH_AUDIO_TABLE expected{{"P", {{kHdmi, {4}}}}, {"R", {{ST_AUDIO, {2}}, {kHdmi, {3}}}}};
    EXPECT_EQ(table, expected) << "the display area, the matrix and the processor the signal misses take no part; "
                                  "R keeps its own channels over its distributor's";
    EXPECT_EQ(distributorName, "Y|R") << "the last distributor found";
}

TEST_F(AudioDiscoveryTest, AFreeAudioInputIsNumberedAbove0xFF08AndFedByAnOutputNotInUse)
{
    Add(SwitchNode("S", RT_MATRIX, {}, {Output(1, {ST_AUDIO}), Output(2, {ST_AUDIO}), Output(3, {ST_AUDIO})}),
        SwitchNode("D", RT_PROCESSOR,
                   {Input(0xFF08, {ST_AUDIO}, {{"S", RT_MATRIX, 1}}), Input(0xFF09, {ST_AUDIO}, {{"S", RT_MATRIX, 2}}),
                    Input(0xFF0A, {ST_AUDIO}, {{"S", RT_MATRIX, 3}})},
                   {}));
    int input = -1;
    int source = -1;
    // S output 1 is free, yet 0xFF08 is passed over, so the first answer is 0xFF09 and the S
    // output that feeds it.
    ASSERT_TRUE(Device("D")->FindFreeAudioInput(input, source));
    EXPECT_EQ(input, 0xFF09) << "0xFF08 is never an answer";
    EXPECT_EQ(source, 2);

    // Once S output 2 is in use, the next answer moves on to 0xFF0A.
    Device("S")->GetOutportLink(2)->useCount = 1;
    ASSERT_TRUE(Device("D")->FindFreeAudioInput(input, source));
    EXPECT_EQ(input, 0xFF0A);
    Device("S")->GetOutportLink(3)->useCount = 1;
    // With outputs 2 and 3 in use no input qualifies, even though 0xFF08 still hangs on the free
    // output 1.
    EXPECT_FALSE(Device("D")->FindFreeAudioInput(input, source));
}

TEST_F(AudioDiscoveryTest, AudioRoadsFollowTheCurrentSwitchesBackToTheAudioDevice)
{
    // Audio|P output 0xF109 and output 5 (below the limit) both reach M, whose output 2 feeds D.
    Add(SwitchNode("Audio|P", RT_MATRIX, {Input(1, {ST_AUDIO})}, {Output(0xF109, {ST_AUDIO}), Output(5, {ST_AUDIO})}),
        SwitchNode("M", RT_MATRIX,
                   {Input(1, {ST_AUDIO}, {{"Audio|P", RT_MATRIX, 5}, {"Audio|P", RT_MATRIX, 0xF109}})},
                   {Output(2, {ST_AUDIO})}),
        SwitchNode("D", RT_MATRIX, {Input(3, {ST_AUDIO}, {{"M", RT_MATRIX, 2}})}, {Output(4, {ST_AUDIO})}));
    // Marks an output as in use and switched to the given input, which is what BuildAudioRoads
    // follows.
    const auto use = [this](const std::string& device, int output, int input) {
        const std::shared_ptr<dynamic_outport_link> link = Device(device)->GetOutportLink(output);
        link->useCount = 1;
        link->currentInput = input;
    };

    SPATH_ROAD_LIST roads;
    // The device name is given in lower case, and it still matches Audio|P in the check below.
    visitor.BuildAudioRoads(roads, "D", 4, "audio|p", 0xF109);
    EXPECT_TRUE(roads.empty()) << "an output not in use leads nowhere";

    use("D", 4, 3);
    use("M", 2, 1);
    use("Audio|P", 0xF109, 1);
    // The walk goes D 4 back to input 3, then M 2 back to input 1, then to Audio|P output 0xF109.
    // Roads that were built earlier are not kept.
    visitor.BuildAudioRoads(roads, "D", 4, "audio|p", 0xF109);
    ASSERT_EQ(roads.size(), 1u);
    // Hops run from the audio device to D. Each hop is device, type, input, input signal type,
    // output and output signal type.
    const std::list<SPATH_ROUTING> hops{{"Audio|P", RT_MATRIX, 1, ST_AUDIO, 0xF109, ST_AUDIO, ""},
                                        {"M", RT_MATRIX, 1, ST_AUDIO, 2, ST_AUDIO, ""},
                                        {"D", RT_MATRIX, 3, ST_AUDIO, 4, ST_AUDIO, ""}};
    EXPECT_EQ(roads.front().routing, hops) << "output 5 is below the limit and in use by nothing";
}

} // namespace
