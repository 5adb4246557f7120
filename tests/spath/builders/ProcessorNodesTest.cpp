/*
 * Checks the per-model choices of BuildProcessorNodes: which inport rule it registers under the
 * processor's oid, and which inputs a processor gets when its record has none. It also checks that
 * each build hands the processor to the driver. Finally it checks which node names
 * ProcessorNodeNames gives for each model family, and that RemoveProcessorNodes deletes those
 * nodes and unbinds the processor. kVlink and kApp are the typed VLINK and APP input numbers.
 */
#include "model/records/ProcessorRecords.h"
#include "spath/FakeProcessorDrivers.h"
#include "spath/NodeBuilderFixture.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/builders/ProcessorNodes.h"
#include "spath/graph/SignalTypes.h"
#include "spath/rules/DisableIpVideoRule.h"
#include "spath/rules/IpVideoRules.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

class ProcessorNodesTest : public NodeBuilderTest {
protected:
    CFakeProcessorDrivers drivers;
};

constexpr int kVlink = int(0xF0000001);
constexpr int kApp = int(0xF0000002);

template <class Rule>
bool IsA(const std::shared_ptr<CInportRule>& rule)
{
    // True only when the rule's dynamic type is exactly Rule. The cast alone would also accept a
    // subclass, and it fails on null before *rule is dereferenced.
    return std::dynamic_pointer_cast<Rule>(rule) && typeid(*rule) == typeid(Rule);
}

TEST_F(ProcessorNodesTest, TheFirstMatchingFamilyChoosesTheRuleAndTheExtraInputs)
{
    using RuleTest = bool (*)(const std::shared_ptr<CInportRule>&);
    struct Case {
        const char* model;
        RuleTest rule;
        // The processor's inputs when its record has none; empty: no processor node.
        std::vector<int> inputs;
    };
    // Family matching ignores case ("VELMORA AP-16", "velmora"). "Velmora Bex500" gets no rule
    // while "Velmora Bex5000" does, so a shorter model name is not read as a prefix of a longer
    // family.
    const Case cases[] = {
        {"Velmora Tovra 8", &IsA<CIPChannelRule>, {kVlink, kApp}},
        {"VELMORA AP-16", &IsA<CIPChannelRule>, {1, kVlink, kApp}},
        {"velmora", &IsA<CIPChannelRule>, {1, kVlink, kApp}},
        {"Velmora Bex7", &IsA<CIPChannelRule>, {kVlink, kApp}},
        {"Velmora Wesk", &IsA<CDisableIpVideoRule>, {1, kVlink}},
        {"Velmora Tarn", &IsA<CDisableIpVideoRule>, {1}},
        {"Velmora Bex5000", &IsA<CIPAChannelRule>, {}},
        {"Velmora Bex500", nullptr, {}},
        {"Velmora MR4500", &IsA<CMR4500ChannelRule>, {}},
        {"Velmora Nuv6200", &IsA<CMR4500ChannelRule>, {}},
        {"Velmora MYRCube", &IsA<CTarnIpVideoRule>, {1}},
        {"Velmora Nuv", &IsA<CIPAChannelRule>, {}},
    };
    for (const Case& c : cases) {
        // Clearing the registry makes each case see only the rule its own build registered.
        finder.ruleRegistry.clear();
        auto processor = DeviceRecord<PROCESSOR_RESOURCE>("PROC.1", RT_PROCESSOR, c.model);
        SPathNodeList nodes;
        BuildProcessorNodes(processor, nodes);
        ASSERT_FALSE(nodes.empty()) << c.model;
        // The processor node is expected to come last in the list.
        const auto& node = dynamic_cast<const SPathSwitchDevice&>(*nodes.back());
        EXPECT_EQ(node.oid, "PROC.1");
        EXPECT_EQ(node.type, RT_PROCESSOR);
        EXPECT_EQ(Numbers(*node.inputs), c.inputs) << c.model;
        if (c.rule) {
            EXPECT_TRUE(c.rule(finder.ruleRegistry["PROC.1"])) << c.model;
            EXPECT_EQ(node.inportRule, finder.ruleRegistry["PROC.1"]) << c.model;
        } else {
            EXPECT_FALSE(node.inportRule) << c.model;
            EXPECT_EQ(finder.ruleRegistry.count("PROC.1"), 0u) << c.model;
        }
    }
}

