/*
 * Exercises the SDK entry table against real walls on a pseudo-terminal. Each test starts the SDK
 * in a temporary work folder and most build wall W1 of four QK7140 panels on COM3. They then drive
 * window placement, batches, configuration sections, property pages, operations, queries and
 * shutdown. Outcomes are checked by returned status and by what reaches the line, through
 * LineFrames and the peer's received bytes. Start must run before any other entry, and the last
 * test shows UninitCubeSDK releasing links, ports, the log and panel records so a second Start
 * begins with no walls.
 */
#include "PropertyDocuments.h"
#include "cubesdk/PtyCubeWallTest.h"
#include "cubesdk/SdkStartScope.h"

#include "cubesdk/entries/CubeSdkEntries.h"
#include "cubesdk/entries/MarrowSystems.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/SerialHandleTable.h"
#include "support/FakeMarrowService.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <thread>

namespace {

using namespace cube_wall_test;

// The status every wall-addressed entry returns when the wall name is unknown.
const RESULT_STATUS kEntriesNoWall = Sdk(CUBESDK_NO_WALL);

// The real SDK behind its entry table, started in a temporary work folder; COM3 is a pseudo-terminal.
class CubeSdkEntriesTest : public PtyCubeWallTest {
protected:
    // Empty URLs start the SDK without service links.
    void Start(const CUBE_SERVICE_URLS& urls = {}) { ASSERT_EQ(sdk_.InitCubeSDK(urls), kDone); }

    // W1: 2 x 2 "QK7140" panels on COM3 without a synchronisation cube, each showing the input key 0x89 on its
    // inner input 1, as the window engine's switches leave them.
    void StartWithW1()
    {
        Start();
        // Grid lays out the 2 x 2 panels, so positions run from {0,0} to {1,1}.
        ASSERT_EQ(sdk_.CreateCubeWall("W1", 2, 2, Grid(2, 2, "QK7140", kCom3), {255, 255}), kDone);
        for (uint8_t row = 0; row < 2; ++row) {
            for (uint8_t column = 0; column < 2; ++column) {
                DEVICE_CMD_RESULT result;
                ASSERT_EQ(sdk_.SwitchLoop("W1", {row, column}, 0x89, 1, result), kDone);
                EXPECT_EQ(result.action, "SwitchLoop");
                // The handle 0x5001 is the one Window later places, so the placed window lands on
                // the inner input each panel was switched to.
                ASSERT_EQ(sdk_.SwitchInner("W1", {row, column}, 0x5001, 1, 0, result), kDone);
                EXPECT_EQ(result.action, "SwitchInner");
            }
        }
    }

    // A window over the four panels of W1.
    static CUBE_OPEN_WND_PARAM Window()
    {
        CUBE_OPEN_WND_PARAM window;
        // Uses the same handle that StartWithW1 switched onto every panel.
        window.handle = 0x5001;
        window.rect = {10, 10, 100, 100};
        window.style = 33;
        // Every panel gets a piece with input key 0x89, the key StartWithW1 routed to each panel.
        for (uint8_t row = 0; row < 2; ++row) {
            for (uint8_t column = 0; column < 2; ++column)
                window.pieces[{row, column}] = {0x89, 0};
        }
        return window;
    }

    // Declared before scope_ because members are built in declaration order and scope_ is built
    // from this folder.
    TempDir work_;
    SdkStartScope scope_{work_.Folder()};
    // Entry table of the real SDK, fetched once per fixture.
    CUBE_SDK_TABLE sdk_ = CubeSdkEntries();
};

// Without CubeSDK_XML the SDK uses its built-in tables. That gives one model, QK7140, no "misc"
// section, and nine operation names for a panel, returned in the order shown.
TEST_F(CubeSdkEntriesTest, AStartWithoutTheSdkFolderHasTheBuiltInTables)
{
    Start();
    CUBE_MODEL_REFS models;
    EXPECT_EQ(sdk_.GetCubeModelList(models), kDone);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models.front().get().model, "QK7140");
    std::string misc = "kept";
    // A missing config section reports CUBESDK_NO_SDK_CONFIG and leaves the output text as it was.
    EXPECT_EQ(sdk_.GetSDKConfig("misc", misc), Sdk(CUBESDK_NO_SDK_CONFIG));
    EXPECT_EQ(misc, "kept");

