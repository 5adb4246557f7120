/*
 * Tests how BuildProcessorNodes turns a processor's display entries into area nodes and group
 * nodes. It checks how many windows each area shows by model, firmware and unit size, and which
 * channel rule the processor gets. Each entry holds an IP, a braced value and two numbers, and
 * areas are named "ip:a-b|oid" from those numbers. Windows counts the inputs of every node of the
 * area type, so group and area counts are checked together.
 */
#include "model/records/ProcessorRecords.h"
#include "spath/FakeProcessorDrivers.h"
#include "spath/NodeBuilderFixture.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/graph/SignalTypes.h"
#include "spath/graph/SwitchCallbacks.h"
#include "spath/rules/DisableIpVideoRule.h"
#include "spath/rules/IpVideoRules.h"

#include <gtest/gtest.h>

namespace {

using RuleFn = void (*)(const std::string&, int, int, SwitchPlan*);
using Links = std::list<SPATH_HEADWATER>;

class DisplayAreasTest : public NodeBuilderTest {
protected:
    // A PROC.1 processor record of the given model with the given display entries; other fields
    // keep their defaults until a test sets them.
    std::shared_ptr<PROCESSOR_RESOURCE> Processor(const std::string& model, std::list<SIGNAL_BOARD> display)
    {
        auto processor = DeviceRecord<PROCESSOR_RESOURCE>("PROC.1", RT_PROCESSOR, model);
        processor->display = std::move(display);
        return processor;
    }
    // The number of windows of each area node, by name.
    std::map<std::string, size_t> Windows(const SPathNodeList& nodes)
    {
        std::map<std::string, size_t> windows;
        for (const auto& node : nodes)
            if (node->type == RT_BHPROCDISPLAY)
                windows[node->oid] = SwitchNodeNamed(nodes, node->oid).inputs->size();
        return windows;
    }

