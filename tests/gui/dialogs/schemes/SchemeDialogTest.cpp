/*
 * Drives the scheme editor and run dialog over a real resource database. Modal dialogs it opens
 * (the scene picker and the delay dialog) are answered by CModalAnswer, which runs a scripted
 * callback and records each opened dialog's object name. Adding scenes takes the delay from the
 * delay controls: a zero delay adds bare scene items, and a nonzero one puts a delay item after
 * each scene. Double-clicks edit a row in place, Save writes the steps to the store, and run mode
 * hides the editing controls. The scheme tree's edit handler opens the edit or the run dialog.
 */
#include "gui/dialogs/AdminDialogFactory.h"
#include "gui/dialogs/schemes/KOLMEditPlan.h"
#include "gui/dialogs/schemes/KOLMPlanDlg.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/views/KOLMDlgContanier.h"
#include "gui/shell/views/KOLMSignalView.h"

#include "SchemeFixture.h"
#include "gui/dialogs/ModalAnswer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using CScenePicker = CKOLMDlgContanier<CKOLMSignalView>;

// Selects the named scenes in the picker and ends it with OK.
std::function<void(QDialog&)> Pick(const QStringList& names)
{
    // Scene names are matched exactly; a name absent from the list would give a null item, so
    // every name passed must be one of the fixture's scenes.
    return [names](QDialog& dialog) {
        auto* picker = dynamic_cast<CScenePicker*>(&dialog);
        ASSERT_TRUE(picker);
        for (const QString& name : names)
            picker->HostedView().List().findItems(name, Qt::MatchExactly).value(0)->setSelected(true);
        // done(Accepted) ends the picker as OK would, so the dialog reads the selection made just
        // above.
        picker->done(QDialog::Accepted);
    };
}

class SchemeDialog : public SchemeTest {
protected:
    // Three scenes on the fixture's wall, named so that the list order Alpha, Beta, Gamma differs
    // from the order the tests select them in.
    void SetUp() override
    {
        AddScene("KOLM_SCENE.a", "Alpha-1");
        AddScene("KOLM_SCENE.b", "Beta-2");
        AddScene("KOLM_SCENE.c", "Gamma-3");
    }
    static void Click(QDialog& dialog, int id) { QTest::mouseClick(FindControl<QPushButton>(dialog, id), Qt::LeftButton); }
    static void SetDelay(QDialog& dialog, const QString& value, const QString& unit)
    {
        FindControl<QLineEdit>(dialog, 32782)->setText(value);
        FindControl<QComboBox>(dialog, 32794)->setCurrentText(unit);
    }
    static void DoubleClick(CKOLMPlanDlg& dialog, int row)
    {
        // Emits the list's double-click signal directly, so the row need not be laid out on
        // screen.
        emit dialog.List().itemDoubleClicked(dialog.List().topLevelItem(row), 2);
    }
    std::shared_ptr<PLAN_RESOURCE> Stored(const std::string& oid)
    {
        // Reads the scheme back through the resource manager, so tests see what Save wrote and not
        // the dialog's own copy; null if the record is not a PLAN_RESOURCE.
        return std::dynamic_pointer_cast<PLAN_RESOURCE>(manager.GetResource(RT_SCHEME, oid, true));
    }

    // Answers each modal dialog with the callback last passed to Set; an empty callback leaves the
    // dialog to end without OK, as a cancel does.
    CModalAnswer answer;
};

} // namespace

// A new scheme starts with the delay controls at 3 Min. The zero delay set below means only scene
// items are added.
TEST_F(SchemeDialog, PickedScenesWithoutDelayBecomeSceneItemsInPickOrder)
{
    CKOLMPlanDlg dialog(nullptr, Group(kSchemeRoot, "Schemes"), false);
    dialog.show();
    EXPECT_EQ(dialog.objectName(), "240");
    EXPECT_EQ(dialog.windowTitle(), "Edit Scheme");
    EXPECT_EQ(FindControl<QLineEdit>(dialog, 32790)->text(), "Schemes");
    EXPECT_EQ(FindControl<QLineEdit>(dialog, 32782)->text(), "3");
    EXPECT_EQ(FindControl<QComboBox>(dialog, 32794)->currentText(), "Min.");
    EXPECT_TRUE(dialog.IsNew());

    SetDelay(dialog, "0", "Min.");
    answer.Set(Pick({"Gamma-3", "Alpha-1", "Beta-2"}));
    Click(dialog, 1000);

    EXPECT_EQ(answer.opened, std::vector<std::string>{"226"});
    // Selected as Gamma, Alpha, Beta, yet added as Alpha, Beta, Gamma, with rows numbered from 1.
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"1|Scene|Alpha-1", "2|Scene|Beta-2", "3|Scene|Gamma-3"}));
    EXPECT_EQ(dialog.Scheme()->sequence, (std::list<PLAN_STEP>{SceneStep("KOLM_SCENE.a"),
                                             SceneStep("KOLM_SCENE.b"), SceneStep("KOLM_SCENE.c")}));
    EXPECT_EQ(SelectedRow(dialog), 0);

    // A cancelled picker adds nothing.
    answer.Set({});
    Click(dialog, 1000);
    EXPECT_EQ(dialog.Scheme()->sequence.size(), 3u);
}