    ASSERT_EQ(sdk_.CreateCubeWall("W1", 2, 2, Grid(2, 2, "QK7140", kCom3), {255, 255}), kDone);
    std::vector<std::string> names;
    EXPECT_EQ(sdk_.GetCubeOperationNames("W1", 0, 0, names), kDone);
    EXPECT_EQ(names, (std::vector<std::string>{"AddressCode", "BacklightSetting", "ColorreviseRGBTemp", "CubePower",
                         "FrameAdjust", "LoadMode", "OSDMENU", "SaveMode", "SignalOrigin"}));
}

// Placing the window returns a unit result and widens its rectangle to whole panels, here 0,0 to
// 3840 x 2160 over the four panels. A single frame goes out.
TEST_F(CubeSdkEntriesTest, AWallTakesWindowsAndBatches)
{
    StartWithW1();
    CUBE_OPEN_WND_PARAM window = Window();
    DEVICE_CMD_RESULT result;
    EXPECT_EQ(sdk_.SetWndPosition("W1", window, result), kDone);
    EXPECT_EQ(result.action, "SetWndPosition");
    EXPECT_EQ(result.type, RT_UNIT);
    EXPECT_EQ(result.status, kDone);
    EXPECT_EQ(window.rect, (WND_RECT{0, 0, 3840, 2160})) << "the window snapped to whole panels comes back";
    EXPECT_EQ(LineFrames().size(), 1u);

    EXPECT_EQ(sdk_.BeginCubeBatch("W1", 0), kDone);
    // A second Begin on the same wall and batch number is refused while the first batch is open.
    EXPECT_EQ(sdk_.BeginCubeBatch("W1", 0), Sdk(CUBESDK_BATCH_OPEN));
    CUBE_POSITION_SET cubes;
    // Committing a batch with nothing queued still succeeds.
    EXPECT_EQ(sdk_.CommitCubeBatch("W1", 0, cubes), kDone);
}

