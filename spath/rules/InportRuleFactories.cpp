/*
 * Gives each device identifier one shared input rule in the finder's registry. Each factory
 * forwards to AcquireRule for its class. AcquireRule makes the rule on the device's first call and
 * configures it again on every call, so settings read by Configure are refreshed each time the
 * device's node is built.
 */
#include "spath/rules/InportRuleFactories.h"

#include "spath/graph/SPathFinder.h"

namespace {

// The builders run on the thread that changes resources (the GUI thread), outside the finder's lock; the
// registry needs no lock of its own.
template <class Rule>
void AcquireRule(const std::string& name, CSPathFinder& finder, std::shared_ptr<Rule>& rule,
                 const std::string& deviceId)
{
    // try_emplace leaves an existing entry untouched, so a later call for the same device reuses
    // the same rule object and its counts.
    const auto [entry, added] = finder.ruleRegistry.try_emplace(deviceId);
    if (added)
        entry->second = std::make_shared<Rule>();
    // When the registered rule is of another class, the cast gives an empty pointer: the caller
    // gets no rule, and the old rule stays registered.
    rule = std::dynamic_pointer_cast<Rule>(entry->second);
    if (rule)
        rule->Configure(name);
}

} // namespace

void AcquireIPVideoPreviewRule(const std::string& name, CSPathFinder& finder,
                               std::shared_ptr<CIPVideoPreviewRule>& rule, const std::string& deviceId)
{
    AcquireRule(name, finder, rule, deviceId);
}

void AcquireMWSChannelRule(const std::string& name, CSPathFinder& finder, std::shared_ptr<CMWSChannelRule>& rule,
                           const std::string& deviceId)
{
    AcquireRule(name, finder, rule, deviceId);
}

void AcquireKB04InportRule(const std::string& name, CSPathFinder& finder, std::shared_ptr<CKB04InportRule>& rule,
                           const std::string& deviceId)
{
    AcquireRule(name, finder, rule, deviceId);
}

void AcquireUQX07InportRule(const std::string& name, CSPathFinder& finder, std::shared_ptr<CUQX07InportRule>& rule,
                            const std::string& deviceId)
{
    AcquireRule(name, finder, rule, deviceId);
}

void AcquireIPChannelRule(const std::string& name, CSPathFinder& finder, std::shared_ptr<CIPChannelRule>& rule,
                          const std::string& deviceId)
{
    AcquireRule(name, finder, rule, deviceId);
}

void AcquireDisableIpVideoRule(const std::string& name, CSPathFinder& finder,
                               std::shared_ptr<CDisableIpVideoRule>& rule, const std::string& deviceId)
{
    AcquireRule(name, finder, rule, deviceId);
}

void AcquireIPAChannelRule(const std::string& name, CSPathFinder& finder, std::shared_ptr<CIPAChannelRule>& rule,
                           const std::string& deviceId)
{
    AcquireRule(name, finder, rule, deviceId);
}

void AcquireMR4500ChannelRule(const std::string& name, CSPathFinder& finder,
                              std::shared_ptr<CMR4500ChannelRule>& rule, const std::string& deviceId)
{
    AcquireRule(name, finder, rule, deviceId);
}

void AcquireTarnIpVideoRule(const std::string& name, CSPathFinder& finder, std::shared_ptr<CTarnIpVideoRule>& rule,
                            const std::string& deviceId)
{
    AcquireRule(name, finder, rule, deviceId);
}