    CFakeProcessorDrivers drivers;
};

// Codes base + 1 to base + count; adding in uint32_t keeps codes such as 0xF0010001 out of signed
// overflow before the cast to int.
std::vector<int> Codes(uint32_t base, int count)
{
    std::vector<int> codes;
    for (int k = 1; k <= count; ++k)
        codes.push_back(static_cast<int>(base + static_cast<uint32_t>(k)));
    return codes;
}

TEST_F(DisplayAreasTest, ABex5ShowsFourWindowsPerAreaOnlyOnFirmwareUpTo208WithLargeUnits)
{
    struct Case {
        const char* version;
        int width;
        int height;
        size_t windows;
    };
    // Version 2.0.8 with unit width 1920 gives 4 windows, as do 1.9.9 units of 1600x1200 and
    // 1024x1200, while 1599x1199 gives 8. Any later version gives 8, and so do the unparsable
    // "abc", "2.0", "-1.0.0" and the empty version. " 2. 0.8x" still reads as 2.0.8 and gives 4.
    const Case cases[] = {
        {"2.0.8", 1920, 1080, 4}, {"2.0.9", 1920, 1080, 8}, {"2.1.0", 1920, 1080, 8}, {"3.0.0", 1920, 1080, 8},
        {"1.9.9", 1600, 1200, 4}, {"1.9.9", 1599, 1199, 8}, {"1.9.9", 1024, 1200, 4}, {"abc", 1920, 1080, 8},
        {"2.0", 1920, 1080, 8},   {" 2. 0.8x", 1920, 1080, 4}, {"-1.0.0", 1920, 1080, 8}, {"", 1920, 1080, 8},
    };
    for (const Case& c : cases) {
        auto processor = Processor("Velmora Bex5000", {{"10.0.0.5", {}, 1, 1}});
        processor->commversion = c.version;
        processor->unitwidth = c.width;
        processor->unitheight = c.height;
        SPathNodeList nodes;
        BuildProcessorNodes(processor, nodes);
        // With one entry, the group node and the area node must both show the case's window count.
        EXPECT_EQ(Windows(nodes), (std::map<std::string, size_t>{{"10.0.0.5:1-1|PROC.1", c.windows},
                                                                  {"10.0.0.5|PROC.1", c.windows}}))
            << c.version << ' ' << c.width << 'x' << c.height;
    }
}

TEST_F(DisplayAreasTest, Bex5EntriesOfOneIpHangBelowTheIpsGroupWhichTheProcessorFeeds)
{
    // Two entries, 1-1 and 2-2, on the same IP 10.0.0.5.
    const SPathNodeList nodes = Import(
        &BuildProcessorNodes, Processor("Velmora Bex5000", {{"10.0.0.5", {}, 1, 1}, {"10.0.0.5", {}, 2, 2}}));

    EXPECT_EQ(NodeNames(nodes), (std::vector<std::string>{"10.0.0.5|PROC.1", "10.0.0.5:1-1|PROC.1",
                                                          "10.0.0.5:2-2|PROC.1", "PROC.1"}));
    // Both entries share one group node per IP, fed window by window from PROC.1 on codes
    // 0xF0010001 to 0xF0010008.
    const SPathSwitchDevice& group = SwitchNodeNamed(nodes, "10.0.0.5|PROC.1");
    EXPECT_EQ(group.type, RT_BHPROCDISPLAY);
    EXPECT_EQ(group.model, "Velmora Bex5000");
    EXPECT_EQ(Numbers(*group.inputs), Codes(0xF0010000, 8));
    for (int code : Codes(0xF0010000, 8))
        EXPECT_EQ(Sources("10.0.0.5|PROC.1", code), (std::vector<std::pair<std::string, int>>{{"PROC.1", code}}));
    EXPECT_EQ(OutputsOf("PROC.1"), Codes(0xF0010000, 8));
    // The group's outputs carry each entry's two numbers in bits 16 to 23 and 8 to 15: entry 1-1
    // gives 0xF0010101 onward and entry 2-2 gives 0xF0020201 onward.
    std::vector<int> groupOutputs = Codes(0xF0010100, 8);
    const std::vector<int> second = Codes(0xF0020200, 8);
    groupOutputs.insert(groupOutputs.end(), second.begin(), second.end());
    EXPECT_EQ(Numbers(*group.outputs), groupOutputs) << "a group feeds only its entry areas";
    for (const auto& [name, base] : {std::pair{"10.0.0.5:1-1|PROC.1", 0xF0010100u}, {"10.0.0.5:2-2|PROC.1", 0xF0020200u}}) {
        const SPathSwitchDevice& area = SwitchNodeNamed(nodes, name);
        EXPECT_EQ(Numbers(*area.inputs), Codes(base, 8)) << name;
        EXPECT_EQ(area.inputs->front().headwater, (Links{{"10.0.0.5|PROC.1", RT_BHPROCDISPLAY, int(base + 1)}}));
        EXPECT_EQ(area.inputs->front().support, std::set<int>{ST_DRGB});
        // Every area's outputs are 0xF0EE00F1 to 0xF0EE00F8, the same codes for each area.
        EXPECT_EQ(Numbers(*area.outputs), Codes(0xF0EE00F0, 8));
    }

    const auto processor = Device("PROC.1");
    ASSERT_TRUE(std::dynamic_pointer_cast<CIPAChannelRule>(processor->inportRule));
    EXPECT_EQ(processor->inportRule, finder.ruleRegistry.at("PROC.1"));
    EXPECT_EQ(*processor->onConnected.target<RuleFn>(), &RecordRuleAccepted);
    EXPECT_EQ(*processor->onDisconnected.target<RuleFn>(), &RecordRuleReleased);

    // Firmware 2.0.8 with unit width 1920 cuts the area to four windows, 0xF0EE00F1 to 0xF0EE00F4.
    auto older = Processor("Velmora Bex5000", {{"10.0.0.5", {}, 1, 1}});
    older->commversion = "2.0.8";
    older->unitwidth = 1920;
    EXPECT_EQ(Numbers(*SwitchNodeNamed(Import(&BuildProcessorNodes, older), "10.0.0.5:1-1|PROC.1").outputs),
              (std::vector<int>{int(0xF0EE00F1), int(0xF0EE00F2), int(0xF0EE00F3), int(0xF0EE00F4)}));
}

TEST_F(DisplayAreasTest, Bex7AreasShowFourWindowsWhileTheirIpUsesOnlyChannelsOneAndTwo)
{
    const std::list<SIGNAL_BOARD> pair = {{"10.0.0.5", {}, 1, 1}, {"10.0.0.5", {}, 1, 2}, {"10.0.0.6", {}, 1, 1}};
    SPathNodeList nodes;
    BuildProcessorNodes(Processor("Velmora Bex7", pair), nodes);
    EXPECT_EQ(Windows(nodes), (std::map<std::string, size_t>{
                                  {"10.0.0.5:1-1|PROC.1", 4}, {"10.0.0.5:1-2|PROC.1", 4}, {"10.0.0.6:1-1|PROC.1", 4}}));
    const SPathSwitchDevice& processor = SwitchNodeNamed(nodes, "PROC.1");
    // The processor takes only two inputs, 0xF0000001 and 0xF0000002, for three entries.
    EXPECT_EQ(Numbers(*processor.inputs), (std::vector<int>{int(0xF0000001), int(0xF0000002)}));
    EXPECT_TRUE(std::dynamic_pointer_cast<CIPChannelRule>(processor.inportRule));

    std::list<SIGNAL_BOARD> three = pair;
    three.push_back({"10.0.0.5", {}, 1, 3});
    nodes.clear();
    BuildProcessorNodes(Processor("Velmora Bex7", three), nodes);
    EXPECT_EQ(Windows(nodes),
              (std::map<std::string, size_t>{{"10.0.0.5:1-1|PROC.1", 2}, {"10.0.0.5:1-2|PROC.1", 2},
                                             {"10.0.0.5:1-3|PROC.1", 2}, {"10.0.0.6:1-1|PROC.1", 4}}));
}

TEST_F(DisplayAreasTest, EveryBex500AreaShowsAsManyWindowsAsItsFullestCellAllows)
{
    auto processor = Processor("Velmora Bex500", {{"10.0.0.5", {}, 1, 1}, {"10.0.0.5", {}, 1, 4},
                                                   {"10.0.0.5", {}, 1, 5}, {"10.0.0.6", {}, 1, 1}});
    processor->unitwidth = 1920;
    SPathNodeList nodes;
    BuildProcessorNodes(processor, nodes);
    for (const auto& [name, windows] : Windows(nodes))
        EXPECT_EQ(windows, 2u) << name;
    EXPECT_EQ(Windows(nodes).size(), 4u);
    EXPECT_FALSE(SwitchNodeNamed(nodes, "PROC.1").inportRule);

    processor->unitwidth = 1024;
    nodes.clear();
    BuildProcessorNodes(processor, nodes);
    EXPECT_EQ(Windows(nodes).at("10.0.0.6:1-1|PROC.1"), 4u) << "8 windows, two entries in the fullest cell";
}

TEST_F(DisplayAreasTest, Mr4500EntriesHangBelowTheGroupOfTheirChannelPair)
{
    const SPathNodeList nodes = Import(&BuildProcessorNodes, Processor("Velmora Nuv6200 B", {{"10.0.0.5", {}, 1, 1},
                                                                                           {"10.0.0.5", {}, 1, 3},
                                                                                           {"10.0.0.5", {}, 1, 2}}));
    EXPECT_EQ(NodeNames(nodes), (std::vector<std::string>{"10.0.0.5_1_2|PROC.1", "10.0.0.5:1-1|PROC.1",
                                                          "10.0.0.5:1-2|PROC.1", "10.0.0.5_3_4|PROC.1",
                                                          "10.0.0.5:1-3|PROC.1", "PROC.1"}));
    // Group 3_4 takes four windows from code 0xF0010301, and area 1-3 draws its first window from
    // it.
    EXPECT_EQ(InputsOf("10.0.0.5_3_4|PROC.1"), Codes(0xF0010300, 4));
    EXPECT_EQ(Sources("10.0.0.5:1-3|PROC.1", int(0xF0010301)),
              (std::vector<std::pair<std::string, int>>{{"10.0.0.5_3_4|PROC.1", int(0xF0010301)}}));
    EXPECT_TRUE(std::dynamic_pointer_cast<CMR4500ChannelRule>(Device("PROC.1")->inportRule));
}

TEST_F(DisplayAreasTest, NuvAndMyrCubeAreasHangBelowTheProcessor)
{
    SPathNodeList nodes;
    BuildProcessorNodes(Processor("Velmora Nuv", {{"10.0.0.5", {}, 3, 2}}), nodes);
    EXPECT_EQ(Windows(nodes), (std::map<std::string, size_t>{{"10.0.0.5:3-2|PROC.1", 4}}));
    EXPECT_TRUE(std::dynamic_pointer_cast<CIPAChannelRule>(SwitchNodeNamed(nodes, "PROC.1").inportRule));

    // The registry is cleared so the MYRCube build starts with no rule left from the Nuv build.
    finder.ruleRegistry.clear();
    nodes.clear();
    // The braced value {4, 3} names the port node 3-4 and puts 3 and 4 in bits 16 to 23 and 8 to
    // 15 of its inputs, 0xF0030401 onward.
    BuildProcessorNodes(Processor("Velmora MYRCube", {{"10.0.0.5", {4, 3}, 1, 1}}), nodes);
    EXPECT_EQ(NodeNames(nodes), (std::vector<std::string>{"3-4|PROC.1", "PROC.1"}));
    const SPathSwitchDevice& port = SwitchNodeNamed(nodes, "3-4|PROC.1");
    EXPECT_EQ(Numbers(*port.inputs), Codes(0xF0030400, 4));
    EXPECT_EQ(Numbers(*port.outputs), Codes(0xF0EE00F0, 4));
    const SPathSwitchDevice& processor = SwitchNodeNamed(nodes, "PROC.1");
    EXPECT_EQ(Numbers(*processor.inputs), std::vector<int>{1}) << "no inputs: one IP-video input, no VLINK";
    EXPECT_EQ(processor.inputs->front().support, std::set<int>{ST_IPVIDEO});
    EXPECT_TRUE(std::dynamic_pointer_cast<CTarnIpVideoRule>(processor.inportRule));
}

TEST_F(DisplayAreasTest, AMyrCubeWhoseRuleAcceptsVlinkGetsAVlinkInput)
{
    // The server config lists vlink under the model's device item, which the expectations below
    // read as accepting VLINK.
    WriteFileBytes(config.File(), R"(<serverconfig><config>
        <item oid="Velmora MYRCube V" value="1"><device><item value="vlink"/></device></item>
        </config></serverconfig>)");
    auto processor = Processor("Velmora MYRCube V", {});
    processor->inport = {Input(2, {7})};
    SPathNodeList nodes;
    BuildProcessorNodes(processor, nodes);
    // The record's own input 2 stays first, and the VLINK input 0xF0000001 is added after it.
    EXPECT_EQ(Numbers(*SwitchNodeNamed(nodes, "PROC.1").inputs), (std::vector<int>{2, int(0xF0000001)}));
    EXPECT_EQ(SwitchNodeNamed(nodes, "PROC.1").inputs->back().support, std::set<int>{ST_VLINK});
}

} // namespace
