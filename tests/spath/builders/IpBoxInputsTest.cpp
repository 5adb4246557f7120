/*
 * Checks how an IP box picks its logical inputs from its model and from two extra values,
 * "N-Screen" (a count) and "list-inport" (a comma list). It also checks how the managed-device and
 * DVS builders number node inputs from that choice. IpBox builds the record under test.
 * CollectIpBoxInputs returns the chosen set, BuildIpBoxInputs fills input entries and reports
 * whether the model is known, and Import runs a builder on a record through the fixture.
 */
#include "spath/NodeBuilderFixture.h"
#include "spath/builders/IpBoxInputs.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/graph/SignalTypes.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using IpBoxInputsTest = NodeBuilderTest;

// Builds record "BOX.1" with plainInputs IP video inputs numbered from 101 and described "in N".
// For example, plainInputs 3 gives inputs 101, 102 and 103, described "in 1" to "in 3".
std::shared_ptr<MDEVICE_RESOURCE> IpBox(const std::string& model, std::map<std::string, std::string> extra,
                                        int plainInputs)
{
    auto box = DeviceRecord<MDEVICE_RESOURCE>("BOX.1", RT_MDEVICE, model);
    box->extra = std::move(extra);
    for (int number = 1; number <= plainInputs; ++number) {
        box->inport.push_back(Input(100 + number, {ST_IPVIDEO}));
        box->inport.back().desc = "in " + std::to_string(number);
    }
    return box;
}

TEST_F(IpBoxInputsTest, TheBoxModelAndItsExtraValuesChooseTheLogicalInputs)
{
    struct Case {
        const char* model;
        std::map<std::string, std::string> extra;
        std::set<uint32_t> chosen;
    };
    // For BEX-DRW7100 the model match ignores case. With no extra values the choice is {1}, and
    // "N-Screen" alone gives 1 to N. A list wins over the count: empty items are skipped, repeats
    // merge, and only the first N distinct entries stay ("4,4,2,9" with 2 gives {2, 4}). A list of
    // only commas falls back to the count. For BEX-RQM520x only the list counts, but an empty
    // "N-Screen" cuts it to four. A non-number item becomes 0, and an unknown model chooses
    // nothing.
    const Case cases[] = {
        {"BEX-DRW7100", {}, {1}},
        {"bex-drw7100", {{"N-Screen", "0"}}, {1}},
        {"BEX-DRW7100", {{"N-Screen", "3"}}, {1, 2, 3}},
        {"BEX-DRW7100", {{"N-Screen", "2"}, {"list-inport", "3,,5,7"}}, {3, 5}},
        {"BEX-DRW7100", {{"list-inport", ",6,"}}, {6}},
        {"BEX-DRW7100", {{"N-Screen", "2"}, {"list-inport", "4,4,2,9"}}, {2, 4}},
        {"BEX-DRW7100", {{"N-Screen", "2"}, {"list-inport", ","}}, {1, 2}},
        {"BEX-RQM520x", {{"list-inport", "1,2,3,4,5,6"}, {"N-Screen", ""}}, {1, 2, 3, 4}},
        {"BEX-RQM520x", {{"list-inport", "1,2,3,4,5,6"}}, {1, 2, 3, 4, 5, 6}},
        {"BEX-RQM520x", {{"list-inport", "x,,7"}}, {0, 7}},
        {"BEX-RQM520x", {{"N-Screen", "2"}}, {}},
        {"Velmora Box", {{"N-Screen", "2"}, {"list-inport", "1"}}, {}},
    };
    // Each box has eight plain inputs, so none of these sets is cut by the input count.
    for (const Case& c : cases)
        EXPECT_EQ(CollectIpBoxInputs(*IpBox(c.model, c.extra, 8)), c.chosen) << c.model;
}

