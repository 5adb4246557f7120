#include "gui/dialogs/AdminDialogFactory.h"
#include "gui/dialogs/editors/KOLMEditMode.h"
#include "gui/dialogs/editors/KOLMModeDlg.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/CubeCommandPath.h"
#include "model/records/WallRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"

#include "gui/dialogs/ModalAnswer.h"
#include "support/ResourceRecord.h"
#include "support/gui/ResourceViewFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr const char* kSceneDlgRoot = "KOLM_SCENE.ROOT.ID";
constexpr const char* kWall = "KOLM_VWALL.left";

std::shared_ptr<MODE_RESOURCE> StoredScene(const std::string& oid, const std::string& name, const std::string& wall)
{
    auto scene = Record<MODE_RESOURCE>(oid, RT_SCENE, name);
    scene->wallid = wall;
    return scene;
}

// A scene as the views list it.
ZOLT_RESOURCE_PTR Brief(const std::string& oid)
{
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
    if (source != "-") {
        window->spathroad.emplace_back();
        window->spathroad.front().src.oid = source;
    }
    return window;
}

// Counts the cube commands sent while the wall's lock was held.
class LockWatchingWalls : public CFakeWallOperations {
public:
    explicit LockWatchingWalls(const CRecordingCubeOperations& cubes) : cubes_(cubes) {}
    bool RunUnderWallLock(const std::string& wallId, const std::function<void()>& work) override
    {
        const size_t before = cubes_.Calls().size();
        const bool known = CFakeWallOperations::RunUnderWallLock(wallId, work);
        sentUnderLock += cubes_.Calls().size() - before;
        return known;
    }
    size_t sentUnderLock = 0;

private:
    const CRecordingCubeOperations& cubes_;
};

class SceneDialog : public ResourceViewTest {
protected:
    void SetUp() override
    {
        SetCurrentCubeWallId("");
        SetCurrentCubeTarget("KOLM_UNIT.7");
    }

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
        return std::dynamic_pointer_cast<MODE_RESOURCE>(manager.GetResource(RT_SCENE, oid, true));
    }
    static QLineEdit* Name(QDialog& dialog) { return FindControl<QLineEdit>(dialog, 32793); }
    static QComboBox* Number(QDialog& dialog) { return FindControl<QComboBox>(dialog, 1086); }
    static void Save(QDialog& dialog) { QTest::mouseClick(FindControl<QPushButton>(dialog, 1), Qt::LeftButton); }
};

} // namespace

TEST_F(SceneDialog, AnExistingSceneOpensSplitAtItsLastDashAndSavesUnderTheNewNumber)
{
    Add(StoredScene("KOLM_SCENE.m", "Big-Meeting-3", kWall), kSceneDlgRoot);
    CKOLMModeDlg dialog(Brief("KOLM_SCENE.m"), nullptr);
    dialog.show();

    EXPECT_EQ(dialog.objectName(), "224");
    EXPECT_EQ(dialog.windowTitle(), "Edit Scene");
    EXPECT_FALSE(dialog.IsNew());
    EXPECT_EQ(Name(dialog)->text(), "Big-Meeting");
    EXPECT_EQ(Number(dialog)->currentText(), "3");
    ASSERT_EQ(Number(dialog)->count(), 16);
    EXPECT_EQ(Number(dialog)->itemText(15), "16");

    Number(dialog)->setCurrentIndex(4);
    Save(dialog);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const std::shared_ptr<MODE_RESOURCE> stored = Stored("KOLM_SCENE.m");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "Big-Meeting-5");
    EXPECT_EQ(stored->closedwndtype, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(seams.cubes->Calls(),
        (std::vector<RECORDED_CUBE_CALL>{{kWall, "KOLM_UNIT.7", {{"SaveMode", "5"}}}}));
    EXPECT_EQ(CurrentCubeWallId(), kWall);
    EXPECT_TRUE(seams.prompts->messages.empty());
}

TEST_F(SceneDialog, ANameWithoutNumberShowsNoSnAndSaveWaitsForOne)
{
    Add(StoredScene("KOLM_SCENE.l", "Lobby", kWall), kSceneDlgRoot);
    Add(StoredScene("KOLM_SCENE.x", "Hall-x7", kWall), kSceneDlgRoot);
    CKOLMModeDlg dialog(Brief("KOLM_SCENE.l"), nullptr);
    dialog.show();
    EXPECT_EQ(Name(dialog)->text(), "Lobby");
    EXPECT_EQ(Number(dialog)->currentIndex(), -1);

    Save(dialog);
    Name(dialog)->clear();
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
    CKOLMModeDlg dialog(nullptr, nullptr);

    EXPECT_TRUE(dialog.IsNew());
    EXPECT_TRUE(dialog.Scene()->wallid.empty());
    EXPECT_TRUE(dialog.Scene()->window.empty());
    EXPECT_EQ(dialog.Scene()->oid.rfind("KOLM_SCENE.", 0), 0u);
    EXPECT_EQ(Number(dialog)->currentIndex(), -1);
}

