/*
 * Checks how the manager routes work between its main provider on Resource.db and an added
 * provider, and what Init does. ExtProvider builds a provider named Ext from captureless functions
 * that write to one static calls list, cleared by each Create, so tests can read which calls
 * reached it and in what order. Tests add it, drive the manager's add, modify, delete, lookup and
 * list calls, then compare calls with rows in the main database. The last test runs without the
 * fixture and shows Init failing when Resource.db cannot be opened as a database.
 */
#include "ResourceMgrFixture.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/rows/ResDbStatus.h"
#include "support/CapturedDebugOutput.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A provider of another store, named "Ext": its groups hold signals, and it records the calls it gets.
struct ExtProvider {
    // Static because the functions capture nothing; each Create clears it.
    static inline std::vector<std::string> calls;

    static std::shared_ptr<CResDB> Create()
    {
        calls.clear();
        RESDB_FUNCTIONS functions;
        functions.Name = [](const RESDB_FUNCTIONS*) { return "Ext"; };
        functions.Release = [] {
            calls.emplace_back("release");
            return ResDbStatus(RESDB_OK);
        };
        functions.GetGroupMemberType = [](CppSQLite3DB*, const std::string&) { return RT_SIGNAL; };
        functions.Add = [](CppSQLite3DB*, const std::string&, const std::string&, const ZOLT_RESOURCE_PTR& resource,
                            RESULT_STATUS& status) { Record("add", resource, status); };
        functions.Modify = [](CppSQLite3DB*, const ZOLT_RESOURCE_PTR& resource, RESULT_STATUS& status, std::string&) {
            Record("modify", resource, status);
        };
        functions.Delete = [](CppSQLite3DB*, const std::string&, const ZOLT_RESOURCE_PTR& resource,
                               RESULT_STATUS& status, std::string&, ZOLT_RESOURCE_LIST&) { Record("delete", resource, status); };
        // Answers with one record named "from Ext" for the first request's oid, then empties
        // requests so none remain for other providers.
        functions.FindByOids = [](CppSQLite3DB*, int type, bool, ZOLT_RESOURCE_LIST& requests, ZOLT_RESOURCE_LIST& out) {
            out.push_back(std::make_shared<ZOLT_RESOURCE>(requests.front()->oid, type, "from Ext"));
            requests.clear();
            return ResDbStatus(RESDB_OK);
        };
        functions.ListAll = [](CppSQLite3DB*, const std::string&, int type, bool, ZOLT_RESOURCE_LIST& out) {
            out.push_back(std::make_shared<ZOLT_RESOURCE>("Ext.1", type, "Ext signal"));
            return ResDbStatus(RESDB_OK);
        };
        functions.ListGroupChildren = [](CppSQLite3DB*, const std::string&, const std::string&, bool, int& memberType,
                                          ZOLT_RESOURCE_LIST& members, ZOLT_RESOURCE_LIST& subgroups) {
            memberType = RT_SIGNAL;
            members.push_back(std::make_shared<ZOLT_RESOURCE>("Ext.1", RT_SIGNAL, "Ext signal"));
            subgroups.push_back(std::make_shared<ZOLT_RESOURCE>("Ext.g", RT_GROUP, "Ext group"));
            return ResDbStatus(RESDB_OK);
        };
        functions.ExternalServerAdded = [](const ZOLT_RESOURCE_PTR& server) { calls.push_back("server added " + server->oid); };
        functions.ExternalServerModified = [](const ZOLT_RESOURCE_PTR& server, bool&) {
            calls.push_back("server modified " + server->oid);
        };
        functions.ExternalServerDeleted = [](const ZOLT_RESOURCE_PTR& server) {
            calls.push_back("server deleted " + server->oid);
        };
        return std::make_shared<CResDB>(functions);
    }

    static void Record(const std::string& what, const ZOLT_RESOURCE_PTR& resource, RESULT_STATUS& status)
    {
        calls.push_back(what + " " + resource->oid);
        // Every recorded operation reports success.
        status = ResDbStatus(RESDB_OK);
    }
};

using ResourceMgrProviders = ResourceMgrTest;

