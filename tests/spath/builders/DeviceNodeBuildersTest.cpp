/*
 * Tests the builders that turn matrix, decoder, distributor, DVS, label box, signal and processor
 * records into graph nodes. They check how EP channels split into eight, which switch and rule
 * callbacks each node carries, and which rules land in the finder's registry. Most tests build a
 * record with DeviceRecord, run it through the fixture's Import, then check both the returned
 * nodes and the graph's devices. The last test feeds each builder records of other classes and a
 * null pointer and expects nothing appended.
 */
#include "model/records/ProcessorRecords.h"
#include "spath/NodeBuilderFixture.h"
#include "spath/builders/EpChannels.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/graph/SignalTypes.h"
#include "spath/graph/SwitchCallbacks.h"
#include "spath/graph/SwitchPlan.h"
#include "spath/rules/IpVideoRules.h"

#include <gtest/gtest.h>

namespace {

using DeviceSwitchFn = void (*)(const std::string&, int, int, int, SwitchPlan*);
using RuleFn = void (*)(const std::string&, int, int, SwitchPlan*);

// True only when the callback holds a function pointer of type Fn equal to fn; target returns null
// for any other stored type, which yields false.
template <class Callback, class Fn>
bool Runs(const Callback& callback, Fn fn)
{
    const Fn* target = callback.template target<Fn>();
    return target && *target == fn;
}

// Every number from first to last, both included; empty when first is above last.
std::vector<int> Range(int first, int last)
{
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number)
        numbers.push_back(number);
    return numbers;
}

using DeviceNodeBuildersTest = NodeBuilderTest;

TEST_F(DeviceNodeBuildersTest, AnEpMatrixTurnsEachEpChannelIntoEightAndSwitchesAsAnAudioDevice)
{
    auto matrix = DeviceRecord<MATRIX_RESOURCE>("MX.ep", RT_MATRIX, "velmora BEX5500ep");
    // Input 1 has support 7 and stays as it is; input 2 is EP and carries two links, a signal and
    // processor channel 3.
    matrix->inport = {Input(1, {7}), Input(2, {ST_EP}, {{"SIG.1", RT_SIGNAL, -1}, {"PROC.1", RT_PROCESSOR, 3}})};
    matrix->outport = {Output(1, {7}), Output(2, {ST_EP})};

    const SPathNodeList nodes = Import(&BuildMatrixNode, matrix);

    const SPathSwitchDevice& node = SwitchNodeNamed(nodes, "MX.ep");
    // Expected inputs are 1, then the eight numbers 9 to 16 that replace EP input 2.
    std::vector<int> inputs = {1};
    for (int number : Range(9, 16))
        inputs.push_back(number);
    EXPECT_EQ(Numbers(*node.inputs), inputs);
    for (size_t k = 1; k <= 8; ++k) {
        const SPATH_INPUT_DYNAMIC& split = (*node.inputs)[k];
        ASSERT_EQ(split.headwater.size(), 2u) << "earlier links stay as they are";
        EXPECT_EQ(split.headwater.front().channel, -1);
        // The processor link gets a new channel per split, 0xFF00 + 16 + k, so k = 1 gives 0xFF11.
        EXPECT_EQ(split.headwater.back().channel, 0xFF00 + 16 + static_cast<int>(k));
    }
    // The outputs split the same way, with EP output 2 also becoming 9 to 16.
    EXPECT_EQ(Numbers(*node.outputs), inputs);
    EXPECT_EQ(InputsOf("MX.ep"), inputs);
    EXPECT_EQ(OutputsOf("MX.ep"), inputs);
    EXPECT_TRUE(Runs(Device("MX.ep")->onConnect, DeviceSwitchFn(&RecordAudioSwitch)));
    EXPECT_TRUE(Runs(Device("MX.ep")->onDisconnect, DeviceSwitchFn(&RecordAudioSwitchAlways)));
    EXPECT_FALSE(node.inportRule);
}

