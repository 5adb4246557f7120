/*
 * Tests the scene editor dialog and the scene edit handler against the ResourceViewTest fixture's
 * resource manager and its fake walls, cubes and prompts. Each test stores scenes or walls with
 * Add, drives the dialog's controls by control id, then checks three things: the stored record,
 * the recorded cube commands and the prompt messages and status lines. Several tests set
 * seams.cubes->answer or cubeResults before Save so that the cube step fails or only partly
 * succeeds. The expectations show that the scene's record is written only after the cubes took the
 * SaveMode command, and that a failure at either step keeps the dialog open.
 */
#include "cubesdk/walls/CubeResults.h"
#include "gui/dialogs/AdminDialogFactory.h"
#include "gui/dialogs/editors/KOLMEditMode.h"
#include "gui/dialogs/editors/KOLMModeDlg.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/CubeCommandPath.h"
#include "model/records/WallRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"

#include "gui/dialogs/ModalAnswer.h"
#include "support/CapturedDebugOutput.h"
#include "support/RawSqlite.h"
#include "support/ResourceRecord.h"
#include "support/gui/ResourceViewFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Parent oid for the scenes the tests store, also passed as the group of new scene dialogs.
constexpr const char* kSceneDlgRoot = "KOLM_SCENE.ROOT.ID";
// Wall every stored scene points at, so it is also the wall id expected in the recorded cube
// calls.
constexpr const char* kWall = "KOLM_VWALL.left";

// Builds a complete RT_SCENE record bound to a wall; once added, the dialog and the handler can
// load it by its oid.
std::shared_ptr<MODE_RESOURCE> StoredScene(const std::string& oid, const std::string& name, const std::string& wall)
{
    auto scene = Record<MODE_RESOURCE>(oid, RT_SCENE, name);
    scene->wallid = wall;
    return scene;
}

// A scene as the views list it.
ZOLT_RESOURCE_PTR Brief(const std::string& oid)
{
    // Only oid and type are filled, so any name or wall the dialog shows must come from the stored
    // record with that oid.
    return Record<BASE_MODE_RESOURCE>(oid, RT_SCENE);
}

// A window of the wall; the parameter file names it in the test.
std::unique_ptr<INNER_ZOLT_WINDOW> Window(
    const std::string& label, int type, WND_RECT rect, const std::string& source = "KOLM_SIGNAL.cam")
{
    auto window = std::make_unique<INNER_ZOLT_WINDOW>();
    window->paramfile = label;
    window->type = type;
    window->wndrect = rect;
    // "-" leaves the window without any road, while every other source, including "", adds one
    // road with that source oid; the new-scene test uses both to tell "no road" from "road without
    // source".
    if (source != "-") {
        window->spathroad.emplace_back();
        window->spathroad.front().src.oid = source;
    }
    return window;
}

// Counts the cube commands sent while the wall's lock was held.
class LockWatchingWalls : public CFakeWallOperations {
public:
    // Only a reference is kept, so the recording cubes must outlive this object.
    explicit LockWatchingWalls(const CRecordingCubeOperations& cubes) : cubes_(cubes) {}
    bool RunUnderWallLock(const std::string& wallId, const std::function<void()>& work) override
    {
        // Compares the call count before and after the base runs the work under its lock; the
        // difference is the number of cube commands sent inside the lock.
        const size_t before = cubes_.Calls().size();
        const bool known = CFakeWallOperations::RunUnderWallLock(wallId, work);
        sentUnderLock += cubes_.Calls().size() - before;
        // The base's answer is passed on unchanged, so only the counting is added.
        return known;
    }
    // Accumulates over every RunUnderWallLock call made during a test.
    size_t sentUnderLock = 0;

private:
    const CRecordingCubeOperations& cubes_;
};

class SceneDialog : public ResourceViewTest {
protected:
    void SetUp() override
    {
        // Starts with no current wall, so the first test can show that a save makes the scene's
        // wall current.
        SetCurrentCubeWallId("");
        // Every recorded cube call then carries this target unless a test clears it.
        SetCurrentCubeTarget("KOLM_UNIT.7");
    }

