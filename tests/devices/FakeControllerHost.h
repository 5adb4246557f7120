#pragma once

#include "devices/host/ControllerHost.h"
#include "model/records/DeviceRecords.h"
#include "store/manager/ResourceObserverRegistry.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// The program's exports as the controller tests want them: matrix scripts per model, the offline flag and a
// debug log that keeps what it is handed. The look-up finds only the names in `exported`.
class FakeControllerHost {
public:
    FakeControllerHost();
    ~FakeControllerHost();
    FakeControllerHost(const FakeControllerHost&) = delete;
    FakeControllerHost& operator=(const FakeControllerHost&) = delete;

    HOST_EXPORT_LOOKUP Lookup();
    // The look-up hooked up as the controllers' host.
    void HookUp();
    std::string Logged() const;

    std::set<std::string> exported{kGetDataFromResDBExport, kIsOffLineDebugExport, kCreateDebugLogExport};
    std::map<std::string, std::string> scripts;
    bool offline = false;
    bool logging = true;

    // The one that lives, which the exported functions read.
    static FakeControllerHost& Current();
    void Log(const std::string& text);

private:
    mutable std::mutex mutex_;
    std::string logged_;
};

// A resource manager that keeps the observers and the script hook for the test to call.
class FakeObserverRegistry : public IResourceObserverRegistry {
public:
    void RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    void RegisterModifyDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    void RegisterDeleteDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    void SetScriptUpdateHook(SCRIPT_UPDATE_HOOK hook) override { scriptHook = std::move(hook); }

    // Calls every observer of that kind ("add", "modify", "delete") and of the record's type.
    void Tell(const std::string& kind, const ZOLT_RESOURCE_PTR& record);
    // (kind, type) of each registration, in order.
    std::vector<std::pair<std::string, int>> registrations;

    SCRIPT_UPDATE_HOOK scriptHook;

private:
    void Keep(const std::string& kind, int type, std::unique_ptr<IRESOURCEDELEGATE> observer);

    std::map<std::pair<std::string, int>, std::vector<std::unique_ptr<IRESOURCEDELEGATE>>> observers_;
};

// A device record of the type (a processor record for processors, else a matrix record) with its model, address
// and parameters (ignored for processors).
ZOLT_RESOURCE_PTR DeviceRecord(int type, const std::string& oid, const std::string& model,
                               const std::string& address = "", const std::map<std::string, std::string>& extra = {});
