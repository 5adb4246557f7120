#pragma once

#include "spath/graph/SPathFinder.h"
#include "spath/rules/DisableIpVideoRule.h"
#include "spath/rules/IpVideoRules.h"

#include <memory>
#include <string>

// The node builders' way to a device's input rule: the rule registered for the device identifier, made on
// the first call, and configured under the configuration name at every call. A device whose registered rule
// is of another class gets an empty pointer (and so no input rule); its old rule stays registered. The
// builders run on the thread that changes resources (the GUI thread), outside the finder's lock; the
// registry needs no lock of its own.
template <class Rule>
void AcquireInportRule(const std::string& name, CSPathFinder& finder, std::shared_ptr<Rule>& rule,
                       const std::string& deviceId)
{
    const auto [entry, added] = finder.ruleRegistry.try_emplace(deviceId);
    if (added)
        entry->second = std::make_shared<Rule>();
    rule = std::dynamic_pointer_cast<Rule>(entry->second);
    if (rule)
        rule->Configure(name);
}

// One factory per rule class, called as AcquireXxx(configuration name, finder, out rule, device identifier).
inline constexpr auto* AcquireIPVideoPreviewRule = &AcquireInportRule<CIPVideoPreviewRule>;
inline constexpr auto* AcquireMWSChannelRule = &AcquireInportRule<CMWSChannelRule>;
inline constexpr auto* AcquireKB04InportRule = &AcquireInportRule<CKB04InportRule>;
inline constexpr auto* AcquireUQX07InportRule = &AcquireInportRule<CUQX07InportRule>;
inline constexpr auto* AcquireIPChannelRule = &AcquireInportRule<CIPChannelRule>;
inline constexpr auto* AcquireDisableIpVideoRule = &AcquireInportRule<CDisableIpVideoRule>;
inline constexpr auto* AcquireIPAChannelRule = &AcquireInportRule<CIPAChannelRule>;
inline constexpr auto* AcquireMR4500ChannelRule = &AcquireInportRule<CMR4500ChannelRule>;
inline constexpr auto* AcquireTarnIpVideoRule = &AcquireInportRule<CTarnIpVideoRule>;