    // The wall goes both into the resource manager under the wall root and into the fake walls
    // map, so the dialog finds it through either path.
    void AddWall(const std::string& oid, int width, int height)
    {
        auto wall = Record<WALL_RESOURCE>(oid, RT_VWALL, "Wall");
        wall->wallwidth = width;
        wall->wallheight = height;
        Add(wall, "KOLM_VWALL.ROOT.ID");
        seams.walls->walls[oid] = wall;
    }
    std::shared_ptr<MODE_RESOURCE> Stored(const std::string& oid)
    {
        // Returns null when no record with that oid exists or it is not a MODE_RESOURCE; the tests
        // use this to assert that nothing was stored.
        return std::dynamic_pointer_cast<MODE_RESOURCE>(manager.GetResource(RT_SCENE, oid, true));
    }
    static QLineEdit* Name(QDialog& dialog) { return FindControl<QLineEdit>(dialog, 32793); }
    static QComboBox* Number(QDialog& dialog) { return FindControl<QComboBox>(dialog, 1086); }
    // The button with control id 1 is the save button; the click goes through Qt as a real mouse
    // click would.
    static void Save(QDialog& dialog) { QTest::mouseClick(FindControl<QPushButton>(dialog, 1), Qt::LeftButton); }
};

} // namespace

TEST_F(SceneDialog, AnExistingSceneOpensSplitAtItsLastDashAndSavesUnderTheNewNumber)
{
    // Worked example: "Big-Meeting-3" splits at its last dash into the name "Big-Meeting" and the
    // SN "3".
    Add(StoredScene("KOLM_SCENE.m", "Big-Meeting-3", kWall), kSceneDlgRoot);
    CKOLMModeDlg dialog(Brief("KOLM_SCENE.m"), nullptr);
    dialog.show();

    EXPECT_EQ(dialog.objectName(), "224");
    EXPECT_EQ(dialog.windowTitle(), "Edit Scene");
    EXPECT_FALSE(dialog.IsNew());
    EXPECT_EQ(Name(dialog)->text(), "Big-Meeting");
    EXPECT_EQ(Number(dialog)->currentText(), "3");
    // The SN combo holds the 16 entries "1" to "16", so an index is always the SN minus one.
    ASSERT_EQ(Number(dialog)->count(), 16);
    EXPECT_EQ(Number(dialog)->itemText(15), "16");

    // Index 4 is "5", so the save must produce the name "Big-Meeting-5" and the cube command
    // SaveMode "5".
    Number(dialog)->setCurrentIndex(4);
    Save(dialog);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const std::shared_ptr<MODE_RESOURCE> stored = Stored("KOLM_SCENE.m");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "Big-Meeting-5");
    EXPECT_EQ(stored->closedwndtype, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(seams.cubes->Calls(),
        (std::vector<RECORDED_CUBE_CALL>{{kWall, "KOLM_UNIT.7", {{"SaveMode", "5"}}}}));
    // A successful save makes the scene's wall the current cube wall.
    EXPECT_EQ(CurrentCubeWallId(), kWall);
    EXPECT_TRUE(seams.prompts->messages.empty());
    EXPECT_EQ(seams.prompts->statuses, std::vector<QString>{"Scene Big-Meeting-5 saved"});
}

TEST_F(SceneDialog, ANameWithoutNumberShowsNoSnAndSaveWaitsForOne)
{
    Add(StoredScene("KOLM_SCENE.l", "Lobby", kWall), kSceneDlgRoot);
    Add(StoredScene("KOLM_SCENE.x", "Hall-x7", kWall), kSceneDlgRoot);
    CKOLMModeDlg dialog(Brief("KOLM_SCENE.l"), nullptr);
    dialog.show();
    EXPECT_EQ(Name(dialog)->text(), "Lobby");
    EXPECT_EQ(Number(dialog)->currentIndex(), -1);

    // With no SN chosen, Save does nothing visible: no message, no cube call, the dialog stays
    // open.
    Save(dialog);
    Name(dialog)->clear();
    // An empty name with SN 1 produces the only message; the name check still stops the save
    // before any cube call.
    Number(dialog)->setCurrentIndex(0);
    Save(dialog);

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Stored("KOLM_SCENE.l")->name, "Lobby");
    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Name can't be empty!"});
    EXPECT_TRUE(seams.cubes->Calls().empty());

    // A number part without leading digits counts as 0, which is no SN either.
    CKOLMModeDlg lettered(Brief("KOLM_SCENE.x"), nullptr);
    EXPECT_EQ(Name(lettered)->text(), "Hall");
    EXPECT_EQ(Number(lettered)->currentIndex(), -1);
}