// The first pick, with a zero delay, adds two bare scenes; the second, at 2 Min., adds two scenes
// with a 120000 ms delay item after each.
TEST_F(SchemeDialog, WithADelayEachSceneIsFollowedByADelayItemAndDeleteRenumbers)
{
    CKOLMPlanDlg dialog(nullptr, nullptr, false);
    dialog.show();
    SetDelay(dialog, "0", "Sec.");
    answer.Set(Pick({"Alpha-1", "Beta-2"}));
    Click(dialog, 1000);
    SetDelay(dialog, "2", "Min.");
    answer.Set(Pick({"Gamma-3", "Alpha-1"}));
    Click(dialog, 1000);

    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"1|Scene|Alpha-1", "2|Scene|Beta-2", "3|Scene|Alpha-1",
                                "4|Delay|2Min. ", "5|Scene|Gamma-3", "6|Delay|2Min. "}));
    // The selection moves to the first row of the last pick.
    EXPECT_EQ(SelectedRow(dialog), 2);
    EXPECT_EQ(dialog.Scheme()->sequence.back(), DelayStep(120000));

    // Deleting row 1 (Beta) shifts the rows up, so row 2 is then the delay after the second Alpha;
    // the remaining rows are renumbered 1 to 4.
    dialog.List().setCurrentItem(dialog.List().topLevelItem(1));
    Click(dialog, 1002);
    dialog.List().setCurrentItem(dialog.List().topLevelItem(2));
    Click(dialog, 1002);

    EXPECT_EQ(Rows(dialog),
        (std::vector<std::string>{"1|Scene|Alpha-1", "2|Scene|Alpha-1", "3|Scene|Gamma-3", "4|Delay|2Min. "}));
    EXPECT_EQ(dialog.Scheme()->sequence, (std::list<PLAN_STEP>{SceneStep("KOLM_SCENE.a"), SceneStep("KOLM_SCENE.a"),
                                             SceneStep("KOLM_SCENE.c"), DelayStep(120000)}));
}

TEST_F(SchemeDialog, ADelayThatNoItemCanHoldBeepsAndOpensNoPicker)
{
    CKOLMPlanDlg dialog(nullptr, nullptr, false);
    dialog.show();
    // 50 days does not fit a delay item, so Add refuses before any picker opens.
    SetDelay(dialog, "50", "Day");
    Click(dialog, 1000);
    EXPECT_TRUE(answer.opened.empty());
    EXPECT_EQ(seams.prompts->beeps, 1);
}

TEST_F(SchemeDialog, DoubleClicksChangeADelayOrTheSceneOfARow)
{
    const ZOLT_RESOURCE_PTR brief
        = AddScheme("KOLM_SCHEME.t", {SceneStep("KOLM_SCENE.a"), DelayStep(60000), SceneStep("KOLM_SCENE.gone")});
    CKOLMPlanDlg dialog(brief, nullptr, false);
    dialog.show();
    ASSERT_EQ(Rows(dialog), (std::vector<std::string>{"1|Scene|Alpha-1", "2|Delay|1Min. "}));

    answer.Set([](QDialog& delay) {
        EXPECT_EQ(delay.objectName(), "241");
        EXPECT_EQ(FindControl<QLineEdit>(delay, 32782)->text(), "1");
        FindControl<QLineEdit>(delay, 32782)->setText("90");
        delay.accept();
    });
    DoubleClick(dialog, 1);
    answer.Set([](QDialog& picker) {
        EXPECT_EQ(dynamic_cast<CScenePicker&>(picker).HostedView().List().selectionMode(),
            QAbstractItemView::SingleSelection);
        Pick({"Beta-2"})(picker);
    });
    DoubleClick(dialog, 0);

    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"1|Scene|Beta-2", "2|Delay|1Hour 30Min. "}));
    EXPECT_EQ(dialog.Scheme()->sequence, (std::list<PLAN_STEP>{SceneStep("KOLM_SCENE.b"), DelayStep(5400000),
                                             SceneStep("KOLM_SCENE.gone")}));

    // This answer never accepts, so the delay dialog ends without OK and the step stays at
    // 5400000.
    answer.Set([](QDialog& delay) { EXPECT_EQ(FindControl<QLineEdit>(delay, 32782)->text(), "90"); });
    DoubleClick(dialog, 1);
    EXPECT_EQ(*std::next(dialog.Scheme()->sequence.begin()), DelayStep(5400000));
}

