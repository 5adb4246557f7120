/*
 * Exercises the manager's checks of command signals and external servers against the compatibility
 * list it loads from the server configuration file. Each test writes the configuration through
 * ServerConfigScope, reloads the list, then adds records through the fixture's Add, which keeps
 * per-resource results in results. Outcomes are read back as status codes, as rows counted with
 * raw SQL, and as what the add and delete observers and the running broadcaster received.
 */
#include "ResourceMgrFixture.h"
#include "core/ServerConfigScope.h"
#include "model/vocabulary/ResourceTypes.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Output values given to CommandSignal: the command check covers both, while the listed-program
// check covers only APP.
constexpr int VLINK = 17;
constexpr int APP = 18;

class ResourceMgrCompatibility : public ResourceMgrTest {
protected:
    // The list holds notepad.exe and one empty item. LoadCompatibilityList must follow the write,
    // because the manager reads the file only when asked.
    void ListNotepad()
    {
        WriteFileBytes(config.File(), "<?xml version=\"1.0\"?><serverconfig><config>"
                                      "<item oid=\"IncompatibleApplications\"><app><item value=\"notepad.exe\"/>"
                                      "<item/></app></item></config></serverconfig>");
        manager.LoadCompatibilityList();
    }

    ServerConfigScope config;
};

TEST_F(ResourceMgrCompatibility, AppAndVlinkSignalsNeedACommandAndAnAppMayNotNameAListedProgram)
{
    ListNotepad();
    struct CASE {
        int output;
        const char* command;
        uint32_t code; // 0: stored
    };
    // Taken together, the cases show the match ignores case and directory, strips quotes and
    // leading spaces, and drops arguments after a closing quote. It applies only to APP, since
    // VLINK with the same command is stored.
    const CASE cases[] = {
        {APP, "", RESMGR_NO_COMMAND},
        {VLINK, "", RESMGR_NO_COMMAND},
        {APP, "\"C:\\Apps\\NOTEPAD.EXE\" /x", RESMGR_INCOMPATIBLE_APP},
        {APP, "/opt/apps/Notepad.exe", RESMGR_INCOMPATIBLE_APP},
        {APP, " notepad.exe", RESMGR_INCOMPATIBLE_APP},
        {VLINK, "\"C:\\Apps\\NOTEPAD.EXE\" /x", 0},
        // Unquoted, the arguments stay part of the name looked up.
        {APP, "notepad.exe -x", 0},
        {APP, "C:\\Apps\\calc.exe", 0},
    };
    int number = 0;
    for (const CASE& each : cases) {
        // Each case gets its own oid, so the row count below sees only that case's record.
        const std::string oid = "KOLM_SIGNAL." + std::to_string(++number);
        Add({CommandSignal(oid, each.output, each.command)});
        EXPECT_EQ(results.back().status.code, each.code) << each.output << " " << each.command;
        // A rejected signal leaves no row and a stored one leaves exactly one.
        EXPECT_EQ(RawValues("SELECT count(*) FROM KOLM_SIGNAL WHERE OID = '" + oid + "';"),
            std::vector<std::string>{each.code == 0 ? "1" : "0"})
            << each.command;
    }
}

TEST_F(ResourceMgrCompatibility, AListThatCannotBeReadLeavesTheLoadedOneAsItWas)
{
    ListNotepad();
    // The broken file must not clear the list, and the last load shows a config with no
    // IncompatibleApplications item does not clear it either.
    WriteFileBytes(config.File(), FixtureBytes("SERVERCONFIG-broken.xml"));
    manager.LoadCompatibilityList();
    WriteFileBytes(config.File(), "<serverconfig><config/></serverconfig>");
    manager.LoadCompatibilityList();

    EXPECT_TRUE(IsListedApplication("NOTEPAD.exe", manager));
    // The empty item in the list does not make an empty name listed.
    EXPECT_FALSE(IsListedApplication("", manager));
}

TEST_F(ResourceMgrCompatibility, ServersOfTheSiblingPlatformMustBeLocalAndReachOnlyTheObservers)
{
    RunningBroadcaster broadcaster;
    RecordingObserver added, deleted;
    manager.RegisterAddDelegate(RT_THIRDRESOURCESERVER, Delegate(added));
    manager.RegisterDeleteDelegate(RT_THIRDRESOURCESERVER, Delegate(deleted));
    // local differs from remote only in the case of "interzolt", so the match on it ignores case;
    // archive lacks it entirely.
    const std::string remote = "KOLM_THIRDRESOURCESERVER.INTERZOLT.remote";
    const std::string local = "KOLM_THIRDRESOURCESERVER.interzolt.local";
    const std::string peer = "KOLM_THIRDRESOURCESERVER.INTERZOLT.peer";
    const std::string archive = "KOLM_THIRDRESOURCESERVER.archive";

    // remote is refused because its HostIp is not local, and it never reaches the observers.
    EXPECT_EQ(Add({ExternalServer(remote, "203.0.113.9")}), ResMgrStatus(RESMGR_SERVER_NOT_LOCAL));
    EXPECT_EQ(Add({ExternalServer(local, "127.0.0.1")}), ResMgrStatus(RESMGR_OK));
    // Only addresses of servers of the sibling platform are checked.
    EXPECT_EQ(Add({ExternalServer(peer, ""), ExternalServer(archive, "203.0.113.9")}), ResMgrStatus(RESMGR_OK));
    // Sibling-platform servers are accepted but get no row in KOLM_THIRDRESOURCESERVER, so only
    // archive is stored.
    EXPECT_EQ(RawValues("SELECT OID FROM KOLM_THIRDRESOURCESERVER;"), std::vector<std::string>{archive});
    RESOURCE_OPRESULT_LIST deleteResults;
    VMSG_LIST messages;
    EXPECT_EQ(manager.DeleteResources(ADMIN, {ExternalServer(peer, ""), ExternalServer(archive, "")}, deleteResults,
                  messages),
        ResMgrStatus(RESMGR_OK));

    // Each Add call yields one observer call holding every server that call accepted, sibling or
    // not.
    EXPECT_EQ(added.Oids(), (std::vector<std::vector<std::string>>{{local}, {peer, archive}}));
    EXPECT_EQ(deleted.Oids(), (std::vector<std::vector<std::string>>{{peer, archive}}));
    // Codes posts a marker and waits for it, so both messages are in. Both concern archive only.
    EXPECT_THAT(broadcaster.Codes(), ElementsAre(MESSAGE_ADD_RESOURCE, MESSAGE_DELETE_RESOURCE));
    for (const auto& message : broadcaster.ResourceMessages())
        EXPECT_EQ(message->resource->oid, archive);
    EXPECT_THAT(RawValues("SELECT OID FROM KOLM_THIRDRESOURCESERVER;"), IsEmpty());
}

} // namespace
