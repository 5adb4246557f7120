#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/CubeCommandPath.h"

#include "SchemeFixture.h"
#include "support/FakeClock.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <thread>

namespace {

using std::chrono::milliseconds;

class SchemeRunner : public SchemeTest {
protected:
    void SetUp() override
    {
        SetCurrentCubeTarget("");
        AddScene("KOLM_SCENE.h3", "Hall-3");
        AddScene("KOLM_SCENE.h12", "Hall-3-12");
        AddScene("KOLM_SCENE.l", "Lobby");
    }

    // The run dialog of a stored scheme of the steps.
    std::unique_ptr<CKOLMPlanDlg> RunDialog(const std::vector<PLAN_STEP>& steps)
    {
        auto dialog = std::make_unique<CKOLMPlanDlg>(AddScheme("KOLM_SCHEME.run", steps), nullptr, true);
        dialog->show();
        return dialog;
    }
    static QPushButton& Button(QDialog& dialog, int id) { return *FindControl<QPushButton>(dialog, id); }
    static void Click(QDialog& dialog, int id) { QTest::mouseClick(&Button(dialog, id), Qt::LeftButton); }

    // The "LoadMode" values sent so far, each checked to go to the scenes' wall.
    std::vector<std::string> Loaded() const
    {
        std::vector<std::string> values;
        for (const RECORDED_CUBE_CALL& call : seams.cubes->Calls()) {
            EXPECT_EQ(call.wallId, kSchemeWall);
            EXPECT_EQ(call.operations.front().first, "LoadMode");
            values.push_back(call.operations.front().second);
        }
        return values;
    }
    // Execute, and the first scene's wait over: the runner waits in the delay item that follows, its row posted.
    void RunIntoTheDelay(QDialog& dialog)
    {
        Click(dialog, 1);
        ASSERT_TRUE(clock.AwaitEventWaits(1));
        clock.Advance(milliseconds(5));
        ASSERT_TRUE(clock.AwaitEventWaits(2));
        QCoreApplication::sendPostedEvents(&dialog);
    }
    // Waits, in real time, for the runner to have sent that many commands.
    bool AwaitLoaded(size_t count) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (seams.cubes->Calls().size() < count) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::yield();
        }
        return true;
    }

    FakeClock clock;
};

} // namespace

TEST_F(SchemeRunner, LoadsEachScenesNumberInOrderAndStartsAgain)
{
    clock.EndEventWaitsAtDeadline();
    auto dialog = RunDialog({SceneStep("KOLM_SCENE.h3"), DelayStep(0), SceneStep("KOLM_SCENE.h12"),
        SceneStep("KOLM_SCENE.l")});

    Click(*dialog, 1);
    EXPECT_EQ(Button(*dialog, 1).text(), "Pause");
    ASSERT_TRUE(AwaitLoaded(7));
    Click(*dialog, 2);

    const std::vector<std::string> loaded = Loaded();
    const std::vector<std::string> twoRounds{"3", "12", "Lobby", "3", "12", "Lobby", "3"};
    EXPECT_EQ(std::vector<std::string>(loaded.begin(), loaded.begin() + 7), twoRounds);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    const std::vector<milliseconds> waits = clock.EventWaits();
    EXPECT_EQ(std::vector<milliseconds>(waits.begin(), waits.begin() + 4),
        (std::vector<milliseconds>{milliseconds(5), milliseconds(0), milliseconds(5), milliseconds(5)}));
}

TEST_F(SchemeRunner, ExecuteAgainPausesAfterTheItemInProgressAndTheRowOfTheRunningItemIsSelected)
{
    auto dialog = RunDialog({SceneStep("KOLM_SCENE.h3"), DelayStep(60000), SceneStep("KOLM_SCENE.h12")});
    RunIntoTheDelay(*dialog);
    EXPECT_EQ(SelectedRow(*dialog), 1);

    Click(*dialog, 1);
    EXPECT_EQ(Button(*dialog, 1).text(), "Execute");
    clock.Advance(milliseconds(60000));
    // Paused: the stop that follows is the next thing the runner sees, so nothing more is sent or waited.
    Click(*dialog, 2);

    EXPECT_EQ(Loaded(), std::vector<std::string>{"3"});
    EXPECT_EQ(clock.EventWaits(), (std::vector<milliseconds>{milliseconds(5), milliseconds(60000)}));
}