TEST_F(DeviceNodeBuildersTest, OnlyEpModelsSplitEpChannels)
{
    // Each model pairs with the fanout ClassifyProcessorModel must return: 8 for models that split
    // EP channels, 0 for the rest, with letter case varied and the empty model giving 0.
    const std::pair<const char*, int> cases[] = {
        {"Velmora Bex500", 0},    {"VELMORA BEX500", 0}, {"Velmora Bex5000", 8},     {"Velmora Bex5800", 8},
        {"Velmora Bex5500EP", 8}, {"bex-drw7100", 8},    {"BEX-RQM520x", 8},         {"Velmora Bex7", 0},
        {"GenMatrix", 0},         {"", 0},               {"Velmora Bex5000 v2", 8},
    };
    for (const auto& [model, fanout] : cases)
        EXPECT_EQ(ClassifyProcessorModel(model), fanout) << model;
}

TEST_F(DeviceNodeBuildersTest, AMatrixReleasesThroughMatrixSwitchesOnlyWhenItsModelSaysSo)
{
    const std::pair<const char*, bool> cases[] = {
        {"GenMatrix*", true}, {"GenMatrix", false}, {"*GenMatrix", false}, {"velmora uqx-07", true}};
    // MX.1 is rebuilt under the same oid for each model, and each pass reads the device the graph
    // then holds.
    for (const auto& [model, switchesOnRelease] : cases) {
        auto matrix = DeviceRecord<MATRIX_RESOURCE>("MX.1", RT_MATRIX, model);
        matrix->inport = {Input(1, {7})};
        matrix->outport = {Output(1, {7})};
        Import(&BuildMatrixNode, matrix);

        const auto device = Device("MX.1");
        EXPECT_TRUE(Runs(device->onConnect, DeviceSwitchFn(&RecordMatrixSwitch))) << model;
        // The release callback writes matrix switches into the map the plan points to; the map
        // stays empty for models that do not release through matrix switches.
        SPATH_SWITCH_MAP switches;
        SwitchPlan plan;
        plan.matrixSwitches = &switches;
        ASSERT_TRUE(device->onDisconnect) << model;
        device->onDisconnect("MX.1", 1, 1, 0, &plan);
        EXPECT_EQ(switches.empty(), !switchesOnRelease) << model;
    }
}

TEST_F(DeviceNodeBuildersTest, AnIpVideoMatrixTakesTheChannelRuleOfTheRegistryAndKeepsItAcrossRebuilds)
{
    auto matrix = DeviceRecord<MATRIX_RESOURCE>("MX.ip", RT_MATRIX, "GenMatrix (IPVIDEO-in)");
    matrix->inport = {Input(1, {ST_IPVIDEO})};
    // Importing the same record twice checks that the second build ends with the very same rule
    // object, which the pointer comparisons below require.
    const SPathNodeList first = Import(&BuildMatrixNode, matrix);
    const SPathNodeList second = Import(&BuildMatrixNode, matrix);

    const auto rule = SwitchNodeNamed(first, "MX.ip").inportRule;
    ASSERT_TRUE(std::dynamic_pointer_cast<CMWSChannelRule>(rule));
    EXPECT_EQ(rule, finder.ruleRegistry.at("MX.ip"));
    EXPECT_EQ(SwitchNodeNamed(second, "MX.ip").inportRule, rule);
    EXPECT_EQ(Device("MX.ip")->inportRule, rule);

    auto plain = DeviceRecord<MATRIX_RESOURCE>("MX.plain", RT_MATRIX, "GenMatrix");
    EXPECT_FALSE(SwitchNodeNamed(Import(&BuildMatrixNode, plain), "MX.plain").inportRule);
    // A matrix without IP-video support leaves no registry entry.
    EXPECT_EQ(finder.ruleRegistry.count("MX.plain"), 0u);
}