TEST_F(ProcessorNodesTest, EveryProcessorIsHandedToItsDriverEvenWithoutNodes)
{
    auto processor = DeviceRecord<PROCESSOR_RESOURCE>("PROC.x", RT_PROCESSOR, "Velmora Bex9");
    processor->ctrlstring = "ip=10.0.0.9";
    processor->unitwidth = 1920;
    processor->unitheight = 1080;
    processor->inport = {Input(1, {7})};
    EXPECT_TRUE(Import(&BuildProcessorNodes, processor).empty());
    // Even with no nodes built, the driver gets one "add" call with the model, the oid, and
    // ctrlstring followed by the parameters. Unset indexes, rows and columns give l = 0, t = 0 and
    // ww = wh = 0.
    EXPECT_EQ(drivers.calls,
              std::vector<std::string>{"add Velmora Bex9 PROC.x ip=10.0.0.9&l=0&t=0&mw=1920&mh=1080&ww=0&wh=0"});

    processor->model = "Velmora Tovra";
    Import(&BuildProcessorNodes, processor);
    Import(&BuildProcessorNodes, processor);
    EXPECT_EQ(drivers.calls.size(), 3u) << "each build binds the processor again";

    SPathNodeList nodes;
    // A bare BASE_PROCESSOR_RESOURCE is not built and makes no driver call.
    BuildProcessorNodes(std::make_shared<BASE_PROCESSOR_RESOURCE>(), nodes);
    EXPECT_EQ(drivers.calls.size(), 3u) << "a brief record is not built";
}

TEST_F(ProcessorNodesTest, DeletingAProcessorRemovesTheNamesOfItsFamilyAndUnbindsItOnce)
{
    const std::list<SIGNAL_BOARD> display = {{"10.0.0.6", {}, 2, 3}, {"10.0.0.5", {}, 1, 1}};
    struct Case {
        const char* model;
        std::vector<std::string> names;
    };
    // Names follow the order of the display entries. Bex5000 also gets a name per IP and
    // "Audio|P". Bex7, Bex500 and Nuv get only area names. MR4500 and Nuv6200 add an underscore
    // name after each area. Every other model has just "P".
    const Case cases[] = {
        {"Velmora Bex5000",
         {"10.0.0.6|P", "10.0.0.6:2-3|P", "10.0.0.5|P", "10.0.0.5:1-1|P", "P", "Audio|P"}},
        {"Velmora Bex7", {"10.0.0.6:2-3|P", "10.0.0.5:1-1|P", "P"}},
        {"Velmora Bex500", {"10.0.0.6:2-3|P", "10.0.0.5:1-1|P", "P"}},
        {"Velmora Nuv", {"10.0.0.6:2-3|P", "10.0.0.5:1-1|P", "P"}},
        {"Velmora MR4500", {"10.0.0.5:1-1|P", "10.0.0.5_1_2|P", "10.0.0.6:2-3|P", "10.0.0.6_3_4|P", "P"}},
        {"Velmora Nuv6200", {"10.0.0.5:1-1|P", "10.0.0.5_1_2|P", "10.0.0.6:2-3|P", "10.0.0.6_3_4|P", "P"}},
        {"Velmora Tovra", {"P"}},
        {"Velmora Wesk Bex7", {"P"}},
        {"Velmora MYRCube", {"P"}},
        {"Other", {"P"}},
    };
    for (const Case& c : cases) {
        auto processor = DeviceRecord<BASE_PROCESSOR_RESOURCE>("P", RT_PROCESSOR, c.model);
        processor->display = display;
        EXPECT_EQ(ProcessorNodeNames(*processor), c.names) << c.model;
    }

    auto processor = DeviceRecord<PROCESSOR_RESOURCE>("PROC.1", RT_PROCESSOR, "Velmora Bex5000");
    processor->display = {{"10.0.0.5", {}, 1, 1}};
    processor->inport = {Input(3, {ST_AUDIO}), Input(4, {ST_DP})};
    Import(&BuildProcessorNodes, processor);
    drivers.calls.clear();

    // This removes the family's nodes, but the distributor "0-4.DP|PROC.1" made for DP input 4 is
    // left in place.
    RemoveProcessorNodes(processor);

    for (const char* name : {"10.0.0.5|PROC.1", "10.0.0.5:1-1|PROC.1", "PROC.1", "Audio|PROC.1"})
        EXPECT_FALSE(Device(name)) << name;
    EXPECT_TRUE(Device("0-4.DP|PROC.1")) << "distributors stay";
    EXPECT_EQ(drivers.calls, std::vector<std::string>{"remove PROC.1"});

    // Neither a ZOLT record nor null leads to another driver call.
    RemoveProcessorNodes(std::make_shared<ZOLT_RESOURCE>("PROC.2", RT_PROCESSOR, "p"));
    RemoveProcessorNodes(nullptr);
    EXPECT_EQ(drivers.calls.size(), 1u);
}

} // namespace
