#pragma once

#include "spath/rules/DisableIpVideoRule.h"
#include "spath/rules/IpVideoRules.h"

#include <memory>
#include <string>

class CSPathFinder;

// The node builders' way to a device's input rule: the rule registered for the device identifier, made on
// the first call, and configured under the configuration name at every call. A device whose registered rule
// is of another class gets an empty pointer (and so no input rule); its old rule stays registered.
void AcquireIPVideoPreviewRule(const std::string& name, CSPathFinder& finder,
                               std::shared_ptr<CIPVideoPreviewRule>& rule, const std::string& deviceId);
void AcquireMWSChannelRule(const std::string& name, CSPathFinder& finder, std::shared_ptr<CMWSChannelRule>& rule,
                           const std::string& deviceId);
void AcquireKB04InportRule(const std::string& name, CSPathFinder& finder, std::shared_ptr<CKB04InportRule>& rule,
                           const std::string& deviceId);
void AcquireUQX07InportRule(const std::string& name, CSPathFinder& finder, std::shared_ptr<CUQX07InportRule>& rule,
                            const std::string& deviceId);
void AcquireIPChannelRule(const std::string& name, CSPathFinder& finder, std::shared_ptr<CIPChannelRule>& rule,
                          const std::string& deviceId);
void AcquireDisableIpVideoRule(const std::string& name, CSPathFinder& finder,
                               std::shared_ptr<CDisableIpVideoRule>& rule, const std::string& deviceId);
void AcquireIPAChannelRule(const std::string& name, CSPathFinder& finder, std::shared_ptr<CIPAChannelRule>& rule,
                           const std::string& deviceId);
void AcquireMR4500ChannelRule(const std::string& name, CSPathFinder& finder,
                              std::shared_ptr<CMR4500ChannelRule>& rule, const std::string& deviceId);
void AcquireTarnIpVideoRule(const std::string& name, CSPathFinder& finder, std::shared_ptr<CTarnIpVideoRule>& rule,
                            const std::string& deviceId);