TEST_F(SceneDialog, ANewSceneWithoutWallsHasNoWallAndNoWindows)
{
    // With no walls configured and no group, the new scene gets no wall and no windows.
    CKOLMModeDlg dialog(nullptr, nullptr);

    EXPECT_TRUE(dialog.IsNew());
    EXPECT_TRUE(dialog.Scene()->wallid.empty());
    EXPECT_TRUE(dialog.Scene()->window.empty());
    // rfind at position 0 checks only the prefix: a new scene gets a fresh oid in the scene table.
    EXPECT_EQ(dialog.Scene()->oid.rfind("KOLM_SCENE.", 0), 0u);
    EXPECT_EQ(Number(dialog)->currentIndex(), -1);
}

TEST_F(SceneDialog, ANewSceneKeepsTheFirstWallsWindowsButDeviceWindowsThatCannotBeReplayed)
{
    // Wall of 3840 by 1080; the window rects below are tested against these edges.
    AddWall(kWall, 3840, 1080);
    auto& windows = seams.walls->windows;
    windows.push_back(Window("dvp past right", WT_DVP, {3000, 0, 1000, 500}));
    windows.push_back(Window("lsp past right", WT_LSP, {3000, 0, 1000, 500}));
    // Ends exactly on the wall's edges (2840 + 1000 = 3840, 580 + 500 = 1080) and is kept, so an
    // edge equal to the wall size still fits.
    windows.push_back(Window("dvp inside", WT_DVP, {2840, 580, 1000, 500}));
    windows.push_back(Window("dap past bottom", WT_DAP, {0, 600, 100, 500}));
    windows.push_back(Window("dvp left of wall", WT_DVP, {-1, 0, 100, 100}));
    windows.push_back(Window("dvp above wall", WT_DVP, {0, -1, 100, 100}));
    windows.push_back(Window("dvp without road", WT_DVP, {0, 0, 100, 100}, "-"));
    windows.push_back(Window("dap without source", WT_DAP, {0, 0, 100, 100}, ""));
    windows.push_back(Window("dap with command", WT_DAP, {0, 0, 100, 100}));
    windows.back()->styletext = "run.bat";
    windows.push_back(Window("dsp without road", WT_DSP, {-5, 0, 100, 100}, "-"));

    CKOLMModeDlg dialog(nullptr, Group(kSceneDlgRoot, "Scenes"));
    std::vector<std::string> kept;
    for (const MODE_WINDOW& window : dialog.Scene()->window)
        kept.push_back(window.paramfile);
    // The expected list shows the rule: a DVP or DAP window is dropped when it reaches past the
    // wall, starts at a negative coordinate, has no road or no source oid, or has styletext. The
    // LSP window past the right edge and the DSP window at x = -5 without a road are kept all the
    // same.
    EXPECT_EQ(kept, (std::vector<std::string>{"lsp past right", "dvp inside", "dsp without road"}));
    EXPECT_EQ(dialog.Scene()->wallid, kWall);

    dialog.show();
    Name(dialog)->setText("Morning");
    // Index 1 is SN "2", giving "Morning-2" and SaveMode "2".
    Number(dialog)->setCurrentIndex(1);
    Save(dialog);

    const std::shared_ptr<MODE_RESOURCE> stored = Stored(dialog.Scene()->oid);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "Morning-2");
    EXPECT_EQ(stored->window.size(), 3u);
    EXPECT_EQ(stored->closedwndtype, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(seams.cubes->Calls(), (std::vector<RECORDED_CUBE_CALL>{{kWall, "KOLM_UNIT.7", {{"SaveMode", "2"}}}}));
}

// The cubes are asked first, so a store that the database refuses comes after the cubes took the scene.
TEST_F(SceneDialog, ARefusedStoreSaysSoAndKeepsTheDialogOpen)
{
    // A resource manager without a database, installed as the seams' resources, so the cube step
    // succeeds and the store then fails.
    CZOLTResourceMgr withoutDatabase;
    GuiSeams().resources = &withoutDatabase;
    CKOLMModeDlg dialog(nullptr, nullptr);
    dialog.show();
    Name(dialog)->setText("Night");
    Number(dialog)->setCurrentIndex(0);

    Save(dialog);

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(seams.prompts->messages,
        std::vector<QString>{"The cubes stored scene Night-1 under SN 1, but its record was not saved: the resource "
                             "manager answered 0x10001:0x1000."});
    // No wall is configured, so the cube call carries an empty wall id.
    EXPECT_EQ(seams.cubes->Calls(), (std::vector<RECORDED_CUBE_CALL>{{"", "KOLM_UNIT.7", {{"SaveMode", "1"}}}}));
    EXPECT_TRUE(seams.prompts->statuses.empty());
}

