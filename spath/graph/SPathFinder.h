#pragma once

#include "core/diagnostics/DebugLog.h"
#include "model/records/ResourceRecords.h"
#include "platform/ResultStatus.h"
#include "platform/Singleton.h"

#include <atomic>
#include <cstdint>
#include <list>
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
    void lock()
    {
        mutex_.lock();
        ++lockCount_;
    }
    void unlock() { mutex_.unlock(); }
    // How often the lock has been taken since the process started.
    uint64_t LockCount() const { return lockCount_; }

    // Starts the route graph, loads the device rules and registers the observers of every resource type that
    // has a builder, signals excepted; 0x80001:0. A failed graph start is passed on and nothing else happens.
    // Once initialised, a further call changes nothing and answers 0x10001:0.
    RESULT_STATUS Init();
    // Empties the route graph and drops the debug log; the rules stay, and so does `initialised`.
    RESULT_STATUS Uninit();
    // The observers of the resource store, called on the thread that changed the resources. Nodes are built
    // outside the lock; the graph changes under it, and not at all when no node was built.
    void OnResourcesAdded(const std::list<ZOLT_RESOURCE_PTR>& resources);
    void OnResourcesModified(const std::list<ZOLT_RESOURCE_PTR>& resources);
    void OnResourcesDeleted(const std::list<ZOLT_RESOURCE_PTR>& resources);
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
    void RegisterObservers();

    std::mutex mutex_;
    std::atomic<uint64_t> lockCount_ = 0;
};
