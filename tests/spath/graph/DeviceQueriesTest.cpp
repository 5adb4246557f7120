/*
 * Checks queries on devices in the route graph. These cover excluding devices, outputs and inputs
 * that cannot carry a number of streams, and picking a multi-stream input. They also cover
 * collecting devices reachable back toward a scope processor, finding the inputs that carry a
 * named signal, and tracing audio back through outputs in use. The RouteGraphTest fixture builds
 * nodes with SwitchNode and Add, and CFakeInportRule supplies each input's source limit and
 * current source count.
 */
#include "spath/FakeInportRule.h"
#include "spath/RouteGraph.h"
#include "spath/graph/SignalTypes.h"

#include <sstream>

namespace {

constexpr int kHdmiType = 7;

class DeviceQueriesTest : public RouteGraphTest {
protected:
    // "D" for a device, "D:o" for an output or input pair, in set order.
    static std::string Names(const SPATH_DEVICE_SET& devices)
    {
        std::ostringstream text;
        for (const CSPathDevice* device : devices)
            text << device->name << ' ';
        return text.str();
    }
    static std::string Names(const SPATH_PORT_SET& pairs)
    {
        std::ostringstream text;
        for (const auto& [device, channel] : pairs)
            text << device->name << ':' << channel << ' ';
        return text.str();
    }
};

TEST_F(DeviceQueriesTest, ExcludesWhatCannotCarryTheWantedNumberOfStreams)
{
    auto rule = std::make_shared<CFakeInportRule>();
    // The limits are 4, 1 and 4 for inputs 1 to 3, and inputs 1 and 3 already hold 3 and 2
    // sources.
    rule->sourceLimits = {{1, 4}, {2, 1}, {3, 4}};
    rule->sourceCounts = {{1, 3}, {3, 2}};
    auto processor =
        SwitchNode("P", RT_PROCESSOR, {Input(1, {kHdmiType}), Input(2, {kHdmiType}), Input(3, {kHdmiType})}, {});
    processor->inportRule = rule;
    const auto twoInputs = [] {
        return std::vector<SPATH_INPUT_DYNAMIC>{Input(1, {kHdmiType}), Input(2, {kHdmiType})};
    };
    Add(std::move(processor),
        SwitchNode("D1", RT_NDECOLLATOR, twoInputs(), {Output(1, {kHdmiType}, {1}), Output(2, {kHdmiType}, {2})}),
        SwitchNode("D2", RT_NDECOLLATOR, twoInputs(), {Output(1, {kHdmiType}, {1}), Output(2, {kHdmiType})}),
        SwitchNode("D3", RT_NDECOLLATOR, twoInputs(), {Output(1, {kHdmiType}), Output(2, {kHdmiType})}));
    // Marks D3's output 2 as in use, with its input 1 counted once.
    const auto busy = Device("D3")->GetOutportLink(2);
    busy->useCount = 1;
    busy->inputCounts = {{1, 1}};

    struct Case {
        const char* device;
        int streams;
        std::string devices, outputs, inputs;
    };
    // In this table an input is kept when its source count equals the stream count (3 streams keep
    // input 1). Input 2 is kept for one stream. For 5 streams no input is kept. For two streams,
    // D1 and D3 are excluded as whole devices, while D2 only loses output 1.
    for (const Case& test : std::vector<Case>{
             // Input 2 takes one stream: kept for one, excluded for more; inputs 1 and 3 carry 3 and 2 sources.
             {"P", 1, "", "", "P:1 P:3 "},
             {"P", 2, "", "", "P:1 P:2 "},
             {"P", 3, "", "", "P:2 P:3 "},
             {"P", 5, "", "", "P:1 P:2 P:3 "},
             {"D1", 1, "", "", ""},
             {"D1", 2, "D1 ", "", ""},
             {"D2", 2, "", "D2:1 ", ""},
             {"D3", 1, "", "", ""},
             {"D3", 2, "D3 ", "", ""},
         }) {
        SCOPED_TRACE(std::string(test.device) + " for " + std::to_string(test.streams));
        SPATH_DEVICE_SET devices;
        SPATH_PORT_SET outputs, inputs;
        Device(test.device)->ExcludeUnfitChannels(test.streams, devices, outputs, inputs);
        EXPECT_EQ(Names(devices), test.devices);
        EXPECT_EQ(Names(outputs), test.outputs);
        EXPECT_EQ(Names(inputs), test.inputs);
    }
}

TEST_F(DeviceQueriesTest, AMultiStreamInputIsTheFirstWithALimitAboveOneThatIsNotExcluded)
{
    auto rule = std::make_shared<CFakeInportRule>();
    rule->sourceLimits = {{1, 1}, {2, 4}, {3, 4}};
    auto processor = SwitchNode(
        "P", RT_PROCESSOR, {Input(1, {kHdmiType}), Input(2, {ST_IPVIDEO, kHdmiType}), Input(3, {kHdmiType})}, {});
    processor->inportRule = rule;
    Add(std::move(processor), SwitchNode("D", RT_NDECOLLATOR, {Input(1, {kHdmiType})}, {}),
        SwitchNode("M", RT_MATRIX, {Input(1, {kHdmiType})}, {}));

    SPATH_PORT_SET excluded;
    int input = -1, signalType = 0;
    // Input 1 has a limit of 1, so it is added to the excluded set. Input 2, with limit 4, is
    // chosen and reports ST_IPVIDEO.
    EXPECT_TRUE(Device("P")->FindMultiStreamInput(excluded, input, signalType));
    EXPECT_EQ(input, 2);
    EXPECT_EQ(signalType, ST_IPVIDEO);
    EXPECT_EQ(Names(excluded), "P:1 ");
    excluded.insert({Device("P").get(), 2});
    // Once input 2 is excluded too, the search moves on to input 3.
    EXPECT_TRUE(Device("P")->FindMultiStreamInput(excluded, input, signalType));
    EXPECT_EQ(input, 3);

    input = -1;
    // A decoder succeeds without naming an input, and a matrix never has one.
    EXPECT_TRUE(Device("D")->FindMultiStreamInput(excluded, input, signalType));
    EXPECT_EQ(input, -1) << "a decoder names no input";
    EXPECT_FALSE(Device("M")->FindMultiStreamInput(excluded, input, signalType));
}

TEST_F(DeviceQueriesTest, ReachableDevicesLeadToAScopeProcessor)
{
    // S feeds E1 (EP input) which reaches nothing of the scope; Q|P1 feeds E2; both feed P1, shown by A|P1.
    Add(SwitchNode("F", RT_MATRIX, {}, {Output(1, {kHdmiType})}),
        SwitchNode("Q|P1", RT_BHPROCDISTRIBUTOR, {}, {Output(1, {kHdmiType})}),
        SwitchNode("E1", RT_MATRIX, {Input(1, {ST_EP}, {{"F", RT_MATRIX, 1}})}, {Output(1, {kHdmiType})}),
        SwitchNode("E2", RT_MATRIX, {Input(1, {ST_EP}, {{"Q|P1", RT_BHPROCDISTRIBUTOR, 1}})}, {Output(1, {kHdmiType})}),
        SwitchNode("P1", RT_PROCESSOR,
                   {Input(1, {kHdmiType}, {{"E1", RT_MATRIX, 1}}), Input(2, {kHdmiType}, {{"E2", RT_MATRIX, 1}})},
                   {Output(1, {kHdmiType})}),
        SwitchNode("A|P1", RT_BHPROCDISPLAY,
                   {Input(1, {kHdmiType}, {{"P1", RT_PROCESSOR, 1}, {"S", RT_SIGNAL, -1}})}, {}),
        SwitchNode("W|P1", RT_UNITWND, {Input(1, {kHdmiType}, {{"A|P1", RT_BHPROCDISPLAY, 1}})}, {}));
    const SPATH_KEY_SET scope = {"P1"};
    SPATH_DEVICE_SET visited, reached;
    // Walking back from the window, E1 leads only to F, which is outside the scope, so it is not
    // counted. E2 reaches Q|P1, and the names are listed in set order.
    Device("W|P1")->CollectReachable(scope, visited, reached);
    EXPECT_EQ(Names(reached), "Q|P1 E2 P1 ") << "E1 leads nowhere; windows and display areas never count";

    SPATH_DEVICE_SET otherVisited, none;
    // A scope that no device leads to leaves the result empty.
    Device("A|P1")->CollectReachable({"P2"}, otherVisited, none);
    EXPECT_EQ(Names(none), "");
}

TEST_F(DeviceQueriesTest, ASignalArrivesAtTheInputsThatNameIt)
{
    Add(SwitchNode("X|P", RT_BHPROCDISTRIBUTOR,
                   {Input(1, {kHdmiType}, {{"Cam", RT_SIGNAL, -1}}), Input(2, {ST_AUDIO}, {{"cam", RT_SIGNAL, -1}}),
                    Input(3, {kHdmiType}, {{"Other", RT_SIGNAL, -1}})},
                   {Output(7, {kHdmiType}), Output(3, {kHdmiType}), Output(5, {kHdmiType})}),
        SwitchNode("M", RT_MATRIX, {Input(4, {kHdmiType}, {{"CAM", RT_SIGNAL, -1}})}, {}));
    // Input 1 fans out to two outputs; every other input fans out to one.
    Device("X|P")->fanout = [](const std::string&, int input) { return input == 1 ? 2 : 1; };

    SPATH_CHANNEL_TABLE channels;
    // The name match ignores case, so "cam" finds "Cam", and Other is skipped. Outputs are
    // declared as 7, 3, 5, yet input 1 gets 3 and 5, the two lowest numbers. Audio input 2 gets 3.
    EXPECT_TRUE(Device("X|P")->FindSignalInput("cam", kHdmiType, channels));
    EXPECT_EQ(channels, (SPATH_CHANNEL_TABLE{{kHdmiType, {3, 5}}, {ST_AUDIO, {3}}}))
        << "a distributor part hands an input to its first fan-out outputs";
    channels.clear();
    // On a matrix the table is keyed by the type asked for, 9, although input 4 supports only type
    // 7.
    EXPECT_TRUE(Device("M")->FindSignalInput("cam", 9, channels));
    EXPECT_EQ(channels, (SPATH_CHANNEL_TABLE{{9, {4}}}));
    EXPECT_FALSE(Device("M")->FindSignalInput("None", 9, channels));
}

TEST_F(DeviceQueriesTest, AudioIsFoundBackThroughOutputsInUseAndALoopOfThemEnds)
{
    Add(SwitchNode("M", RT_MATRIX,
                   {Input(1, {ST_AUDIO}, {{"Cam", RT_SIGNAL, -1}}), Input(2, {ST_AUDIO}, {{"N", RT_MATRIX, 1}})},
                   {Output(1, {ST_AUDIO}), Output(2, {ST_AUDIO}), Output(3, {kHdmiType})}),
        SwitchNode("N", RT_MATRIX, {Input(1, {ST_AUDIO}, {{"M", RT_MATRIX, 2}})}, {Output(1, {ST_AUDIO})}),
        SwitchNode("P", RT_PROCESSOR,
                   {Input(1, {ST_AUDIO}, {{"M", RT_MATRIX, 1}}), Input(2, {ST_AUDIO}, {{"N", RT_MATRIX, 1}}),
                    Input(3, {kHdmiType}, {{"M", RT_MATRIX, 3}})},
                   {}));
    // Marks an output as in use and switched from the given input.
    const auto use = [this](const char* device, int output, int input) {
        const auto link = Device(device)->GetOutportLink(output);
        link->useCount = 1;
        link->currentInput = input;
    };
    EXPECT_FALSE(Device("P")->FindInportLink(1)->FindAudioSource("Audio|P", "cam")) << "M:1 is not switched";
    use("M", 1, 1);
    use("M", 2, 2);
    use("M", 3, 1);
    use("N", 1, 1);
    // P:1 reads M:1, which is switched from M input 1, and that input carries Cam.
    EXPECT_TRUE(Device("P")->FindInportLink(1)->FindAudioSource("Audio|P", "cam"));
    // P:2 reads N:1, which reads M:2, which reads N:1 again. The search stops on the loop and
    // reports nothing.
    EXPECT_FALSE(Device("P")->FindInportLink(2)->FindAudioSource("Audio|P", "cam")) << "M and N feed each other";
    EXPECT_FALSE(Device("P")->FindInportLink(3)->FindAudioSource("Audio|P", "cam")) << "M:3 carries no audio";

    int output = 0;
    // With -1, the first audio output carrying cam is returned, output 1.
    EXPECT_TRUE(Device("M")->FindAudioOutput("Audio|M", "cam", -1, output));
    EXPECT_EQ(output, 1);
    EXPECT_FALSE(Device("M")->FindAudioOutput("Audio|M", "cam", 9, output));
    // Asking for an output the device lacks fails and sets output to -1.
    EXPECT_EQ(output, -1) << "the device has no output 9";
}

} // namespace
