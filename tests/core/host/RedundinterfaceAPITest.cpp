/*
 * Tests CRedundinterfaceAPI, a bridge that passes tagged data to a sibling module through a table
 * of function pointers. It also stores MODE_DATA layouts as one XML file per wall under a layout
 * folder. Tests drive SendData with change documents built by ModeData and compare the folder's
 * files before and after. FakeModule supplies the table and records what it is given. Other tests
 * check the three-flag link state and the worker that opens pending layouts through the installed
 * request walls.
 */
#include "core/host/RedundinterfaceAPI.h"
#include "core/FakeRequestWalls.h"
#include "model/forms/WindowXml.h"
#include "platform/Event.h"
#include "support/CapturedDebugOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A bridge whose pending layouts and worker a test reaches.
class CBridgeSeam : public CRedundinterfaceAPI {
public:
    using CRedundinterfaceAPI::CRedundinterfaceAPI;

    // Exposes the protected pending-layout work so tests can fill its map and take its lock
    // directly.
    CRyxLayoutWork& Layouts() { return *layouts_; }
    using CMyThread::SignalWork;
    using CMyThread::Start;
    using CMyThread::Stop;
};

// The sibling module's entries, keeping what they were given.
struct FakeModule {
    // Static so the plain function pointers in the table can reach them; Table() clears them for
    // each new table.
    static inline std::vector<std::pair<std::string, std::string>> sent;
    static inline std::vector<void*> registered;

    static uint64_t Send(const std::string& tag, const std::string& data)
    {
        sent.emplace_back(tag, data);
        // A distinctive answer that shows SendData returned the module's result rather than its
        // own 0x1001.
        return 0x77;
    }
    static uint64_t RegisterRecv(void* function)
    {
        registered.push_back(function);
        return 5;
    }

    static std::unique_ptr<RYX_MODULE_TABLE> Table()
    {
        sent.clear();
        registered.clear();
        auto table = std::make_unique<RYX_MODULE_TABLE>();
        table->sendData = &Send;
        table->registerRecv = &RegisterRecv;
        return table;
    }
};

INNER_CREATE_WND_PARAM Window(int index)
{
    INNER_CREATE_WND_PARAM param;
    param.index = index;
    // The left edge is 10 times the index, so Window(2) starts at 20.
    param.wndrect = {10 * index, 20, 300, 200};
    return param;
}

// A change document as the walls send it.
std::string ModeData(const std::string& wallId, const WALL_REQUEST_LIST& walls)
{
    // The document carries the AddRes command, the wall id and one Record list of walls with their
    // window parameters.
    CXmlArchive document(XmlTag::Request);
    AppendXmlChildText(document, XmlTag::Command, "AddRes");
    AppendXmlChildText(document, XmlTag::WallId, wallId);
    document.SerializeChildItemList(MakeXmlNvp(XmlTag::Record, walls), SaveWallWndParamList);
    return document.ToString();
}

// Every file below the folder with its bytes.
std::map<std::string, std::string> FilesBelow(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Keys are paths relative to the folder, so two snapshots compare equal only when the same
        // files hold the same bytes.
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = ReadFileBytes(entry.path().string());
    }
    return files;
}

class RedundinterfaceAPITest : public testing::Test {
protected:
    TempDir folder;
    // Members are built in declaration order, so folder exists before layoutFolder is computed,
    // and layoutFolder exists before bridge takes it.
    const std::string layoutFolder = folder.Folder() + "layout/";
    CBridgeSeam bridge{layoutFolder};
    const WALL_REQUEST_LIST oneWall{{"W", {Window(1), Window(2)}}};
};

} // namespace

TEST_F(RedundinterfaceAPITest, ALayoutIsWrittenAsAVResourceDocumentAndAnEmptyRecordDeletesIt)
{
    // Without a module table SendData answers 0x1001 but still writes the layout locally.
    EXPECT_EQ(bridge.SendData("MODE_DATA", ModeData("W", oneWall)), 0x1001u);

    CXmlArchive written;
    ASSERT_TRUE(LoadXmlArchiveFile(layoutFolder + "W.xml", written));
    EXPECT_STREQ(written.Node().name(), "VResource");
    WALL_REQUEST_LIST readBack;
    written.SerializeChildItemList(MakeXmlNvp(XmlTag::Record, readBack), LoadWallWndParamList);
    ASSERT_EQ(readBack.size(), 1u);
    EXPECT_EQ(readBack.front().first, "W");
    ASSERT_EQ(readBack.front().second.size(), 2u);
    EXPECT_EQ(readBack.front().second.back().wndrect.left, 20);

    bridge.SendData("MODE_DATA", ModeData("W", {{"W", {Window(3)}}}));
    EXPECT_EQ(FilesBelow(folder.Path()).size(), 1u) << "the new layout replaces the old one";

    // An empty record list removes the wall's file.
    bridge.SendData("MODE_DATA", ModeData("W", {}));
    EXPECT_FALSE(fs::exists(layoutFolder + "W.xml"));
}