TEST_F(DeviceNodeBuildersTest, DecodersSwitchOnFirstUseAndTheTwoRuledModelsReportTheirRule)
{
    auto kb04 = DeviceRecord<NDECOLLATOR_RESOURCE>("DEC.kb", RT_NDECOLLATOR, "VELMORA kb04");
    auto uqx = DeviceRecord<NDECOLLATOR_RESOURCE>("DEC.uqx", RT_NDECOLLATOR, "Velmora UQX-07");
    // The N-Screen extra feeds the screen count of the UQX-07 rule, as the screens helper below
    // traces.
    uqx->extra["N-Screen"] = "3 screens";
    auto plain = DeviceRecord<NDECOLLATOR_RESOURCE>("DEC.plain", RT_NDECOLLATOR, "Velmora KB05");
    plain->inport = {Input(1, {ST_IPVIDEO})};
    plain->outport = {Output(1, {6})};

    for (const auto& record : {kb04, uqx, plain}) {
        const SPathNodeList nodes = Import(&BuildDecoderNode, record);
        const SPathSwitchDevice& node = SwitchNodeNamed(nodes, record->oid);
        EXPECT_EQ(node.type, RT_NDECOLLATOR);
        EXPECT_TRUE(Runs(node.onConnect, DeviceSwitchFn(&RecordFirstSwitch)));
        EXPECT_TRUE(Runs(node.onDisconnect, DeviceSwitchFn(&RecordDecoderSwitch)));
        // Every record but plain has a ruled model, so only those carry rule callbacks and an
        // inport rule.
        const bool ruled = record != plain;
        EXPECT_EQ(Runs(node.onConnected, RuleFn(&RecordRuleAccepted)), ruled) << record->oid;
        EXPECT_EQ(Runs(node.onDisconnected, RuleFn(&RecordRuleReleased)), ruled) << record->oid;
        EXPECT_EQ(node.inportRule != nullptr, ruled) << record->oid;
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<CKB04InportRule>(finder.ruleRegistry.at("DEC.kb")));
    EXPECT_EQ(InputsOf("DEC.plain"), std::vector<int>{1});
    EXPECT_EQ(OutputsOf("DEC.plain"), std::vector<int>{1});

    // Rebuilds the UQX-07 decoder with the given N-Screen value, or with the entry erased for
    // null, then reads screenCount from the rule now in the registry.
    const auto screens = [&](const char* value) {
        if (value)
            uqx->extra["N-Screen"] = value;
        else
            uqx->extra.erase("N-Screen");
        SPathNodeList nodes;
        BuildDecoderNode(uqx, nodes);
        return std::dynamic_pointer_cast<CUQX07InportRule>(finder.ruleRegistry.at("DEC.uqx"))->screenCount;
    };
    // Traced values: "3 screens" gives 3, a missing entry 1, "none" 0, and "-2" stays -2.
    EXPECT_EQ(screens("3 screens"), 3);
    EXPECT_EQ(screens(nullptr), 1);
    EXPECT_EQ(screens("none"), 0);
    EXPECT_EQ(screens("-2"), -2);
}