TEST_F(ResourceMgrProviders, ListsGoToTheProviderWhoseNameBeginsTheirKeyAndServersAlwaysToTheMainOne)
{
    manager.AddProvider(ExtProvider::Create());
    VMSG_LIST messages;

    // Both the group EXT.group and the oid ext.1 start with the provider's name in another case,
    // so this add goes to Ext. KOLM_SIGNAL.1 goes to the main provider.
    EXPECT_EQ(Add({NewSignal("ext.1", "Remote")}, "EXT.group"), ResMgrStatus(RESMGR_OK));
    EXPECT_EQ(Add({NewSignal("KOLM_SIGNAL.1", "Local")}), ResMgrStatus(RESMGR_OK));
    EXPECT_EQ(manager.ModifyResources(results, RT_SIGNAL, {NewSignal("Ext.1", "Remote 2")}, messages, true),
        ResMgrStatus(RESMGR_OK));
    // The server's oid starts with Ext but its model is NVR, and calls below shows no server call
    // reaching Ext.
    const ZOLT_RESOURCE_PTR server = ExternalServer("Ext.server", "");
    manager.ModifyResources(results, RT_THIRDRESOURCESERVER, {server}, messages, true);
    // Only one delete of Ext.1 is expected in calls across this call and the next.
    manager.DeleteResources(ADMIN, {server, NewSignal("Ext.1", "")}, results, messages);
    EXPECT_EQ(manager.DeleteResources(ADMIN, {NewSignal("Ext.1", "")}, results, messages), ResMgrStatus(RESMGR_OK));
    EXPECT_EQ(manager.GetResource(RT_SIGNAL, "EXT.7", true)->name, "from Ext");
    ZOLT_RESOURCE_LIST all;
    manager.ListAllResources(RT_SIGNAL, false, all);

    EXPECT_THAT(ExtProvider::calls, ElementsAre("add ext.1", "modify Ext.1", "delete Ext.1"));
    EXPECT_EQ(RawValues("SELECT NAME FROM KOLM_SIGNAL;"), std::vector<std::string>{"Local"});
    // Lists merge the main provider's records first, then Ext's.
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Local", "Ext signal"}));

    // Release is the last call Ext gets. After it there is no main provider and lookups return
    // null.
    manager.UnloadProviders();
    EXPECT_EQ(ExtProvider::calls.back(), "release");
    EXPECT_FALSE(manager.HasMainProvider());
    EXPECT_FALSE(manager.GetResource(RT_SIGNAL, "EXT.7", true));
}

TEST_F(ResourceMgrProviders, GroupChildrenOfAnotherProviderJoinOnlyWhenOfTheSameKind)
{
    AddSignal("KOLM_SIGNAL.1", "Gate");
    manager.AddProvider(ExtProvider::Create());
    struct CASE {
        const char* group;
        int memberType;
        std::vector<std::string> members;
    };
    // Ext's members join only when the member type is signals. Under the video wall root they are
    // dropped and the type stays RT_VWALL, while a group named for Ext gives only Ext's members.
    const CASE cases[] = {
        {SIGNAL_ROOT, RT_SIGNAL, {"Gate", "Ext signal"}},
        {"KOLM_VWALL.ROOT.ID", RT_VWALL, {}},
        {"Ext.only", RT_SIGNAL, {"Ext signal"}},
    };
    for (const CASE& each : cases) {
        int memberType = 0;
        ZOLT_RESOURCE_LIST members, subgroups;
        manager.ListGroupChildren(each.group, memberType, members, subgroups);
        EXPECT_EQ(memberType, each.memberType) << each.group;
        EXPECT_EQ(Names(members), each.members) << each.group;
    }
}

