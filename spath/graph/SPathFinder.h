#pragma once

#include "core/DebugLog.h"
#include "platform/ResultStatus.h"
#include "platform/Singleton.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

class CInportRule;

// Answer of CheckDeviceRule when the device's rule refuses, or when there is no rule to ask.
inline constexpr uint32_t SPATH_RULE_REFUSED = 0x3007;

// The process-wide face of the signal-path finder. The wall takes its lock around a whole window operation
// (std::lock_guard works on it); the lock is not recursive, and the finder's own entry points do not take it.
class CSPathFinder : public CSingleton<CSPathFinder> {
public:
    void lock() { mutex_.lock(); }
    void unlock() { mutex_.unlock(); }

    RESULT_STATUS Init();
    RESULT_STATUS Uninit();
    // Installs the device rules of the option IPVIDEO_BOX in the route visitor, replacing rules of the same
    // models; with no such option there are none.
    void LoadDeviceRules();

    // 0x10001:0 when the device's input rule accepts the source model, 0x10001:0x3007 otherwise.
    RESULT_STATUS CheckDeviceRule(const std::string& deviceId, const std::string& model) const;

    bool initialised = false;
    // The input rule of each device by identifier; a device keeps its rule object for the life of the process.
    std::map<std::string, std::shared_ptr<CInportRule>> ruleRegistry;
    // Held for modules that log; the route visitor sets it at its start.
    std::unique_ptr<CDebugLog> debugLog;

private:
    std::mutex mutex_;
};