TEST_F(RedundinterfaceAPITest, NothingLeavesTheLayoutFolderAndOtherTagsTouchNoFile)
{
    fs::create_directories(layoutFolder);
    WriteFileBytes(layoutFolder + "W.xml", "old");
    WriteFileBytes(layoutFolder + ".xml", "old");
    WriteFileBytes(folder.File("x.xml"), "old");
    const std::map<std::string, std::string> before = FilesBelow(folder.Path());

    // Other tags and a lower-case tag are ignored, and an empty id writes nothing but is not
    // refused. Ids with path separators, parent references, an absolute path or 129 characters are
    // refused.
    const struct {
        const char* tag;
        std::string wallId;
        bool refused;
    } cases[] = {
        {"RES_DATA", "W", false},
        {"mode_data", "W", false},
        {"MODE_DATA", "", false},
        {"MODE_DATA", "../x", true},
        {"MODE_DATA", "..", true},
        {"MODE_DATA", "a/b", true},
        {"MODE_DATA", "/tmp/x", true},
        {"MODE_DATA", "a\\b", true},
        {"MODE_DATA", std::string(129, 'W'), true},
    };
    for (const auto& sent : cases) {
        CapturedDebugOutput debugOutput;
        // Each case is sent once with a layout and once with an empty list, so a refused id logs
        // two lines.
        for (const WALL_REQUEST_LIST& walls : {oneWall, WALL_REQUEST_LIST()})
            EXPECT_EQ(bridge.SendData(sent.tag, ModeData(sent.wallId, walls)), 0x1001u) << sent.wallId;
        EXPECT_EQ(FilesBelow(folder.Path()), before) << sent.tag << " " << sent.wallId;
        EXPECT_EQ(debugOutput.LinesWith("MODE_DATA: a wall id that would leave the layout folder was refused"),
            sent.refused ? 2u : 0u)
            << sent.wallId;
    }

    // 128 characters are fine, however many bytes they take.
    std::string longest;
    // 64 repetitions of a two-character pair make exactly 128 characters.
    for (int i = 0; i < 64; ++i)
        longest += "W\u00e9";
    bridge.SendData("MODE_DATA", ModeData(longest, oneWall));
    EXPECT_TRUE(fs::exists(layoutFolder + longest + ".xml"));
    // XML text cannot carry a NUL, but the file name must not end at one either.
    EXPECT_FALSE(IsLayoutWallId(std::string("W\0x", 3)));
}

TEST_F(RedundinterfaceAPITest, LayoutFilesThatCannotBeWrittenOrDeletedAreReported)
{
    // A plain file named layout blocks creating the folder.
    WriteFileBytes(folder.File("layout"), "a file where the folder belongs");
    CapturedDebugOutput debugOutput;
    bridge.SendData("MODE_DATA", ModeData("W", oneWall));
    EXPECT_EQ(debugOutput.LinesWith("MODE_DATA: could not create " + layoutFolder), 1u) << debugOutput.Text();

    fs::remove(folder.File("layout"));
    // A non-empty directory named W.xml can be neither deleted nor overwritten as a file.
    fs::create_directories(layoutFolder + "W.xml/inside");
    bridge.SendData("MODE_DATA", ModeData("W", {}));
    EXPECT_EQ(debugOutput.LinesWith("MODE_DATA: could not delete " + layoutFolder + "W.xml"), 1u);
    bridge.SendData("MODE_DATA", ModeData("W", oneWall));
    EXPECT_EQ(debugOutput.LinesWith("MODE_DATA: could not write " + layoutFolder + "W.xml"), 1u);
}