// Each delay row opened and its dialog confirmed as it shows, then Save: the stored scheme and the rows are as
// before, for 90 minutes, 2 hours, 49 days 17 hours 2 minutes 47 seconds, 47 seconds, 0 and the largest delay.
TEST_F(SchemeDialog, EveryDelayOpenedAndConfirmedAsShownIsSavedUnchanged)
{
    // -1 stored as a step's int becomes 0xFFFFFFFF when shown: the same text as 4294967000, but
    // with 295 ms more that OK as shown must keep.
    const std::vector<int> delays{5400000, 7200000, static_cast<int>(4294967000u), 47000, 0, -1};
    std::vector<PLAN_STEP> steps;
    for (const int delay : delays)
        steps.push_back(DelayStep(delay));
    CKOLMPlanDlg dialog(AddScheme("KOLM_SCHEME.t", steps), nullptr, false);
    dialog.show();
    const std::vector<std::string> rows{"1|Delay|1Hour 30Min. ", "2|Delay|2Hour ", "3|Delay|49Day 17Hour 2Min. 47Sec. ",
        "4|Delay|47Sec. ", "5|Delay|0Sec. ", "6|Delay|49Day 17Hour 2Min. 47Sec. "};
    ASSERT_EQ(Rows(dialog), rows);

    answer.Set([](QDialog& delay) { Click(delay, 1); });
    for (int row = 0; row < static_cast<int>(delays.size()); ++row)
        DoubleClick(dialog, row);
    EXPECT_EQ(answer.opened, std::vector<std::string>(delays.size(), "241"));
    Click(dialog, 1);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Rows(dialog), rows);
    const std::shared_ptr<PLAN_RESOURCE> stored = Stored("KOLM_SCHEME.t");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->sequence, std::list<PLAN_STEP>(steps.begin(), steps.end()));
}

TEST_F(SchemeDialog, SaveStoresTheStepsInOrderAndAChangedSchemeInPlace)
{
    CKOLMPlanDlg dialog(nullptr, Group(kSchemeRoot, "Schemes"), false);
    dialog.show();
    SetDelay(dialog, "10", "Sec.");
    answer.Set(Pick({"Beta-2", "Alpha-1"}));
    Click(dialog, 1000);
    Click(dialog, 1);
    EXPECT_TRUE(dialog.isVisible());
    // Save without a name is refused with a message, and the dialog stays open for the name to be
    // filled in.
    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Name can't be empty!"});

    FindControl<QLineEdit>(dialog, 32793)->setText("Tour");
    Click(dialog, 1);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The picks were Beta then Alpha, but the steps follow the list order, each scene followed by
    // a 10 Sec. delay.
    const std::list<PLAN_STEP> saved{
        SceneStep("KOLM_SCENE.a"), DelayStep(10000), SceneStep("KOLM_SCENE.b"), DelayStep(10000)};
    ASSERT_TRUE(Stored(dialog.Scheme()->oid));
    EXPECT_EQ(Stored(dialog.Scheme()->oid)->sequence, saved);
    EXPECT_EQ(Stored(dialog.Scheme()->oid)->name, "Tour");

    // Opened from a brief record holding only the identifier, so the dialog loads the steps and
    // name from the store itself.
    CKOLMPlanDlg again(Record<BASE_PLAN_RESOURCE>(dialog.Scheme()->oid, RT_SCHEME), nullptr, false);
    again.show();
    EXPECT_FALSE(again.IsNew());
    EXPECT_EQ(FindControl<QLineEdit>(again, 32793)->text(), "Tour");
    again.List().setCurrentItem(again.List().topLevelItem(0));
    Click(again, 1002);
    FindControl<QLineEdit>(again, 32793)->setText("Short tour");
    Click(again, 1);

    ZOLT_RESOURCE_LIST schemes;
    manager.ListAllResources(RT_SCHEME, false, schemes);
    // Saving the reopened scheme rewrote the existing record; a second record would make this
    // count 2.
    ASSERT_EQ(schemes.size(), 1u);
    EXPECT_EQ(Stored(dialog.Scheme()->oid)->name, "Short tour");
    EXPECT_EQ(Stored(dialog.Scheme()->oid)->sequence, std::list<PLAN_STEP>(std::next(saved.begin()), saved.end()));
}