// A button that lost the focus between its press and its release would take no click: following the running row
// leaves the focus on a button, and takes it to the list from anything else.
TEST_F(SchemeRunner, TheRunningRowIsFollowedWithoutTakingTheFocusFromAButton)
{
    auto dialog = RunDialog({SceneStep("KOLM_SCENE.h3"), DelayStep(60000), SceneStep("KOLM_SCENE.h12")});
    Button(*dialog, 1).setFocus();
    RunIntoTheDelay(*dialog);
    EXPECT_EQ(SelectedRow(*dialog), 1);
    EXPECT_EQ(dialog->focusWidget(), &Button(*dialog, 1));

    FindControl<QLineEdit>(*dialog, 32790)->setFocus();
    clock.Advance(milliseconds(60000));
    ASSERT_TRUE(clock.AwaitEventWaits(3));
    QCoreApplication::sendPostedEvents(dialog.get());
    EXPECT_EQ(SelectedRow(*dialog), 2);
    EXPECT_EQ(dialog->focusWidget(), &dialog->List());
    Click(*dialog, 2);
}

TEST_F(SchemeRunner, PausedRunResumesWithTheNextItem)
{
    auto dialog = RunDialog({SceneStep("KOLM_SCENE.h3"), SceneStep("KOLM_SCENE.l")});
    Click(*dialog, 1);
    ASSERT_TRUE(clock.AwaitEventWaits(1));
    Click(*dialog, 1);
    clock.Advance(milliseconds(5));
    Click(*dialog, 1);
    EXPECT_EQ(Button(*dialog, 1).text(), "Pause");
    ASSERT_TRUE(clock.AwaitEventWaits(2));

    EXPECT_EQ(Loaded(), (std::vector<std::string>{"3", "Lobby"}));
    QCoreApplication::sendPostedEvents(dialog.get());
    EXPECT_EQ(SelectedRow(*dialog), 1);
}

TEST_F(SchemeRunner, ExitDuringAnHourLongDelayEndsTheRunnerAtOnce)
{
    auto dialog = RunDialog({DelayStep(3600000), SceneStep("KOLM_SCENE.h3")});
    Click(*dialog, 1);
    ASSERT_TRUE(clock.AwaitEventWaits(1));

    Click(*dialog, 2);

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(seams.cubes->Calls().empty());
    EXPECT_EQ(clock.EventWaits(), std::vector<milliseconds>{milliseconds(3600000)});
}

TEST_F(SchemeRunner, AnItemWhoseSceneIsGoneSendsNothingAndSelectsNoRow)
{
    AddScene("KOLM_SCENE.gone", "Gone-4");
    const ZOLT_RESOURCE_PTR scheme
        = AddScheme("KOLM_SCHEME.run", {SceneStep("KOLM_SCENE.gone"), SceneStep("KOLM_SCENE.l")});
    RESOURCE_OPRESULT_LIST results;
    VMSG_LIST messages;
    ASSERT_TRUE(manager.DeleteResources("KOLM_CLIENT.admin", {Record<ZOLT_RESOURCE>("KOLM_SCENE.gone", RT_SCENE)},
        results, messages).Succeeded());
    CKOLMPlanDlg dialog(scheme, nullptr, true);
    dialog.show();
    ASSERT_EQ(Rows(dialog), std::vector<std::string>{"1|Scene|Lobby"});

    Click(dialog, 1);
    ASSERT_TRUE(clock.AwaitEventWaits(1));
    QCoreApplication::sendPostedEvents(&dialog);
    EXPECT_EQ(SelectedRow(dialog), -1);
    clock.Advance(milliseconds(5));
    ASSERT_TRUE(clock.AwaitEventWaits(2));
    QCoreApplication::sendPostedEvents(&dialog);
    EXPECT_EQ(SelectedRow(dialog), 0);
    Click(dialog, 2);

    EXPECT_EQ(Loaded(), std::vector<std::string>{"Lobby"});
}

