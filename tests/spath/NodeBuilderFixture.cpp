/*
 * Supports builder tests: Import runs a builder on a record, adds its nodes to the shared visitor
 * and returns the list for inspection. InputsOf and OutputsOf then read the port numbers of the
 * device the graph made. The free functions inspect a node list: channel numbers in node order,
 * node names, and the switch node of a given name.
 */
#include "spath/NodeBuilderFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

void NodeBuilderTest::TearDown()
{
    // The finder is a process-wide singleton, so its rule registry is emptied before the base
    // tear-down to keep rules from reaching the next test.
    finder.ruleRegistry.clear();
    RouteGraphTest::TearDown();
}

SPathNodeList NodeBuilderTest::Import(SPathBuilder builder, const ZOLT_RESOURCE_PTR& record)
{
    SPathNodeList nodes;
    builder(record, nodes);
    visitor.AddNodes(nodes);
    return nodes;
}

namespace {

template <class Map>
std::vector<int> KeysOf(const Map& channels)
{
    std::vector<int> numbers;
    // Keys are gathered in the container's iteration order.
    for (const auto& [number, link] : channels)
        numbers.push_back(number);
    return numbers;
}

} // namespace

std::vector<int> NodeBuilderTest::InputsOf(const std::string& device) const
{
    const auto found = Device(device);
    // An unknown device yields an empty vector rather than a failure.
    return found ? KeysOf(found->inports) : std::vector<int>{};
}

std::vector<int> NodeBuilderTest::OutputsOf(const std::string& device) const
{
    const auto found = Device(device);
    return found ? KeysOf(found->outports) : std::vector<int>{};
}

namespace {

template <class Channel>
std::vector<int> NumbersOf(const std::vector<Channel>& channels)
{
    std::vector<int> numbers;
    for (const Channel& channel : channels)
        numbers.push_back(channel.logicno);
    return numbers;
}

} // namespace

std::vector<int> Numbers(const std::vector<SPATH_INPUT_DYNAMIC>& channels)
{
    return NumbersOf(channels);
}

std::vector<int> Numbers(const std::vector<SPATH_OUTPUT_STATIC>& channels)
{
    return NumbersOf(channels);
}

std::vector<std::string> NodeNames(const SPathNodeList& nodes)
{
    std::vector<std::string> names;
    for (const auto& node : nodes)
        names.push_back(node->oid);
    return names;
}

const SPathSwitchDevice& SwitchNodeNamed(const SPathNodeList& nodes, const std::string& name)
{
    const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const auto& node) { return node->oid == name; });
    // A node that exists but is not a switch device also gives null through dynamic_cast and takes
    // the failure path.
    const auto* device = found == nodes.end() ? nullptr : dynamic_cast<const SPathSwitchDevice*>(found->get());
    if (!device) {
        ADD_FAILURE() << "no switch node " << name;
        // The fallback is a function-local static, so the returned reference stays valid after
        // return; it has empty names and type 0.
        static const MySPathDevice<SPathSwitchDevice> none("", "", 0);
        return none;
    }
    return *device;
}