TEST_F(DeviceNodeBuildersTest, DistributorsDvsUnitsLabelBoxesAndSignalsTakeTheirRecordsChannels)
{
    auto distributor = DeviceRecord<DISTRIBUTOR_RESOURCE>("DS.1", RT_DISTRIBUTOR, "Split");
    distributor->inport = {Input(1, {7}, {{"SIG.1", RT_SIGNAL, -1}})};
    distributor->outport = {Output(1, {7}), Output(2, {7})};
    const SPathNodeList split = Import(&BuildDistributorNode, distributor);
    // The distributor node must be an SPathDistributor whose output mode reports 2 for output 1
    // and which has no input filter.
    const auto& splitter = dynamic_cast<const SPathDistributor&>(SwitchNodeNamed(split, "DS.1"));
    ASSERT_TRUE(splitter.outputMode);
    EXPECT_EQ(splitter.outputMode("DS.1", 1), 2);
    EXPECT_FALSE(splitter.inputFilter);
    EXPECT_EQ(OutputsOf("DS.1"), (std::vector<int>{1, 2}));
    // Output 1 is fed from the signal linked to input 1.
    EXPECT_EQ(Sources("DS.1", 1), (std::vector<std::pair<std::string, int>>{{"SIG.1", -1}}));

    auto emptyDvs = DeviceRecord<DVS_RESOURCE>("DVS.0", RT_DVS, "Dvs");
    emptyDvs->outport = {Output(1, {ST_IPVIDEO})};
    EXPECT_TRUE(Import(&BuildDvsNode, emptyDvs).empty()) << "a DVS without inputs has no node";
    auto dvs = DeviceRecord<DVS_RESOURCE>("DVS.1", RT_DVS, "Dvs");
    dvs->inport = {Input(3, {7})};
    dvs->outport = {Output(1, {ST_IPVIDEO})};
    EXPECT_EQ(SwitchNodeNamed(Import(&BuildDvsNode, dvs), "DVS.1").type, RT_DVS);
    EXPECT_EQ(InputsOf("DVS.1"), std::vector<int>{3});

    // A label box of model BEX-RQM520x splits EP input 1 and EP output 1 into 1 to 8; output 2,
    // with support 7, keeps its number and follows the eight.
    auto box = DeviceRecord<MARK_BOX_RESOURCE>("BOX.ep", RT_LABEL_BOX, "BEX-RQM520x");
    box->inport = {Input(1, {ST_EP})};
    box->outport = {Output(1, {ST_EP}), Output(2, {7})};
    const SPathNodeList boxNodes = Import(&BuildLabelBoxNode, box);
    EXPECT_EQ(Numbers(*SwitchNodeNamed(boxNodes, "BOX.ep").inputs), Range(1, 8));
    std::vector<int> boxOutputs = Range(1, 8);
    boxOutputs.push_back(2);
    EXPECT_EQ(Numbers(*SwitchNodeNamed(boxNodes, "BOX.ep").outputs), boxOutputs);
    // The same record, renamed and given a model that does not split, keeps its single input 1.
    box->model = "Label";
    box->oid = "BOX.plain";
    const SPathNodeList plainBox = Import(&BuildLabelBoxNode, box);
    EXPECT_EQ(SwitchNodeNamed(plainBox, "BOX.plain").type, RT_LABEL_BOX);
    EXPECT_EQ(Numbers(*SwitchNodeNamed(plainBox, "BOX.plain").inputs), std::vector<int>{1});

    // A signal record has no channel lists; its node copies the oid, the model and the output
    // type.
    auto signal = std::make_shared<SIGNAL_RESOURCE>();
    signal->oid = "SIG.1";
    signal->type = RT_SIGNAL;
    signal->model = "Cam";
    signal->output = ST_IPVIDEO;
    SPathNodeList signals;
    BuildSignalNode(signal, signals);
    ASSERT_EQ(signals.size(), 1u);
    const auto* node = dynamic_cast<const SPathSignal*>(signals.front().get());
    ASSERT_TRUE(node);
    EXPECT_EQ(node->oid, "SIG.1");
    EXPECT_EQ(node->model, "Cam");
    EXPECT_EQ(node->signalType, ST_IPVIDEO);
}

TEST_F(DeviceNodeBuildersTest, ABuilderGivenAResourceOfAnotherClassAppendsNothing)
{
    // A plain base record, a processor record of the base class and a null pointer: for each of
    // them, every builder must append nothing.
    const ZOLT_RESOURCE_PTR resources[] = {
        std::make_shared<ZOLT_RESOURCE>("X.1", RT_MATRIX, "x"),
        DeviceRecord<BASE_PROCESSOR_RESOURCE>("X.2", RT_PROCESSOR, "Velmora Bex7"),
        nullptr,
    };
    const SPathBuilder builders[] = {&BuildSignalNode,       &BuildMatrixNode,   &BuildManagedDeviceNode,
                                     &BuildDvsNode,          &BuildDecoderNode,  &BuildDistributorNode,
                                     &BuildPreviewNode,      &BuildLabelBoxNode, &BuildCubeNodes,
                                     &BuildProcessorNodes};
    for (const ZOLT_RESOURCE_PTR& resource : resources) {
        for (SPathBuilder builder : builders) {
            SPathNodeList nodes;
            builder(resource, nodes);
            EXPECT_TRUE(nodes.empty());
        }
    }
    auto matrix = DeviceRecord<MATRIX_RESOURCE>("MX.1", RT_MATRIX, "GenMatrix");
    for (SPathBuilder builder : {&BuildDvsNode, &BuildDistributorNode, &BuildLabelBoxNode, &BuildDecoderNode}) {
        SPathNodeList nodes;
        builder(matrix, nodes);
        EXPECT_TRUE(nodes.empty()) << "a matrix record is none of the matrix family's other classes";
    }
}

} // namespace
