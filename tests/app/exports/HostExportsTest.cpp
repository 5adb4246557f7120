/*
 * These tests look up the program's exported functions by name through ProgramExport, as a loaded
 * module would, and check what each one gives back: the work path, a debug log agent, the
 * offline-debug flag, option values and message broadcast. Several tests change process-wide
 * state: the current debug log, the server config file, the option manager and the broadcaster.
 * Each test puts that state back before it ends, so later tests in the same process start from a
 * clean state.
 */
#include "core/diagnostics/DebugLogAgent.h"
#include "core/host/HostExports.h"
#include "core/options/LocalSysOpt.h"
#include "core/RecordingLog.h"
#include "core/RecordingSink.h"
#include "core/ServerConfigScope.h"
#include "core/options/ServerOptions.h"
#include "core/options/SysOptMgr.h"
#include "core/server/ZOLTMsgBroadcaster.h"
#include "platform/WorkPath.h"
#include "store/database/ZOLTDB.h"
#include "ProgramExport.h"

#include <gtest/gtest.h>

namespace {

// Module in the upper 32 bits and zero below: the Value() the option cases expect for an option
// that was found.
constexpr uint64_t kServerTag = uint64_t{MODULE_SERVER} << 32;

} // namespace

TEST(HostExports, TheWorkPathIsTheProgramsFolderAndTheDatabaseLiesInIt)
{
    // The export is taken by reference and called twice below, which checks that repeated calls
    // give the same folder.
    auto& workPath = ProgramExport<GetKOLMWorkPathFunc>(kGetKOLMWorkPathExport);
    const std::string folder = workPath();
    EXPECT_EQ(folder, WorkPathOf(ExecutablePath()));
    // The trailing slash lets the work folder and a file name be joined by plain concatenation, as
    // the database check below does.
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(workPath(), workPath());

    // The database is opened first so that its path can be compared; the test expects the file
    // Resource.db directly inside the work folder.
    CZOLTDB::GetInstance().Open();
    EXPECT_EQ(CZOLTDB::GetInstance().Path(), folder + "Resource.db");
}

TEST(HostExports, ADebugLogAgentForwardsToTheCurrentLogAndIsDeletedThroughItsBase)
{
    auto log = std::make_shared<CRecordingLog>();
    // The recording log becomes the current log before the agent is created, because the agent is
    // expected to forward to whichever log is current.
    SetDebugLog(log);

    // The agent is held as a CDebugLog pointer, so reset() deletes it through its base class.
    std::unique_ptr<CDebugLog> agent(ProgramExport<CreateDebugLogFunc>(kCreateDebugLogExport)());
    ASSERT_TRUE(agent);
    EXPECT_TRUE(agent->IsEnabled());
    agent->WriteText("from a module");
    agent.reset();

    // The current log is cleared so later tests do not write into this one; the shared_ptr keeps
    // the recorded calls readable.
    SetDebugLog(nullptr);
    // IsEnabled is not recorded by CRecordingLog, so the forwarded WriteText is the only entry
    // expected.
    EXPECT_EQ(log->calls, std::vector<std::string>{"text:from a module"});
}

TEST(HostExports, OfflineDebugFollowsTheOptionFromRegistrationToUnregistration)
{
    ServerConfigScope scope;
    WriteFileBytes(scope.File(), "<serverconfig><config><item oid=\"@Develop-Offline-Debug\" value=\"true\" />"
                                 "</config></serverconfig>");
    auto& isOffLineDebug = ProgramExport<IsOffLineDebugFunc>(kIsOffLineDebugExport);

    // The config file already says true, but the flag is expected to be false until the options
    // are registered and false again after they are unregistered.
    EXPECT_FALSE(isOffLineDebug());
    RegisterServerOptions();
    EXPECT_TRUE(isOffLineDebug());
    UnregisterServerOptions();
    EXPECT_FALSE(isOffLineDebug());
}

TEST(HostExports, OptionValuesComeFromAddedOptionsAndServerConfigItems)
{
    ServerConfigScope scope;
    WriteFileBytes(scope.File(), "<serverconfig><config>"
                                 "<item oid=\"DisableClearCubeWall\"><wall><item>W1</item></wall></item>"
                                 "</config></serverconfig>");
    // A local option is added before the lookup, so MODULE-OPTION exists only through this call.
    ProgramExport<AddSysOptFunc>(kAddSysOptExport)(std::make_shared<CLocalSysOpt>("MODULE-OPTION", "from the module"));
    auto& getValue = ProgramExport<GetSysOptValueFunc>(kGetSysOptValueExport);

    // A config item comes back as its XML re-serialized with newlines and tabs. An unknown name
    // leaves the value untouched and gives a status other than kServerTag.
    const struct {
        const char* name;
        uint64_t status;
        std::string value;
    } cases[] = {
        {"DisableClearCubeWall", kServerTag,
            "<item oid=\"DisableClearCubeWall\">\n\t<wall>\n\t\t<item>W1</item>\n\t</wall>\n</item>\n"},
        {"MODULE-OPTION", kServerTag, "from the module"},
        {"NO-SUCH-OPTION", 281479271677953, "untouched"},
    };
    for (const auto& expected : cases) {
        // The value is preset so that a lookup which writes nothing can be seen.
        std::string value = "untouched";
        EXPECT_EQ(getValue(expected.name, value).Value(), expected.status) << expected.name;
        EXPECT_EQ(value, expected.value) << expected.name;
    }
    // Clearing the manager removes MODULE-OPTION so it does not leak into later tests.
    CSysOptMgr::GetInstance().Clear();
}

TEST(HostExports, BroadcastMessagesStayWithTheCallerUntilTheBroadcasterRuns)
{
    auto& broadcast = ProgramExport<BroadcastZOLTMsgFunc>(kBroadcastZOLTMsgExport);
    CZOLTMsgBroadcaster& broadcaster = CZOLTMsgBroadcaster::GetInstance();
    auto sink = std::make_shared<CRecordingSink>();
    broadcaster.SetSink(sink);
    VMSG_LIST messages;
    messages.push_back(std::make_unique<VMSG>(MESSAGE_ADD_RESOURCE));
    messages.push_back(std::make_unique<VMSG>(MESSAGE_DELETE_RESOURCE));

    // Before Start the caller keeps its messages: the list keeps both elements and neither is
    // emptied.
    broadcast(messages);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages.front() && messages.back()) << "a stopped broadcaster takes nothing";

    broadcaster.Start();
    // Once started, the broadcaster takes the messages and leaves null pointers in the list; the
    // list size stays the same.
    broadcast(messages);
    EXPECT_FALSE(messages.front() || messages.back());
    ASSERT_TRUE(sink->WaitFor(2));
    // The broadcaster is stopped and the sink detached before the check, so the sink receives
    // nothing more.
    broadcaster.Stop();
    broadcaster.SetSink(nullptr);
    EXPECT_EQ(sink->Codes(), (std::vector<uint32_t>{MESSAGE_ADD_RESOURCE, MESSAGE_DELETE_RESOURCE}));
}