// Every wall-addressed entry reports CUBESDK_NO_WALL for an unknown wall. Command entries also
// fill the result with the same status and RT_UNIT. The action is not always the entry's name:
// CloseAllLspWnd reports "CloseLspWnd" and SwitchLoop leaves it empty.
TEST_F(CubeSdkEntriesTest, AnUnknownWallIsNotFoundAndResultsSayWhichCommand)
{
    Start();
    CUBE_POSITION_SET cubes;
    CUBE_CHANNEL_DESC channels;
    std::vector<std::string> names;
    EXPECT_EQ(sdk_.BeginCubeBatch("nope", 0), kEntriesNoWall);
    EXPECT_EQ(sdk_.CommitCubeBatch("nope", 1, cubes), kEntriesNoWall);
    EXPECT_EQ(sdk_.GetCubeChannels("nope", {0, 0}, channels), kEntriesNoWall);
    EXPECT_EQ(sdk_.GetCubeOperationNames("nope", 0, 0, names), kEntriesNoWall);

    const struct {
        std::string command;
        std::function<RESULT_STATUS(DEVICE_CMD_RESULT&)> call;
    } cases[] = {
        {"SetSignal", [&](DEVICE_CMD_RESULT& r) { return sdk_.SetSignal("nope", {0, 0}, 0, 0, {}, r); }},
        {"CloseLspWnd", [&](DEVICE_CMD_RESULT& r) { return sdk_.CloseAllLspWnd("nope", r); }},
        {"ReleaseInner", [&](DEVICE_CMD_RESULT& r) { return sdk_.ReleaseInner("nope", {0, 0}, 1, 0, r); }},
        {"ReleaseLoop", [&](DEVICE_CMD_RESULT& r) { return sdk_.ReleaseLoop("nope", {0, 0}, 1, 0, r); }},
        {"SetQYRLoopConfiguration", [&](DEVICE_CMD_RESULT& r) { return sdk_.SetQYRLoopConfiguration("nope", {}, r); }},
        {"SetChannelParam", [&](DEVICE_CMD_RESULT& r) { return sdk_.SetChannelParam("nope", {0, 0}, 1, {}, r); }},
        {"", [&](DEVICE_CMD_RESULT& r) { return sdk_.SwitchLoop("nope", {0, 0}, 1, 2, r); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        DEVICE_CMD_RESULT result;
        EXPECT_EQ(c.call(result), kEntriesNoWall);
        EXPECT_EQ(result.action, c.command);
        EXPECT_EQ(result.status, kEntriesNoWall);
        EXPECT_EQ(result.type, RT_UNIT);
    }
}

// SetSignal on a panel of W1 returns kDone yet puts no byte on the line within 100 ms.
TEST_F(CubeSdkEntriesTest, ASignalSetOnAWallSucceedsWithoutTraffic)
{
    StartWithW1();
    DEVICE_CMD_RESULT result;
    EXPECT_EQ(sdk_.SetSignal("W1", {0, 0}, 1, 2, {}, result), kDone);
    EXPECT_EQ(result.action, "SetSignal");
    EXPECT_EQ(result.status, kDone);
    EXPECT_TRUE(peer_.StaysSilent(std::chrono::milliseconds(100)));
}

// Section names are matched case-sensitively. "Misc" and "xyz" succeed without touching the output
// text, while "auto_screen_protect" returns the protect list, which names W1.
TEST_F(CubeSdkEntriesTest, SectionsAreNamedExactly)
{
    std::filesystem::create_directory(work_.Path() / "CubeSDK_XML");
    StartWithW1();
    std::string text = "kept";
    EXPECT_EQ(sdk_.GetSDKConfig("Misc", text), kDone);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(sdk_.GetSDKConfig("xyz", text), kDone);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(sdk_.GetSDKConfig("auto_screen_protect", text), kDone);
    EXPECT_EQ(text, AutoScreenProtectsText());
    EXPECT_NE(text.find("<wallid>W1</wallid>"), std::string::npos);

    // The cancel section accepts an empty text.
    EXPECT_EQ(sdk_.SetSDKConfig("cancel_screen_protect", ""), kDone);
    const std::string modes = "<VResource><data><item id=\"M7\" name=\"Day\"><times><item value=\"3600\"/></times>"
                              "</item></data></VResource>";
    // An unknown section accepts the text but schedules nothing.
    EXPECT_EQ(sdk_.SetSDKConfig("xyz", modes), kDone);
    EXPECT_TRUE(ShowModeActions().empty());
    // The lower-case section schedules one action, named after the item id M7.
    EXPECT_EQ(sdk_.SetSDKConfig("auto_exec_show_mode", modes), kDone);
    ASSERT_EQ(ShowModeActions().size(), 1u);
    EXPECT_EQ(ShowModeActions().front()->text, "M7");
    // The same name in other case is a different, unknown section, so the single scheduled action
    // stays.
    EXPECT_EQ(sdk_.SetSDKConfig("Auto_Exec_Show_Mode", ""), kDone);
    EXPECT_EQ(ShowModeActions().size(), 1u);
}

// An unknown cube name returns CUBESDK_NO_SUCH_CUBE and leaves the preset class 0 and format 1 in
// info. A panel of W1 reports format 1 as well.
TEST_F(CubeSdkEntriesTest, TheSignalResolutionOfAnUnknownCubeLeavesThePresets)
{
    StartWithW1();
    SIGNAL_RESOLUTION_INFO info;
    EXPECT_EQ(sdk_.GetSignalResolution("nope", 1, 2, info), Sdk(CUBESDK_NO_SUCH_CUBE));
    EXPECT_EQ(info.resolutionClass, 0);
    EXPECT_EQ(info.format, 1);
    EXPECT_EQ(sdk_.GetSignalResolution("00-00", 1, 2, info), kDone) << "a panel gives class 0, format 1";
    EXPECT_EQ(info.format, 1);
}

// An unknown cube fails with CUBESDK_NO_SUCH_CUBE, and a panel with no document fails with
// CUBESDK_NO_PROPERTY_DOCUMENT; both leave page as it was. With a document, only CubePower, a
// button among the built-in operation names, is kept. LoadMode, a combo, and Reboot, an unlisted
// button, are dropped along with the radio group, and building the page sends nothing.
TEST_F(CubeSdkEntriesTest, APanelsPropertyPageKeepsTheButtonsOfListedOperations)
{
    std::filesystem::create_directory(work_.Path() / "CubeSDK_XML");
    StartWithW1();
    std::string page = "kept";
    EXPECT_EQ(sdk_.GetCubePropertyUI("nope", 0, page), Sdk(CUBESDK_NO_SUCH_CUBE));
    EXPECT_EQ(sdk_.GetCubePropertyUI("00-00", 0, page), Sdk(CUBESDK_NO_PROPERTY_DOCUMENT));
    EXPECT_EQ(page, "kept");

    XML_PARAM document;
    document.items = {PropertyItem("CubePower", "button"), PropertyItem("LoadMode", "combo"),
        PropertyItem("Reboot", "button")};
    PROPERTY_RADIOGROUP input;
    input.oid = "InputMode";
    input.choices = {"LoadMode"};
    document.radiogroups = {input};
    WritePropertyDocument(work_.File("CubeSDK_XML/CubeBasicOperation.xml"), document);
    // The count taken before the call lets the final check prove the page request added no bytes.
    const size_t sentBefore = peer_.Received().size();

    EXPECT_EQ(sdk_.GetCubePropertyUI("00-00", 0, page), kDone);
    EXPECT_TRUE(page.starts_with("<XmlParam"));
    const XML_PARAM shown = ReadPropertyDocument(page);
    EXPECT_EQ(Oids(shown.items), std::vector<std::string>{"CubePower"});
    EXPECT_TRUE(shown.groups.empty());
    EXPECT_TRUE(shown.radiogroups.empty());
    EXPECT_TRUE(peer_.StaysSilent(std::chrono::milliseconds(100)));
    EXPECT_EQ(peer_.Received().size(), sentBefore);
}

// An empty cube name runs LoadMode on every panel of W1. Still, exactly one frame goes out and
// exactly one result comes back, attributed to "00-00" with status kSent.
TEST_F(CubeSdkEntriesTest, AnOperationOnEveryCubeGoesOutAsOneFrame)
{
    StartWithW1();
    DEVICE_CMD_RESULT_LIST results;
    EXPECT_EQ(sdk_.RunCubeOperation("W1", "", {{"LoadMode", "2"}}, results), kDone);
    EXPECT_EQ(LineFrames(), (Frames{{0xE0, 0x10, 0x07, 0x02, 0x1C, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                0x00, 0x00, 0x00}}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front().action, "LoadMode");
    EXPECT_EQ(results.front().oid, "00-00");
    EXPECT_EQ(results.front().status, kSent);
}

// Window placement on a second thread races RunCubeOperation on this thread for ten rounds each,
// and every call must return kDone. placed is written only by the window thread and read only
// after join.
TEST_F(CubeSdkEntriesTest, TwoThreadsRunAnOperationAndPlaceWindowsOnOneWall)
{
    StartWithW1();
    constexpr int kRounds = 10;
    std::vector<RESULT_STATUS> placed;
    std::thread windows([&] {
        for (int round = 0; round < kRounds; ++round) {
            CUBE_OPEN_WND_PARAM window = Window();
            DEVICE_CMD_RESULT result;
            placed.push_back(sdk_.SetWndPosition("W1", window, result));
        }
    });
    std::vector<RESULT_STATUS> ran;
    for (int round = 0; round < kRounds; ++round) {
        DEVICE_CMD_RESULT_LIST results;
        ran.push_back(sdk_.RunCubeOperation("W1", "", {{"LoadMode", "2"}}, results));
    }
    windows.join();
    EXPECT_EQ(placed, std::vector<RESULT_STATUS>(kRounds, kDone));
    EXPECT_EQ(ran, std::vector<RESULT_STATUS>(kRounds, kDone));
}

// With no Marrow URL given at Start, both queries report CUBESDK_NO_MARROW_LINK and leave the text
// alone. A null event callback is accepted.
TEST_F(CubeSdkEntriesTest, TheMarrowQueriesFindNoLinkAndTheEventCallbackIsTaken)
{
    Start();
    std::string text = "kept";
    EXPECT_EQ(sdk_.MarrowQuery(), Sdk(CUBESDK_NO_MARROW_LINK));
    EXPECT_EQ(sdk_.MarrowQueryBySystem(7, text), Sdk(CUBESDK_NO_MARROW_LINK));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(sdk_.SetEventCallback(nullptr, nullptr), kDone);
}

// Whether the process holds the file open.
bool FileIsOpen(const std::string& path)
{
    // Walks this process's descriptor links under /proc/self/fd and compares each target with path
    // as given. The path must therefore be in the same form as the link target. A link that cannot
    // be read yields an empty path through the error code and never matches.
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(descriptor.path(), error) == path)
            return true;
    }
    return false;
}

// Starts with both service URLs, recording on, W1 on COM3 and W2 on system 7 so a Marrow
// connection opens, and places one window. UninitCubeSDK must then close that connection, forget
// system 7, release the port 3 descriptor, close the log and drop the panel records. A fresh Start
// must not bring the records back until a wall is created again.
TEST_F(CubeSdkEntriesTest, TheStopClosesRegistrationPortAndLogAndTheSdkStartsAgain)
{
    FakeMarrowService service;
    // bRecord=1 under [cfg] turns recording on, so a cubecode log file exists to check.
    WriteFileBytes(work_.File("Config.INI"), "[cfg]\nbRecord=1\n");
    // The message port is the fake service's port, so the system 7 link connects to it and the
    // closed connection can be awaited.
    Start({"Tavik://127.0.0.1:5962", "Marrow://127.0.0.1:5800/MsgPort=" + std::to_string(service.Port())});
    EXPECT_EQ(MarrowServiceAddress().messagePort, service.Port());
    ASSERT_EQ(sdk_.CreateCubeWall("W1", 2, 2, Grid(2, 2, "QK7140", kCom3), {255, 255}), kDone);
    ASSERT_EQ(sdk_.CreateCubeWall("W2", 2, 2, Grid(2, 2, "QOV-X", kSystem7), {255, 255}), kDone);
    ASSERT_GE(FindMarrowSystem(7)->socket, 0);
    CUBE_OPEN_WND_PARAM window = Window();
    DEVICE_CMD_RESULT result;
    sdk_.SetWndPosition("W1", window, result);
    std::string log;
    // The log name is the cubecode prefix plus a date part, so it is found by prefix.
    for (const auto& file : std::filesystem::directory_iterator(work_.Path())) {
        if (file.path().filename().string().starts_with("cubecode"))
            log = file.path().string();
    }
    ASSERT_TRUE(FileIsOpen(log));

    EXPECT_EQ(sdk_.UninitCubeSDK(), kDone);
    // Waits for the fake service to see one closed connection, the system 7 link.
    EXPECT_TRUE(service.WaitForClosedConnections(1));
    EXPECT_FALSE(FindMarrowSystem(7));
    EXPECT_FALSE(CSerialHandleTable::GetInstance().Descriptor(3).has_value());
    EXPECT_FALSE(FileIsOpen(log));
    EXPECT_FALSE(FindCubeIndexRecord("00-00"));

    Start();
    EXPECT_FALSE(FindCubeIndexRecord("00-00"));
    EXPECT_EQ(sdk_.CreateCubeWall("W1", 2, 2, Grid(2, 2, "QK7140", kCom3), {255, 255}), kDone);
    EXPECT_TRUE(FindCubeIndexRecord("00-00"));
}

} // namespace