// A record that Resource.db refuses after the cubes stored the scene: the message says that the cubes hold it under
// its SN now and why its record was not saved, the dialog stays open and the stored scenes stay as they were.
TEST_F(SceneDialog, ARecordThatTheDatabaseRefusesSaysTheCubesHoldTheSceneUnderItsSn)
{
    Add(StoredScene("KOLM_SCENE.h", "Hall-1", kWall), kSceneDlgRoot);
    Add(StoredScene("KOLM_SCENE.m", "Meeting-3", kWall), kSceneDlgRoot);
    // SQLite triggers abort the insert of "Night-2" and the update to "Meeting-5", so both stores
    // fail only after the cubes took the command.
    RawExec(database.DatabasePath(),
        "CREATE TRIGGER refuse_new BEFORE INSERT ON KOLM_SCENE WHEN NEW.NAME = 'Night-2' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
        "CREATE TRIGGER refuse_edit BEFORE UPDATE ON KOLM_SCENE WHEN NEW.NAME = 'Meeting-5' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // Kept alive for the whole loop, so the refused stores' debug output stays captured until the
    // test ends.
    const CapturedDebugOutput refusals;
    struct REFUSED_SAVE {
        const char* scene; // the stored scene edited; none for a new one
        const char* name;
        int number;
        const char* message;
    };
    // Three cases: a new scene refused by the insert trigger, an edit refused by the update
    // trigger, and a new "Hall-1" whose name the stored KOLM_SCENE.h already holds, which the
    // message reports as taken instead of giving codes.
    const REFUSED_SAVE saves[] = {
        {nullptr, "Night", 2,
            "The cubes stored scene Night-2 under SN 2, but its record was not saved: the resource manager answered "
            "0x40001:0xffffffff."},
        {"KOLM_SCENE.m", "Meeting", 5,
            "The cubes stored scene Meeting-5 under SN 5, but its record was not saved: the resource manager answered "
            "0x40001:0xffffffff."},
        // The cubes' slot of Hall-1 holds the new scene now.
        {nullptr, "Hall", 1,
            "The cubes stored scene Hall-1 under SN 1, but its record was not saved: its name is taken."},
    };
    for (const REFUSED_SAVE& save : saves) {
        SCOPED_TRACE(save.message);
        seams.prompts->messages.clear();
        // New scenes need the group; an edited scene is opened from its brief record.
        CKOLMModeDlg dialog(save.scene ? Brief(save.scene) : nullptr, Group(kSceneDlgRoot, "Scenes"));
        dialog.show();
        Name(dialog)->setText(save.name);
        // The combo starts at "1", so SN n sits at index n - 1.
        Number(dialog)->setCurrentIndex(save.number - 1);

        Save(dialog);

        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(seams.prompts->messages, std::vector<QString>{save.message});
        // The cubes are asked before the store, so even a refused save has its SaveMode call
        // recorded last.
        ASSERT_FALSE(seams.cubes->Calls().empty());
        EXPECT_EQ(seams.cubes->Calls().back().operations,
            (std::vector<std::pair<std::string, std::string>>{{"SaveMode", std::to_string(save.number)}}));
        if (!save.scene) {
            EXPECT_FALSE(Stored(dialog.Scene()->oid));
        }
    }
    // Neither refused save changed the existing records.
    EXPECT_EQ(Stored("KOLM_SCENE.h")->name, "Hall-1");
    EXPECT_EQ(Stored("KOLM_SCENE.m")->name, "Meeting-3");
    EXPECT_TRUE(seams.prompts->statuses.empty());
}

// A save that no cube took stores nothing: an edited scene keeps its record, a new one gets none, and the dialog
// stays open with the reason. Once the cubes take it (success under any module tag), the same Save stores it.
TEST_F(SceneDialog, ASaveThatNoCubeTookStoresNothingSaysWhyAndCanBeMadeAgain)
{
    Add(StoredScene("KOLM_SCENE.m", "Meeting-3", kWall), kSceneDlgRoot);
    CKOLMModeDlg edited(Brief("KOLM_SCENE.m"), nullptr);
    edited.show();
    // Index 4 selects SN 5 for "Meeting".
    Number(edited)->setCurrentIndex(4);
    CKOLMModeDlg fresh(nullptr, nullptr);
    fresh.show();
    Name(fresh)->setText("Night");
    Number(fresh)->setCurrentIndex(1);

    // The two failing answers lead to different texts below: code 3 yields the "no cube of the
    // wall takes the command" reason, while code 2 is reported with its raw codes.
    seams.cubes->answer = RESULT_STATUS(MODULE_CUBESDK, 3);
    Save(edited);
    seams.cubes->answer = RESULT_STATUS(MODULE_CUBESDK, 2);
    Save(fresh);

    EXPECT_TRUE(edited.isVisible());
    EXPECT_TRUE(fresh.isVisible());
    EXPECT_EQ(seams.prompts->messages,
        (std::vector<QString>{"The cubes did not store scene Meeting-5: no cube of the wall takes the command for all "
                              "its cubes. Nothing was saved; save again once the cubes can be reached.",
            "The cubes did not store scene Night-2: the cube SDK answered 0x30001:0x2. Nothing was saved; save again "
            "once the cubes can be reached."}));
    EXPECT_EQ(Stored("KOLM_SCENE.m")->name, "Meeting-3");
    EXPECT_FALSE(Stored(fresh.Scene()->oid));
    EXPECT_TRUE(seams.prompts->statuses.empty());

    seams.cubes->answer = RESULT_STATUS(MODULE_SERVER, 0);
    // The dialog still holds SN 5, so saving again with a successful answer stores "Meeting-5" and
    // closes it.
    Save(edited);

    EXPECT_EQ(edited.result(), QDialog::Accepted);
    EXPECT_EQ(Stored("KOLM_SCENE.m")->name, "Meeting-5");
    EXPECT_EQ(seams.prompts->statuses, std::vector<QString>{"Scene Meeting-5 saved"});
}

TEST_F(SceneDialog, ActivationLoadsTheNumberAfterTheLastDashOnTheScenesWallUnderItsLockAndSaysSo)
{
    // Replaces the walls seam so the test can count cube commands sent under the wall's lock;
    // kWall is registered so the scene's wall is known.
    auto walls = std::make_shared<LockWatchingWalls>(*seams.cubes);
    walls->walls[kWall] = std::make_shared<WALL_RESOURCE>();
    GuiSeams().walls = walls;
    auto twoWindows = StoredScene("KOLM_SCENE.a", "A-B-12", kWall);
    twoWindows->window.resize(2);
    // Two windows here and one on "Lobby" give the window counts in the status lines.
    twoWindows->window.back().wndrect = {1920, 0, 1920, 1080};
    Add(twoWindows, kSceneDlgRoot);
    auto oneWindow = StoredScene("KOLM_SCENE.l", "Lobby", kWall);
    oneWindow->window.resize(1);
    Add(oneWindow, kSceneDlgRoot);
    Add(StoredScene("KOLM_SCENE.g", "Gone-1", "KOLM_VWALL.gone"), kSceneDlgRoot);
    std::unique_ptr<IKOLMEditResource> handler = CreateAdminDialogs()->CreateEditMode();
    ASSERT_TRUE(dynamic_cast<CKOLMEditMode*>(handler.get()));

    // Five activations: a brief record, a full record, a scene on an unconfigured wall, an unknown
    // oid and a group that reuses a scene's oid. Only the first two send LoadMode: "A-B-12" sends
    // "12", the text after its last dash. "Lobby" has no dash, so its whole name is sent. "Gone-1"
    // gets only a status line, and the last two produce nothing at all.
    handler->ActivateResource(Brief("KOLM_SCENE.a"));
    handler->ActivateResource(oneWindow);
    handler->ActivateResource(Brief("KOLM_SCENE.g"));
    handler->ActivateResource(Brief("KOLM_SCENE.missing"));
    handler->ActivateResource(Group("KOLM_SCENE.a", "not a scene"));

    EXPECT_EQ(seams.cubes->Calls(), (std::vector<RECORDED_CUBE_CALL>{
                                        {kWall, "KOLM_UNIT.7", {{"LoadMode", "12"}}},
                                        {kWall, "KOLM_UNIT.7", {{"LoadMode", "Lobby"}}},
                                    }));
    // Both LoadMode commands went out while the wall's lock was held.
    EXPECT_EQ(walls->sentUnderLock, 2u);
    EXPECT_EQ(CurrentCubeTarget(), "KOLM_UNIT.7");
    EXPECT_EQ(seams.prompts->statuses,
        (std::vector<QString>{"Scene A-B-12 applied: 2 windows", "Scene Lobby applied: 1 window",
            "Scene Gone-1 not applied: its wall is not configured"}));
    EXPECT_TRUE(seams.prompts->messages.empty());
}

TEST_F(SceneDialog, EditingFromTheSceneTreeOpensTheSceneDialog)
{
    Add(StoredScene("KOLM_SCENE.m", "Meeting-3", kWall), kSceneDlgRoot);
    std::vector<QString> shownNames;
    // Runs the lambda for each modal dialog opened and records the dialogs' object names in
    // opened; this lambda only reads the name field.
    CModalAnswer answer([&shownNames](QDialog& dialog) { shownNames.push_back(Name(dialog)->text()); });
    CKOLMEditMode handler;
    ZOLT_RESOURCE_LIST results;

    handler.EditResource(RT_SCENE, Brief("KOLM_SCENE.m"), Group(kSceneDlgRoot, "Scenes"), results);
    handler.EditResource(RT_SCENE, nullptr, Group(kSceneDlgRoot, "Scenes"), results);

    EXPECT_EQ(answer.opened, (std::vector<std::string>{"224", "224"}));
    // The edited scene shows its name without the SN, and a new scene shows an empty name.
    EXPECT_EQ(shownNames, (std::vector<QString>{"Meeting", ""}));
    // Neither opening saved anything, so the caller's list stays empty.
    EXPECT_TRUE(results.empty());
}

// A save and a recall that only some panels took, answered as the cube SDK answers a command for every panel that
// went out for one model of panels and not for the other: 0x30001:1 with a result per model. The scene is stored
// and applied, and the status bar names the panel that did not take it, and why.
TEST_F(SceneDialog, ASaveOrARecallThatOnlySomeCubesTookIsKeptAndNamesTheCubesThatDidNot)
{
    auto wall = Record<WALL_RESOURCE>(kWall, RT_VWALL, "Hall");
    // Two panels at grid columns 0 and 1 with different models on one serial port, both placed on
    // the wall's LSP list.
    for (int x : {0, 1}) {
        auto panel = Record<CUBE_RESOURCE>("KOLM_UNIT.COM3_00x0" + std::to_string(x), RT_UNIT, "panel");
        panel->model = x == 0 ? "QK7140" : "L-764";
        panel->ctrlstring = "Tavik://127.0.0.1/COM=3&SETTING=115200,N,8,1";
        panel->index = GRID_INDEX{x, 0};
        Add(panel, "KOLM_UNIT.ROOT.ID");
        wall->lsp.push_back({panel->oid, panel->index});
    }
    Add(wall, "KOLM_VWALL.ROOT.ID");
    seams.walls->walls[kWall] = wall;
    // An empty target, so the recorded calls carry "" as their target.
    SetCurrentCubeTarget("");
    // The overall answer is code 1 of the cube SDK, with a result per panel: the first panel
    // succeeds and the second gets the given status.
    const auto answer = [this](const char* command, RESULT_STATUS second) {
        seams.cubes->answer = RESULT_STATUS(MODULE_CUBESDK, 1);
        seams.cubes->cubeResults = {
            MakeCubeResult(command, "KOLM_UNIT.COM3_00x00", RESULT_STATUS(MODULE_CUBE_TRANSPORT, 0)),
            MakeCubeResult(command, "KOLM_UNIT.COM3_00x01", second)};
    };

    CKOLMModeDlg dialog(nullptr, Group(kSceneDlgRoot, "Scenes"));
    dialog.show();
    Name(dialog)->setText("Hall");
    Number(dialog)->setCurrentIndex(0);
    // The second panel's transport failure shows up in the save status as a command that did not
    // go out on COM3.
    answer("SaveMode", RESULT_STATUS(MODULE_CUBE_TRANSPORT, 1));
    Save(dialog);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const std::shared_ptr<MODE_RESOURCE> stored = Stored(dialog.Scene()->oid);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "Hall-1");

    answer("LoadMode", RESULT_STATUS(MODULE_CUBESDK, 0x1011));
    // A fresh handler applies the stored record; "0 windows" because the fake wall had no windows
    // to keep.
    CKOLMEditMode().ActivateResource(stored);

    EXPECT_EQ(seams.cubes->Calls(), (std::vector<RECORDED_CUBE_CALL>{
                                        {kWall, "", {{"SaveMode", "1"}}}, {kWall, "", {{"LoadMode", "1"}}}}));
    EXPECT_EQ(seams.prompts->statuses,
        (std::vector<QString>{
            "Scene Hall-1 saved, but not by every cube (cube 01-02: the command did not go out on COM3)",
            "Scene Hall-1 applied: 0 windows, but not by every cube (cube 01-02: answered 0x30001:0x1011)"}));
    EXPECT_TRUE(seams.prompts->messages.empty());
}
