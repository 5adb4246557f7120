#pragma once

#include "core/RecordingSink.h"
#include "model/records/CubeRecords.h"
#include "store/ResDbProviderFixture.h"
#include "store/manager/ResourceMessages.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "support/ResourceRecord.h"

#include <memory>
#include <string>
#include <vector>

// An observer that keeps every list it is handed, one entry per call.
struct RecordingObserver {
    void OnChanged(const ZOLT_RESOURCE_LIST& resources) { calls.push_back(resources); }
    // The identifiers of each call's resources.
    std::vector<std::vector<std::string>> Oids() const;

    std::vector<ZOLT_RESOURCE_LIST> calls;
};

// A delegate of the observer, for the manager to own.
std::unique_ptr<IRESOURCEDELEGATE> Delegate(RecordingObserver& observer);

// The process's broadcaster running with a recording sink while it lives.
class RunningBroadcaster {
public:
    RunningBroadcaster();
    ~RunningBroadcaster();
    RunningBroadcaster(const RunningBroadcaster&) = delete;
    RunningBroadcaster& operator=(const RunningBroadcaster&) = delete;

    // The codes of every message posted so far, in the order handed over: a marker posted now has arrived.
    std::vector<uint32_t> Codes();
    // The resource messages handed over so far (call Codes first).
    std::vector<std::unique_ptr<MSG_RESOURCE>> ResourceMessages();

    std::shared_ptr<CRecordingSink> sink = std::make_shared<CRecordingSink>();

private:
    size_t markers_ = 0;
};

// Records of the kinds the manager checks.
std::shared_ptr<SIGNAL_RESOURCE> CommandSignal(const std::string& oid, int output, const std::string& command);
std::shared_ptr<CUBE_RESOURCE> NewCube(const std::string& oid, const std::string& name);
std::shared_ptr<V3RD_RESOURCE_SERVER> ExternalServer(const std::string& oid, const std::string& hostIp);

// A manager started on a fresh Resource.db in the current directory.
class ResourceMgrTest : public ResDbProviderTest {
protected:
    void SetUp() override;

    RESULT_STATUS Add(const ZOLT_RESOURCE_LIST& resources, const std::string& group = SIGNAL_ROOT)
    {
        VMSG_LIST messages;
        return manager.AddResources(ADMIN, group, resources, results, messages);
    }
    // The statuses of the results collected so far.
    std::vector<RESULT_STATUS> Statuses() const;

    CZOLTResourceMgr manager;
    RESOURCE_OPRESULT_LIST results;
};
