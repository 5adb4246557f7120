/*
 * Supporting code for the manager tests: it records what observers and the broadcaster receive and
 * builds the records the manager checks. RunningBroadcaster binds a recording sink to the
 * process-wide broadcaster for its lifetime. Codes must run before ResourceMessages so the sink
 * has everything posted. ResourceMgrTest::SetUp starts the manager on the provider fixture's
 * database and clears the log, so each test sees only its own entries.
 */
#include "ResourceMgrFixture.h"

#include "model/vocabulary/ResourceTypes.h"

#include <algorithm>

namespace {

// Posted only by Codes as a marker and stripped from what it returns, so tests never see this code
// among the real messages.
constexpr uint32_t MARKER = MESSAGE_AUTOPLAN_EXECUTE;

} // namespace

std::vector<std::vector<std::string>> RecordingObserver::Oids() const
{
    std::vector<std::vector<std::string>> oids;
    for (const ZOLT_RESOURCE_LIST& call : calls) {
        // A call with no resources still gets an empty entry, so {{}} means one call with nothing
        // in it.
        oids.emplace_back();
        for (const ZOLT_RESOURCE_PTR& resource : call)
            oids.back().push_back(resource->oid);
    }
    return oids;
}

std::unique_ptr<IRESOURCEDELEGATE> Delegate(RecordingObserver& observer)
{
    // The delegate keeps the observer's address, so the observer must outlive the manager's last
    // call to it.
    return std::make_unique<RESOURCEDELEGATE<RecordingObserver>>(&observer, &RecordingObserver::OnChanged);
}

RunningBroadcaster::RunningBroadcaster()
{
    // The sink is set before Start and cleared only after Stop, so the broadcaster always has a
    // sink while it runs.
    CZOLTMsgBroadcaster::GetInstance().SetSink(sink);
    CZOLTMsgBroadcaster::GetInstance().Start();
}

RunningBroadcaster::~RunningBroadcaster()
{
    CZOLTMsgBroadcaster::GetInstance().Stop();
    CZOLTMsgBroadcaster::GetInstance().SetSink(nullptr);
}

std::vector<uint32_t> RunningBroadcaster::Codes()
{
    // Counting markers instead of waiting for any one marker lets repeated calls each wait for
    // their own, because earlier markers stay in the sink's list.
    VMSG_PTR marker = std::make_unique<VMSG>(MARKER);
    CZOLTMsgBroadcaster::GetInstance().PostMessage(marker);
    ++markers_;
    std::vector<uint32_t> codes;
    for (;;) {
        codes = sink->Codes();
        if (static_cast<size_t>(std::count(codes.begin(), codes.end(), MARKER)) == markers_)
            break;
        // Waits for one more message than seen so far. A failed wait returns an empty list, which
        // fails any test that expects codes.
        if (!sink->WaitFor(codes.size() + 1))
            return {};
    }
    std::erase(codes, MARKER);
    return codes;
}

std::vector<std::unique_ptr<MSG_RESOURCE>> RunningBroadcaster::ResourceMessages()
{
    std::vector<std::unique_ptr<MSG_RESOURCE>> messages;
    for (VMSG_PTR& message : sink->TakeAccepted())
        messages.emplace_back(dynamic_cast<MSG_RESOURCE*>(message.release()));
    return messages;
}

std::shared_ptr<SIGNAL_RESOURCE> CommandSignal(const std::string& oid, int output, const std::string& command)
{
    auto signal = NewSignal(oid, oid);
    signal->output = output;
    // An empty command leaves the key out entirely, which is what the RESMGR_NO_COMMAND cases see.
    if (!command.empty())
        signal->extra["command"] = command;
    return signal;
}

std::shared_ptr<CUBE_RESOURCE> NewCube(const std::string& oid, const std::string& name)
{
    return Record<CUBE_RESOURCE>(oid, RT_UNIT, name);
}

std::shared_ptr<V3RD_RESOURCE_SERVER> ExternalServer(const std::string& oid, const std::string& hostIp)
{
    auto server = Record<V3RD_RESOURCE_SERVER>(oid, RT_THIRDRESOURCESERVER, oid);
    server->model = "NVR";
    // Likewise, an empty address leaves HostIp unset.
    if (!hostIp.empty())
        server->extra["HostIp"] = hostIp;
    return server;
}

void ResourceMgrTest::SetUp()
{
    ResDbProviderTest::SetUp();
    manager.Start();
    // A failed assertion ends SetUp, so the test body does not run without a main provider.
    ASSERT_TRUE(manager.HasMainProvider());
    log.Clear();
}

std::vector<RESULT_STATUS> ResourceMgrTest::Statuses() const
{
    std::vector<RESULT_STATUS> statuses;
    for (const RESOURCE_OPRESULT& result : results)
        statuses.push_back(result.status);
    return statuses;
}