TEST_F(ResourceMgrProviders, ExternalServersAreHandedToTheProviderTheyName)
{
    manager.AddProvider(ExtProvider::Create());
    // Init runs before the server is added.
    ASSERT_EQ(manager.Init(), ResMgrStatus(RESMGR_OK));
    auto server = ExternalServer("KOLM_THIRDRESOURCESERVER.ext", "");
    // Here the model names the provider, and the three server hooks are called in add, modify,
    // delete order.
    server->model = "EXT";
    VMSG_LIST messages;

    ASSERT_EQ(Add({server}), ResMgrStatus(RESMGR_OK));
    ASSERT_EQ(manager.ModifyResources(results, RT_THIRDRESOURCESERVER, {server}, messages, true), ResMgrStatus(RESMGR_OK));
    ASSERT_EQ(manager.DeleteResources(ADMIN, {server}, results, messages), ResMgrStatus(RESMGR_OK));

    EXPECT_THAT(ExtProvider::calls,
        ElementsAre("server added KOLM_THIRDRESOURCESERVER.ext", "server modified KOLM_THIRDRESOURCESERVER.ext",
            "server deleted KOLM_THIRDRESOURCESERVER.ext"));
}

TEST_F(ResourceMgrProviders, TheInitStepHandsTheExistingResourcesToTheAddObserversWithoutPosting)
{
    AddSignal("KOLM_SIGNAL.1", "Camera");
    // Of these signals, only the VLINK ones are handed over at Init; the camera and the APP signal
    // are not.
    AddSignal("KOLM_SIGNAL.2", "Desk", SIGNAL_ROOT, "VLINK");
    AddSignal("KOLM_SIGNAL.3", "Browser", SIGNAL_ROOT, "VLINK");
    AddSignal("KOLM_SIGNAL.4", "Notes", SIGNAL_ROOT, "APP");
    Exec("INSERT INTO KOLM_VWALL (OID, NAME, GROUPID) VALUES ('KOLM_VWALL.A', 'Hall', 'KOLM_VWALL.ROOT.ID'), "
         "('KOLM_VWALL.B', 'Lobby', 'KOLM_VWALL.ROOT.ID');");
    RunningBroadcaster broadcaster;
    RecordingObserver signals, walls, cubes;
    manager.RegisterAddDelegate(RT_SIGNAL, Delegate(signals));
    manager.RegisterAddDelegate(RT_VWALL, Delegate(walls));
    manager.RegisterAddDelegate(RT_UNIT, Delegate(cubes));

    EXPECT_EQ(manager.Init(), ResMgrStatus(RESMGR_OK));

    // The two VLINK signals arrive in a single call, .3 before .2.
    EXPECT_EQ(signals.Oids(), (std::vector<std::vector<std::string>>{{"KOLM_SIGNAL.3", "KOLM_SIGNAL.2"}}));
    EXPECT_EQ(walls.Oids(), (std::vector<std::vector<std::string>>{{"KOLM_VWALL.A", "KOLM_VWALL.B"}}));
    // A type with nothing stored still gets one call, with an empty list.
    EXPECT_EQ(cubes.Oids(), (std::vector<std::vector<std::string>>{{}}));
    // Init posts nothing to the broadcaster.
    EXPECT_THAT(broadcaster.Codes(), IsEmpty());
}

TEST(ResourceMgrInit, WithoutAUsableResourceDbTheStepFailsWithNoProvider)
{
    // In turn, a directory and a text file stand where Resource.db should be.
    for (const bool directory : {true, false}) {
        SCOPED_TRACE(directory ? "a directory" : "not a database");
        TempDir folder;
        if (directory)
            std::filesystem::create_directory(folder.File("Resource.db"));
        else
            WriteFileBytes(folder.File("Resource.db"), "not a database, only text");
        // The manager looks for Resource.db in the current directory, so the temporary folder
        // becomes that directory for this pass.
        CurrentDirectory current(folder.Path());
        CZOLTResourceMgr manager;
        RecordingObserver observer;
        manager.RegisterAddDelegate(RT_SIGNAL, Delegate(observer));
        CapturedDebugOutput debug;

        // Both cases expect the same status value.
        EXPECT_EQ(manager.Init().Value(), 0x1000100001000u);
        EXPECT_FALSE(manager.HasMainProvider());
        EXPECT_THAT(observer.calls, IsEmpty());
        if (!directory) {
            // The failed Init leaves the text file unchanged.
            EXPECT_EQ(ReadFileBytes(folder.File("Resource.db")), "not a database, only text");
        }
    }
}

} // namespace
