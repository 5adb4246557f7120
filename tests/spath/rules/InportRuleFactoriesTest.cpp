/*
 * Checks the factory functions that create inport rules and register them in the finder
 * singleton's ruleRegistry, keyed by device id. Each factory takes a name, the finder, an out
 * pointer and the device id. It fills the out pointer with the rule it finds or makes, and the
 * second test shows it configures the rule under the given name on every call. The registry is
 * cleared after each test because the finder outlives it.
 */
#include "core/ServerConfigScope.h"
#include "spath/graph/SPathFinder.h"
#include "spath/rules/InportRuleFactories.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class InportRuleFactoriesTest : public ::testing::Test {
protected:
    void TearDown() override { finder.ruleRegistry.clear(); }

    // Calls the factory and answers the rule as the registry holds it, checking that both agree.
    template <class Rule, class Factory>
    std::shared_ptr<CInportRule> Acquire(Factory factory, const std::string& name, const std::string& deviceId)
    {
        std::shared_ptr<Rule> rule;
        factory(name, finder, rule, deviceId);
        // The out pointer must equal the registry entry for deviceId cast to Rule; at() throws if
        // the factory registered nothing under that id.
        EXPECT_EQ(rule, std::dynamic_pointer_cast<Rule>(finder.ruleRegistry.at(deviceId)));
        return rule;
    }

    CSPathFinder& finder = CSPathFinder::GetInstance();
    ServerConfigScope config;
};

TEST_F(InportRuleFactoriesTest, EachFactoryRegistersItsClassUnderTheDevice)
{
    const std::function<std::shared_ptr<CInportRule>(const std::string&)> factories[] = {
        [&](const std::string& id) { return Acquire<CIPVideoPreviewRule>(AcquireIPVideoPreviewRule, "x", id); },
        [&](const std::string& id) { return Acquire<CMWSChannelRule>(AcquireMWSChannelRule, "x", id); },
        [&](const std::string& id) { return Acquire<CKB04InportRule>(AcquireKB04InportRule, "x", id); },
        [&](const std::string& id) { return Acquire<CUQX07InportRule>(AcquireUQX07InportRule, "x", id); },
        [&](const std::string& id) { return Acquire<CIPChannelRule>(AcquireIPChannelRule, "x", id); },
        [&](const std::string& id) { return Acquire<CDisableIpVideoRule>(AcquireDisableIpVideoRule, "x", id); },
        [&](const std::string& id) { return Acquire<CIPAChannelRule>(AcquireIPAChannelRule, "x", id); },
        [&](const std::string& id) { return Acquire<CMR4500ChannelRule>(AcquireMR4500ChannelRule, "x", id); },
        [&](const std::string& id) { return Acquire<CTarnIpVideoRule>(AcquireTarnIpVideoRule, "x", id); },
    };
    std::set<CInportRule*> made;
    for (size_t i = 0; i < std::size(factories); ++i) {
        // Each factory gets its own device id, so nine distinct rules and nine registry entries
        // are expected.
        const std::string id = "DEV." + std::to_string(i);
        const std::shared_ptr<CInportRule> rule = factories[i](id);
        ASSERT_TRUE(rule);
        EXPECT_EQ(factories[i](id), rule) << "a second call finds the same rule";
        made.insert(rule.get());
    }
    EXPECT_EQ(made.size(), std::size(factories));
    EXPECT_EQ(finder.ruleRegistry.size(), std::size(factories));
}

TEST_F(InportRuleFactoriesTest, EveryCallConfiguresAndAnotherClassGetsNoRule)
{
    // The first item turns the matrix off with "false", and the second turns it on with "TRUE" in
    // capitals.
    WriteFileBytes(config.File(), R"(<serverconfig><config>
        <item oid="Velmora MR4500" value="2" EnableIpVideoMatrix="false"/>
        <item oid="Velmora Nuv6200" value="6" EnableIpVideoMatrix="TRUE"/>
        </config></serverconfig>)");
    std::shared_ptr<CMR4500ChannelRule> first;
    AcquireMR4500ChannelRule("Velmora MR4500", finder, first, "PROC.1");
    ASSERT_TRUE(first);
    // Records a use on input 1 under channel 1 of source S, to see whether reconfiguring keeps it.
    first->videoInputs[1][{1, "S"}] = 1;
    EXPECT_FALSE(first->IsMatrixEnabled());

    std::shared_ptr<CMR4500ChannelRule> again;
    // Asks for the same device under the second name. The rule is reused and configured again,
    // taking the new flag but keeping its source limit of 2 from the first item rather than 6.
    AcquireMR4500ChannelRule("Velmora Nuv6200", finder, again, "PROC.1");
    EXPECT_EQ(again, first);
    EXPECT_TRUE(first->IsMatrixEnabled()) << "configured again under the new name";
    EXPECT_EQ(first->sourceLimit, 2) << "the source limit is read once";
    EXPECT_EQ(first->videoInputs.at(1).at({1, "S"}), 1) << "uses survive a reconfiguration";

    std::shared_ptr<CIPAChannelRule> other;
    // PROC.1 already holds an MR4500 rule, so asking for another class leaves the out pointer
    // empty and the registry entry unchanged.
    AcquireIPAChannelRule("IPA", finder, other, "PROC.1");
    EXPECT_FALSE(other);
    EXPECT_EQ(finder.ruleRegistry.at("PROC.1"), first) << "the device keeps its first rule";
}

} // namespace