TEST_F(RedundinterfaceAPITest, WithTheModuleEveryTagGoesToItsEntriesAndTheirAnswersCome)
{
    // Before a module table is set, both registrations answer 0x1001.
    EXPECT_EQ(bridge.RegisterRecvFunc(this), 0x1001u);
    EXPECT_EQ(bridge.RegisterSendFunc(this), 0x1001u);
    bridge.SetModuleTable(FakeModule::Table());

    EXPECT_EQ(bridge.SendData("RES_DATA", "<request/>"), 0x77u);
    const std::string modeData = ModeData("W", oneWall);
    // With a module, MODE_DATA is still written locally as well as forwarded unchanged.
    EXPECT_EQ(bridge.SendData("MODE_DATA", modeData), 0x77u);
    EXPECT_TRUE(fs::exists(layoutFolder + "W.xml"));
    EXPECT_EQ(FakeModule::sent, (std::vector<std::pair<std::string, std::string>>{
                                    {"RES_DATA", "<request/>"}, {"MODE_DATA", modeData}}));

    EXPECT_EQ(bridge.RegisterRecvFunc(this), 5u);
    EXPECT_EQ(FakeModule::registered, std::vector<void*>{this});
    EXPECT_EQ(bridge.RegisterSendFunc(this), 0x1001u) << "the module has no send-registration entry";
}

TEST_F(RedundinterfaceAPITest, TheLinkIsNormalOnlyWhileAllThreeFlagsAreSet)
{
    EXPECT_FALSE(bridge.IsNormal());
    // Bits 0, 1 and 2 of flags become the three arguments; only 7, with all of them set, is
    // normal.
    for (int flags = 0; flags < 8; ++flags) {
        bridge.SetStateFlags(flags & 1, flags & 2, flags & 4);
        EXPECT_EQ(bridge.IsNormal(), flags == 7) << flags;
    }
}

TEST_F(RedundinterfaceAPITest, APassOpensThePendingLayoutsInKeyOrderAsTheSiblingPlatformsOperator)
{
    auto walls = std::make_shared<CFakeRequestWalls>();
    walls->walls = {{"W1", {}}, {"W2", {}}};
    ScopedRequestWalls installed(walls);
    bridge.Layouts().pending["b"] = {{"W2", {Window(1)}}};
    // Pending layouts run in key order: a's W1 and W2, then b's W2.
    bridge.Layouts().pending["a"] = {{"W1", {Window(1)}}, {"W2", {Window(2)}}};

    bridge.Run();
    EXPECT_EQ(walls->calls, (std::vector<std::string>{"wall:W1", "wall:W2", "wall:W2"}));
    // Walls are opened as the sibling platform's operator, whose oid is KOLM_CLIENT.RYX.
    EXPECT_EQ(walls->loginSeen, "KOLM_CLIENT.RYX");
    EXPECT_TRUE(bridge.Layouts().pending.empty());

    bridge.Run();
    EXPECT_EQ(walls->calls.size(), 3u) << "a pass takes the map once";
    // ApplyModeData opens its walls on the calling thread.
    bridge.ApplyModeData({{"W1", {Window(1)}}});
    EXPECT_EQ(walls->calls.back(), "wall:W1");
}

TEST_F(RedundinterfaceAPITest, TheWorkerTakesLayoutsQueuedFromAnotherThread)
{
    // Walls that say when a wall was opened on the worker.
    struct SignallingWalls : CFakeRequestWalls {
        std::optional<RESULT_STATUS> OpenWallWindows(const std::string& wallId, WND_PARAM_LIST& params,
            const ONLINE_USER_PTR& login, WND_STATUSTREE_LIST& results) override
        {
            auto status = CFakeRequestWalls::OpenWallWindows(wallId, params, login, results);
            opened.Set();
            return status;
        }
        CEvent opened{false, false};
    };
    auto walls = std::make_shared<SignallingWalls>();
    ScopedRequestWalls installed(walls);
    bridge.Start();

    std::thread producer([&] {
        {
            // The pending map is filled under its lock, as another thread would fill it, before
            // SignalWork wakes the worker.
            std::lock_guard lock(bridge.Layouts().lock);
            bridge.Layouts().pending["a"] = {{"W1", {Window(1)}}};
        }
        bridge.SignalWork();
    });
    producer.join();
    EXPECT_TRUE(walls->opened.Wait(10000));
    // Stopping the worker before reading calls keeps it from touching the list during the checks.
    bridge.Stop();
    EXPECT_EQ(walls->calls, std::vector<std::string>{"wall:W1"});
    EXPECT_EQ(walls->loginSeen, "KOLM_CLIENT.RYX");
}
