/*
 * Checks how BuildCubeNodes turns one cube record into an interface node, a loop node and a window
 * node, plus a decoder node for each quarter-picture input. It also checks how a channel code
 * combines the cube's wall index with the channel's low byte. Each test builds a record with Cube
 * and runs it through the fixture's Import. It then reads the returned nodes through
 * SwitchNodeNamed and InputOf, and the graph's devices through Device, OutputsOf and Sources. The
 * last test removes the nodes again with RemoveCubeNodes.
 */
#include "model/records/CubeRecords.h"
#include "spath/NodeBuilderFixture.h"
#include "spath/builders/CubeNodes.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/graph/SignalTypes.h"
#include "spath/graph/SwitchCallbacks.h"

#include <gtest/gtest.h>

namespace {

using SwitchFn = void (*)(const std::string&, int, int, int, SwitchPlan*);
using Links = std::list<SPATH_HEADWATER>;

// Builds a cube record of type RT_UNIT and model "Cube-70" at the given wall index; that index
// sets the high half of every channel code the cube's nodes get.
std::shared_ptr<CUBE_RESOURCE> Cube(const std::string& oid, GRID_INDEX index)
{
    auto cube = DeviceRecord<CUBE_RESOURCE>(oid, RT_UNIT, "Cube-70");
    cube->index = index;
    return cube;
}

// The high half of each channel code of a cube at index {2, 1}: the index's second member 1 sits
// in bits 24 and up and its first member 2 in bits 16 to 23, giving 0x01020000.
constexpr int kCube21 = 1 << 24 | 2 << 16;

class CubeNodesTest : public NodeBuilderTest {
protected:
    // Finds the input numbered number on the named switch node. When it is missing, the test
    // records a failure and gets a static default input, so later expectations fail on its empty
    // fields rather than read a dangling reference.
    const SPATH_INPUT_DYNAMIC& InputOf(const SPathNodeList& nodes, const std::string& device, int number)
    {
        const SPathSwitchDevice& node = SwitchNodeNamed(nodes, device);
        for (const SPATH_INPUT_DYNAMIC& input : *node.inputs)
            if (input.logicno == number)
                return input;
        ADD_FAILURE() << device << " has no input " << number;
        static const SPATH_INPUT_DYNAMIC none;
        return none;
    }
};

TEST_F(CubeNodesTest, ACubeBecomesInterfaceLoopAndWindowNumberedByItsPlaceOnTheWall)
{
    auto cube = Cube("UNIT.a", {2, 1});
    cube->inport = {Input(3, {7}, {{"SIG.1", RT_SIGNAL, -1}})};
    cube->signalchannel = {Output(0x13, {7}, {3})};
    cube->outport = {Output(0x21, {7}, {0x13})};
    cube->wndchannel = {Output(1, {7}, {0x13, 0x1FF})};

    const SPathNodeList nodes = Import(&BuildCubeNodes, cube);

    EXPECT_EQ(NodeNames(nodes), (std::vector<std::string>{"INTERFACE|UNIT.a", "LOOP|UNIT.a", "UNIT.a"}));
    // Inport 3 becomes interface input kCube21 | 0x100 | 3, keeping its signal link and support.
    const SPATH_INPUT_DYNAMIC& port = InputOf(nodes, "INTERFACE|UNIT.a", kCube21 | 0x100 | 3);
    EXPECT_EQ(port.support, std::set<int>{7});
    EXPECT_EQ(port.headwater, (Links{{"SIG.1", RT_SIGNAL, -1}}));
    const int signal = kCube21 | 0x113;
    EXPECT_EQ(OutputsOf("INTERFACE|UNIT.a"), std::vector<int>{signal});
    // Signal channel 0x13 becomes kCube21 | 0x113 and lists inport 3 as its only source, so only
    // kCube21 | 0x103 may feed it.
    EXPECT_EQ(Device("INTERFACE|UNIT.a")->GetOutportLink(signal)->availableInputs, std::set<int>{kCube21 | 0x103});
    EXPECT_EQ(InputOf(nodes, "LOOP|UNIT.a", signal).headwater, (Links{{"INTERFACE|UNIT.a", RT_UNITINTERFACE, signal}}));
    // Outport 0x21 gains the 0x100 bit as kCube21 | 0x121, while window channel 1 keeps no 0x100
    // bit and stays kCube21 | 1.
    EXPECT_EQ(OutputsOf("LOOP|UNIT.a"), (std::vector<int>{kCube21 | 1, kCube21 | 0x121}));
    // The window channel's sources 0x13 and 0x1FF both become loop inputs with the cube's high
    // half, kCube21 | 0x113 and kCube21 | 0x1FF.
    EXPECT_EQ(Device("LOOP|UNIT.a")->GetOutportLink(kCube21 | 1)->availableInputs,
              (std::set<int>{kCube21 | 0x113, kCube21 | 0x1FF}));
    EXPECT_EQ(InputOf(nodes, "UNIT.a", kCube21 | 1).headwater, (Links{{"LOOP|UNIT.a", RT_UNITLOOP, kCube21 | 1}}));
    EXPECT_EQ(Sources("UNIT.a", kCube21 | 1), (std::vector<std::pair<std::string, int>>{{"LOOP|UNIT.a", kCube21 | 1}}));

    EXPECT_EQ(Device("INTERFACE|UNIT.a")->type, RT_UNITINTERFACE);
    EXPECT_EQ(Device("LOOP|UNIT.a")->type, RT_UNITLOOP);
    EXPECT_EQ(Device("UNIT.a")->type, RT_UNITWND);
    // Compares the plain function pointer held in a std::function with the expected callback.
    const auto runs = [](const auto& callback, SwitchFn fn) { return *callback.template target<SwitchFn>() == fn; };
    EXPECT_TRUE(runs(Device("INTERFACE|UNIT.a")->onConnect, &RecordCubeSwitch::InterfaceConnect));
    EXPECT_TRUE(runs(Device("INTERFACE|UNIT.a")->onDisconnect, &RecordCubeSwitch::InterfaceDisconnect));
    EXPECT_TRUE(runs(Device("LOOP|UNIT.a")->onConnect, &RecordCubeSwitch::LoopConnect));
    EXPECT_TRUE(runs(Device("LOOP|UNIT.a")->onDisconnect, &RecordCubeSwitch::LoopDisconnect));
    EXPECT_TRUE(Device("LOOP|UNIT.a")->GetOutportLink(kCube21 | 1)->wide) << "window channels are wide";
}

TEST_F(CubeNodesTest, ChannelCodesPutTheRowAboveTheColumnAndKeepTheChannelsLowByte)
{
    // Each case pairs a wall index with the high half it must yield; {-1, -1} fills both top
    // bytes, and {0x1FF, 0} keeps all of 0x1FF, reaching into bit 24.
    const std::pair<GRID_INDEX, uint32_t> cases[] = {
        {{2, 1}, 0x01020000}, {{-1, -1}, 0xFFFF0000}, {{0, 1}, 0x01000000}, {{0x1FF, 0}, 0x01FF0000}};
    for (const auto& [index, high] : cases) {
        // Channel 0x305 keeps only its low byte 5, and channel -1 gives 0xFF.
        EXPECT_EQ(MakeCubeChannelCode(*Cube("U", index), 0x305), high | 5) << index.x << ',' << index.y;
        EXPECT_EQ(MakeCubeChannelCode(*Cube("U", index), -1), high | 0xFF);
    }
}

TEST_F(CubeNodesTest, ALoopThroughLinkLeadsToTheOtherCubesLoopAndALinkToAnUnknownCubeIsDropped)
{
    // UNIT.b sits at {0, 1}, so its loop code for channel 5 is 0x01000000 | 0x100 | 5; UNIT.gone
    // is never put in the store.
    store.Put(Cube("UNIT.b", {0, 1}));
    auto cube = Cube("UNIT.a", {-1, -1});
    cube->inport = {Input(3, {7}, {{"UNIT.b", RT_UNIT, 5}, {"SIG.1", RT_SIGNAL, -1}}),
                    Input(4, {7}, {{"UNIT.gone", RT_UNIT, 5}})};

    const SPathNodeList nodes = Import(&BuildCubeNodes, cube);

    // At {-1, -1} the high half is 0xFFFF0000, so inport 3 is 0xFFFF0103; the link to cube UNIT.b
    // is turned into a link to LOOP|UNIT.b, and the signal link stays behind it in order.
    EXPECT_EQ(InputOf(nodes, "INTERFACE|UNIT.a", int(0xFFFF0103)).headwater,
              (Links{{"LOOP|UNIT.b", RT_UNITLOOP, 1 << 24 | 0x100 | 5}, {"SIG.1", RT_SIGNAL, -1}}));
    // The only link of inport 4 names a cube missing from the store, so it is dropped and the
    // input has no source.
    EXPECT_TRUE(InputOf(nodes, "INTERFACE|UNIT.a", int(0xFFFF0104)).headwater.empty());
}

TEST_F(CubeNodesTest, AQuarterPictureInputCombinesTheInputsThatHoldItsBitsThroughADecoder)
{
    auto cube = Cube("UNIT.q", {2, 1});
    // Input 0x10 carries ST_QUARTER_PIC; the expected decoder node is named by that number in
    // decimal, 16, takes 0x11, 0x12 and 0x13, and leaves 0x21 on the interface.
    cube->inport = {Input(0x11, {7}, {{"SIG.1", RT_SIGNAL, -1}}), Input(0x10, {ST_QUARTER_PIC}),
                    Input(0x12, {7}),  Input(0x13, {7}),
                    Input(0x21, {7})};

    const SPathNodeList nodes = Import(&BuildCubeNodes, cube);

    EXPECT_EQ(NodeNames(nodes), (std::vector<std::string>{"16|UNIT.q", "INTERFACE|UNIT.q", "LOOP|UNIT.q", "UNIT.q"}));
    const SPathSwitchDevice& decoder = SwitchNodeNamed(nodes, "16|UNIT.q");
    EXPECT_EQ(decoder.type, RT_UNITNDECOLLATOR);
    EXPECT_EQ(Numbers(*decoder.inputs), (std::vector<int>{kCube21 | 0x111, kCube21 | 0x112, kCube21 | 0x113}));
    EXPECT_EQ(decoder.inputs->front().headwater, (Links{{"SIG.1", RT_SIGNAL, -1}}));
    // The decoder's single output reuses the quarter-picture input's code, kCube21 | 0x110, and
    // the interface takes that code as an input fed by the decoder.
    const int picture = kCube21 | 0x110;
    EXPECT_EQ(Numbers(*decoder.outputs), std::vector<int>{picture});
    EXPECT_EQ(decoder.outputs->front().support, std::set<int>{ST_QUARTER_PIC});
    // One callback serves both connect and release of the decoder.
    EXPECT_EQ(*decoder.onConnect.target<SwitchFn>(), &RecordCubeSwitch::QuarterPicture);
    EXPECT_EQ(*decoder.onDisconnect.target<SwitchFn>(), &RecordCubeSwitch::QuarterPicture);

    EXPECT_EQ(Numbers(*SwitchNodeNamed(nodes, "INTERFACE|UNIT.q").inputs),
              (std::vector<int>{kCube21 | 0x121, picture}));
    EXPECT_EQ(InputOf(nodes, "INTERFACE|UNIT.q", picture).headwater,
              (Links{{"16|UNIT.q", RT_UNITNDECOLLATOR, picture}}));
    EXPECT_EQ(Sources("INTERFACE|UNIT.q", picture), (std::vector<std::pair<std::string, int>>{{"16|UNIT.q", picture}}));
}

TEST_F(CubeNodesTest, AQuarterPictureInputNumberedZeroCapturesWhatNoEarlierKeyCaptures)
{
    QUARTER_PIC_GROUPS groups;
    const std::vector<int> keys = {0x20, 0};
    // With keys {0x20, 0}, the expectations below place 0x21 and 0x33 under 0x20 and 0x05 under 0.
    // The quarter-picture inputs 0 and 0x20 land in neither group, yet each call returns true.
    const std::vector<SPATH_INPUT_DYNAMIC> inputs = {Input(0x21, {7}), Input(0x05, {7}), Input(0, {ST_QUARTER_PIC}),
                                                     Input(0x20, {ST_QUARTER_PIC}), Input(0x33, {7})};
    for (const SPATH_INPUT_DYNAMIC& input : inputs)
        EXPECT_TRUE(GroupQuarterPicInput(groups, keys, input)) << input.logicno;
    ASSERT_EQ(groups.size(), 2u);
    std::vector<int> captured;
    for (const SPATH_INPUT_DYNAMIC* input : groups.at(0))
        captured.push_back(input->logicno);
    EXPECT_EQ(captured, std::vector<int>{0x05});
    captured.clear();
    for (const SPATH_INPUT_DYNAMIC* input : groups.at(0x20))
        captured.push_back(input->logicno);
    EXPECT_EQ(captured, (std::vector<int>{0x21, 0x33}));
    // With key 0x10 alone, input 0x21 is not accepted and the call returns false.
    EXPECT_FALSE(GroupQuarterPicInput(groups, {0x10}, Input(0x21, {7})));
}

TEST_F(CubeNodesTest, DeletingACubeRemovesItsInterfaceLoopAndWindowButNotItsDecoders)
{
    // CubeNodeNames derives the three names from the oid alone, before any node of that cube
    // exists.
    EXPECT_EQ(CubeNodeNames("UNIT.q"), (std::vector<std::string>{"INTERFACE|UNIT.q", "LOOP|UNIT.q", "UNIT.q"}));
    auto cube = Cube("UNIT.q", {2, 1});
    cube->inport = {Input(0x10, {ST_QUARTER_PIC}), Input(0x11, {7})};
    cube->wndchannel = {Output(1, {7})};
    Import(&BuildCubeNodes, cube);
    // Holds the loop node so its removed flag can still be read after the graph drops it.
    const auto loop = Device("LOOP|UNIT.q");

    RemoveCubeNodes(cube);

    for (const char* name : {"INTERFACE|UNIT.q", "LOOP|UNIT.q", "UNIT.q"})
        EXPECT_FALSE(Device(name)) << name;
    EXPECT_TRUE(loop->removed);
    // The decoder 16|UNIT.q is expected to outlive the cube's removal.
    EXPECT_TRUE(Device("16|UNIT.q"));
    // A null record must be taken without a crash.
    RemoveCubeNodes(nullptr);
}

} // namespace