TEST_F(SchemeDialog, ARefusedSaveSaysSoAndKeepsTheDialogOpen)
{
    // A resource manager with no database open, so the dialog's save is refused.
    CZOLTResourceMgr withoutDatabase;
    GuiSeams().resources = &withoutDatabase;
    CKOLMPlanDlg dialog(nullptr, nullptr, false);
    dialog.show();
    FindControl<QLineEdit>(dialog, 32793)->setText("Tour");
    Click(dialog, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Save scheme failed!"});
}

TEST_F(SchemeDialog, RunModeShowsOnlyTheListAndItsTwoButtons)
{
    const ZOLT_RESOURCE_PTR brief = AddScheme("KOLM_SCHEME.t", {SceneStep("KOLM_SCENE.a"), DelayStep(1000)});
    // The third argument true opens the same dialog in run mode.
    CKOLMPlanDlg dialog(brief, nullptr, true);
    dialog.show();

    EXPECT_EQ(dialog.windowTitle(), "Execute Scheme");
    EXPECT_FALSE(FindControl<QLineEdit>(dialog, 32793)->isEnabled());
    for (const int id : {1000, 1002})
        EXPECT_FALSE(FindControl<QPushButton>(dialog, id)->isVisible()) << id;
    EXPECT_FALSE(FindControl<QLabel>(dialog, 32884)->isVisible());
    EXPECT_FALSE(FindControl<QLineEdit>(dialog, 32782)->isVisible());
    EXPECT_FALSE(FindControl<QComboBox>(dialog, 32794)->isVisible());
    EXPECT_EQ(FindControl<QPushButton>(dialog, 1)->text(), "Execute");
    EXPECT_EQ(FindControl<QPushButton>(dialog, 2)->text(), "Exit");
    EXPECT_EQ(SelectedRow(dialog), 0);

    // Rows cannot be changed while running.
    DoubleClick(dialog, 1);
    EXPECT_TRUE(answer.opened.empty());
}

TEST_F(SchemeDialog, TheSchemeTreeEditsAndRunsSchemes)
{
    const ZOLT_RESOURCE_PTR brief = AddScheme("KOLM_SCHEME.t", {SceneStep("KOLM_SCENE.a")});
    std::vector<QString> titles;
    std::vector<QString> groups;
    // Each dialog opened by the handler only records its title and group field and ends without
    // OK.
    answer.Set([&](QDialog& dialog) {
        titles.push_back(dialog.windowTitle());
        groups.push_back(FindControl<QLineEdit>(dialog, 32790)->text());
    });
    std::unique_ptr<IKOLMEditResource> handler = CreateAdminDialogs()->CreateEditPlan();
    ASSERT_TRUE(dynamic_cast<CKOLMEditPlan*>(handler.get()));
    ZOLT_RESOURCE_LIST results;

    handler->EditResource(RT_SCHEME, brief, Group(kSchemeRoot, "Schemes"), results);
    handler->ActivateResource(brief);
    // A missing scheme and a record of another type open no dialog, so only two titles are
    // recorded.
    handler->ActivateResource(Record<BASE_PLAN_RESOURCE>("KOLM_SCHEME.missing", RT_SCHEME));
    handler->ActivateResource(Record<ZOLT_RESOURCE>("KOLM_SCENE.a", RT_SCENE));

    EXPECT_EQ(titles, (std::vector<QString>{"Edit Scheme", "Execute Scheme"}));
    EXPECT_EQ(groups, (std::vector<QString>{"Schemes", ""}));
    // Nothing was accepted, so the edit handler reports no changed resources.
    EXPECT_TRUE(results.empty());
}