TEST_F(SceneDialog, ANewSceneKeepsTheFirstWallsWindowsButDeviceWindowsThatCannotBeReplayed)
{
    AddWall(kWall, 3840, 1080);
    auto& windows = seams.walls->windows;
    windows.push_back(Window("dvp past right", WT_DVP, {3000, 0, 1000, 500}));
    windows.push_back(Window("lsp past right", WT_LSP, {3000, 0, 1000, 500}));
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
    EXPECT_EQ(kept, (std::vector<std::string>{"lsp past right", "dvp inside", "dsp without road"}));
    EXPECT_EQ(dialog.Scene()->wallid, kWall);

    dialog.show();
    Name(dialog)->setText("Morning");
    Number(dialog)->setCurrentIndex(1);
    Save(dialog);

    const std::shared_ptr<MODE_RESOURCE> stored = Stored(dialog.Scene()->oid);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "Morning-2");
    EXPECT_EQ(stored->window.size(), 3u);
    EXPECT_EQ(stored->closedwndtype, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(seams.cubes->Calls(), (std::vector<RECORDED_CUBE_CALL>{{kWall, "KOLM_UNIT.7", {{"SaveMode", "2"}}}}));
}

TEST_F(SceneDialog, ARefusedSaveSaysSoAndSendsNothing)
{
    CZOLTResourceMgr withoutDatabase;
    GuiSeams().resources = &withoutDatabase;
    CKOLMModeDlg dialog(nullptr, nullptr);
    dialog.show();
    Name(dialog)->setText("Night");
    Number(dialog)->setCurrentIndex(0);

    Save(dialog);

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Failed to save the scene"});
    EXPECT_TRUE(seams.cubes->Calls().empty());
}

TEST_F(SceneDialog, ActivationLoadsTheNumberAfterTheLastDashOnTheScenesWallUnderItsLockAndSaysSo)
{
    auto walls = std::make_shared<LockWatchingWalls>(*seams.cubes);
    walls->walls[kWall] = std::make_shared<WALL_RESOURCE>();
    GuiSeams().walls = walls;
    auto twoWindows = StoredScene("KOLM_SCENE.a", "A-B-12", kWall);
    twoWindows->window.resize(2);
    twoWindows->window.back().wndrect = {1920, 0, 1920, 1080};
    Add(twoWindows, kSceneDlgRoot);
    auto oneWindow = StoredScene("KOLM_SCENE.l", "Lobby", kWall);
    oneWindow->window.resize(1);
    Add(oneWindow, kSceneDlgRoot);
    Add(StoredScene("KOLM_SCENE.g", "Gone-1", "KOLM_VWALL.gone"), kSceneDlgRoot);
    std::unique_ptr<IKOLMEditResource> handler = CreateAdminDialogs()->CreateEditMode();
    ASSERT_TRUE(dynamic_cast<CKOLMEditMode*>(handler.get()));

    handler->ActivateResource(Brief("KOLM_SCENE.a"));
    handler->ActivateResource(oneWindow);
    handler->ActivateResource(Brief("KOLM_SCENE.g"));
    handler->ActivateResource(Brief("KOLM_SCENE.missing"));
    handler->ActivateResource(Group("KOLM_SCENE.a", "not a scene"));

    EXPECT_EQ(seams.cubes->Calls(), (std::vector<RECORDED_CUBE_CALL>{
                                        {kWall, "KOLM_UNIT.7", {{"LoadMode", "12"}}},
                                        {kWall, "KOLM_UNIT.7", {{"LoadMode", "Lobby"}}},
                                    }));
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
    CModalAnswer answer([&shownNames](QDialog& dialog) { shownNames.push_back(Name(dialog)->text()); });
    CKOLMEditMode handler;
    ZOLT_RESOURCE_LIST results;

    handler.EditResource(RT_SCENE, Brief("KOLM_SCENE.m"), Group(kSceneDlgRoot, "Scenes"), results);
    handler.EditResource(RT_SCENE, nullptr, Group(kSceneDlgRoot, "Scenes"), results);

    EXPECT_EQ(answer.opened, (std::vector<std::string>{"224", "224"}));
    EXPECT_EQ(shownNames, (std::vector<QString>{"Meeting", ""}));
    EXPECT_TRUE(results.empty());
}