// Each load tells the status bar what the cubes did, as a recall does, and the run goes on as before: a load that
// no cube took says why, the next one that they took replaces it.
TEST_F(SchemeRunner, EachSceneLoadTellsTheStatusBarWhatTheCubesDidWhileTheRunGoesOn)
{
    auto dialog = RunDialog({SceneStep("KOLM_SCENE.h3"), DelayStep(60000)});
    seams.cubes->answer = RESULT_STATUS(MODULE_CUBESDK, 2);
    Click(*dialog, 1);
    ASSERT_TRUE(clock.AwaitEventWaits(1));
    QCoreApplication::sendPostedEvents(dialog.get());
    EXPECT_EQ(seams.prompts->statuses,
        std::vector<QString>{"Scene Hall-3 not applied: the cube SDK answered 0x30001:0x2"});
    EXPECT_EQ(Button(*dialog, 1).text(), "Pause");

    // The runner waits on the clock: the answer it reads next is the one set now.
    seams.cubes->answer = RESULT_STATUS(MODULE_SERVER, 0);
    clock.Advance(milliseconds(5));
    ASSERT_TRUE(clock.AwaitEventWaits(2));
    clock.Advance(milliseconds(60000));
    ASSERT_TRUE(clock.AwaitEventWaits(3));
    QCoreApplication::sendPostedEvents(dialog.get());
    Click(*dialog, 2);

    EXPECT_EQ(Loaded(), (std::vector<std::string>{"3", "3"}));
    EXPECT_EQ(clock.EventWaits(),
        (std::vector<milliseconds>{milliseconds(5), milliseconds(60000), milliseconds(5)}));
    EXPECT_EQ(seams.prompts->statuses,
        (std::vector<QString>{
            "Scene Hall-3 not applied: the cube SDK answered 0x30001:0x2", "Scene Hall-3 applied: 0 windows"}));
}

// Loads that fail faster than the window takes their lines leave one post in its queue, which shows the latest.
TEST_F(SchemeRunner, LoadsFasterThanTheWindowTakesTheirLinesLeaveOnlyTheLatestLine)
{
    clock.EndEventWaitsAtDeadline();
    seams.cubes->answer = RESULT_STATUS(MODULE_CUBESDK, 2);
    auto dialog = RunDialog({SceneStep("KOLM_SCENE.h3"), SceneStep("KOLM_SCENE.l")});
    Click(*dialog, 1);
    ASSERT_TRUE(AwaitLoaded(50));
    Click(*dialog, 2);

    QCoreApplication::sendPostedEvents(dialog.get());
    const QString last = Loaded().back() == "3" ? "Hall-3" : "Lobby";
    EXPECT_EQ(seams.prompts->statuses,
        std::vector<QString>{"Scene " + last + " not applied: the cube SDK answered 0x30001:0x2"});
}

TEST_F(SchemeRunner, ASchemeWithoutItemsDoesNotRun)
{
    auto dialog = RunDialog({});
    Click(*dialog, 1);
    EXPECT_EQ(Button(*dialog, 1).text(), "Execute");
    Click(*dialog, 2);

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(clock.EventWaits().empty());
    EXPECT_TRUE(seams.cubes->Calls().empty());
}

TEST_F(SchemeRunner, DestroyingTheDialogWhileItRunsEndsTheRunnerFirst)
{
    clock.EndEventWaitsAtDeadline();
    auto dialog = RunDialog({SceneStep("KOLM_SCENE.l")});
    Click(*dialog, 1);
    ASSERT_TRUE(AwaitLoaded(2));

    // The runner posts to the dialog: under the sanitizers a post after its end would show.
    dialog.reset();
    QCoreApplication::sendPostedEvents();
}