TEST_F(IpBoxInputsTest, AScreenCountFromStoredDataNeverListsMoreInputsThanTheBoxHas)
{
    // 4000000000 does not fit a signed 32-bit int, yet the result stays within the box's three
    // inputs.
    const auto box = IpBox("BEX-DRW7100", {{"N-Screen", "4000000000"}}, 3);
    EXPECT_EQ(CollectIpBoxInputs(*box), (std::set<uint32_t>{1, 2, 3}));
    // Adding an EP input takes the set from three to eleven, since an EP input adds eight logical
    // inputs.
    box->inport.push_back(Input(9, {ST_EP}));
    EXPECT_EQ(CollectIpBoxInputs(*box).size(), 11u) << "an EP input gives eight";

    // The managed-device builder numbers the node's inputs 1 to 11, matching the collected set.
    const SPathNodeList nodes = Import(&BuildManagedDeviceNode, box);
    EXPECT_EQ(Numbers(*SwitchNodeNamed(nodes, "BOX.1").inputs), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(IpBoxInputsTest, AManagedIpBoxNumbersTheChosenInputsByLogicalInput)
{
    const auto box = IpBox("BEX-DRW7100", {}, 3);
    const SPathNodeList first = Import(&BuildManagedDeviceNode, box);
    const SPathSwitchDevice& node = SwitchNodeNamed(first, "BOX.1");
    ASSERT_EQ(Numbers(*node.inputs), std::vector<int>{1});
    EXPECT_EQ(node.inputs->front().desc, "in 1") << "the record's first input";
    EXPECT_EQ(node.type, RT_MDEVICE);
    EXPECT_TRUE(node.outputs->empty());

    // Input 1 is plain; the EP input's eight logical inputs are 2 to 9, linked to processor channel 2's eight.
    box->extra = {{"N-Screen", "3"}, {"list-inport", "1,3,5"}};
    box->inport = {Input(1, {ST_IPVIDEO}), Input(2, {ST_EP}, {{"PROC.1", RT_PROCESSOR, 2}}), Input(3, {7})};
    std::vector<SPATH_INPUT_DYNAMIC> inputs;
    ASSERT_TRUE(BuildIpBoxInputs(inputs, *box));
    EXPECT_EQ(Numbers(inputs), (std::vector<int>{1, 3, 5}));
    // Logical inputs 3 and 5 get 0xFF09 and 0xFF0A. The offset counts the chosen EP inputs in
    // order, not their logical numbers.
    EXPECT_EQ(inputs[1].headwater.back().channel, 0xFF00 + 8 + 1) << "the channels taken count on from 0xFF08";
    EXPECT_EQ(inputs[2].headwater.back().channel, 0xFF00 + 8 + 2);

    // Once the EP input links to a matrix instead of the processor, logical input 3 gets channel
    // 17 (16 + 1).
    box->inport[1].headwater = {{"DEV.1", RT_MATRIX, 3}};
    inputs.clear();
    BuildIpBoxInputs(inputs, *box);
    EXPECT_EQ(inputs[1].headwater.back().channel, 16 + 1);

    // For an unknown model the call returns false and leaves the caller's vector as it was.
    box->model = "Velmora Box";
    inputs = {Input(7, {7})};
    EXPECT_FALSE(BuildIpBoxInputs(inputs, *box));
    EXPECT_EQ(Numbers(inputs), std::vector<int>{7});
}

// The DVS builder keeps only the listed inputs, here 2 and 3 out of 1 to 3.
TEST_F(IpBoxInputsTest, ADvsIpBoxTakesOnlyItsChosenInputs)
{
    auto dvs = DeviceRecord<DVS_RESOURCE>("DVS.box", RT_DVS, "BEX-RQM520x");
    dvs->inport = {Input(1, {ST_IPVIDEO}), Input(2, {ST_IPVIDEO}), Input(3, {ST_IPVIDEO})};
    dvs->extra = {{"list-inport", "2,3"}};
    Import(&BuildDvsNode, dvs);
    EXPECT_EQ(InputsOf("DVS.box"), (std::vector<int>{2, 3}));

    dvs->extra.clear();
    Import(&BuildDvsNode, dvs);
    EXPECT_TRUE(InputsOf("DVS.box").empty()) << "without a list the box decodes nothing";
}

} // namespace
