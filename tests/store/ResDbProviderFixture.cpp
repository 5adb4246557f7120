/*
 * Provides the provider fixtures. A fake bridge stores each sent document in a static list and
 * reports the link state from a static flag, and NewSignal makes signal records. SetUp opens the
 * database singleton from the test database's directory, and TearDown resets the bridge functions
 * and the busy timeout that tests may change.
 */
#include "ResDbProviderFixture.h"

#include "model/vocabulary/ResourceTypes.h"
#include "store/rows/ResDbStatus.h"

namespace {

uint64_t RecordSentData(const std::string& tag, const std::string& data)
{
    FakeRyxBridge::sent.push_back({tag, data});
    // Every send answers 0, whatever it carried.
    return 0;
}

bool FakeIsNormal()
{
    return FakeRyxBridge::normal;
}

} // namespace

std::shared_ptr<SIGNAL_RESOURCE> NewSignal(const std::string& oid, const std::string& name)
{
    auto signal = std::make_shared<SIGNAL_RESOURCE>();
    signal->oid = oid;
    signal->type = RT_SIGNAL;
    signal->name = name;
    signal->output = 1;
    return signal;
}

void FakeRyxBridge::Install()
{
    // Clearing the list and setting normal back to true stops documents and link state from
    // leaking in from an earlier test.
    sent.clear();
    normal = true;
    RYX_BRIDGE_FUNCTIONS bridge;
    bridge.sendData = &RecordSentData;
    bridge.isNormal = &FakeIsNormal;
    CZOLTDB::GetInstance().SetBridgeFunctions(bridge);
}

std::vector<pugi::xml_document> FakeRyxBridge::Documents()
{
    // There is one document per send, in order. The load result is not checked, so text that does
    // not parse leaves an empty document at its index.
    std::vector<pugi::xml_document> documents(sent.size());
    for (size_t i = 0; i < sent.size(); ++i)
        documents[i].load_string(sent[i].data.c_str());
    return documents;
}

std::vector<std::string> ChildNames(const pugi::xml_node& node)
{
    std::vector<std::string> names;
    for (const pugi::xml_node& child : node.children())
        names.emplace_back(child.name());
    return names;
}

void ResDbProviderTest::SetUp()
{
    ResourceDbTest::SetUp();
    // The working directory is switched to the folder holding the database file and kept in
    // currentDirectory_ until TearDown resets it.
    currentDirectory_ = std::make_unique<CurrentDirectory>(std::filesystem::path(Path()).parent_path());
    ASSERT_EQ(CZOLTDB::GetInstance().Open(), ResDbStatus(RESDB_OK));
    // The log is cleared after the open, so tests see only entries their own steps produce.
    log.Clear();
}

void ResDbProviderTest::TearDown()
{
    // The singleton outlives the test, so its bridge functions are emptied and its busy timeout
    // put back to the default.
    CZOLTDB::GetInstance().SetBridgeFunctions({});
    CZOLTDB::GetInstance().SetConnectionBusyTimeout(CPPSQLITE_DEFAULT_BUSY_TIMEOUT_MS);
    currentDirectory_.reset();
}
