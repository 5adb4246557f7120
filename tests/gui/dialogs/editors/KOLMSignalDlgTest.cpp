/*
 * Checks the signal editor dialog: the signal types it offers with their codes, loading a stored
 * signal by identifier, saving an edit, adding one new signal, and adding a numbered batch. It
 * also checks how the batch fields are validated and what happens when the store refuses part of a
 * batch. Every test starts with the group "Cams" stored under the signals' root. Each test then
 * checks the prompts, the dialog's AddedResources and ReportEditResults, and the KOLM_SIGNAL rows
 * read back through SignalsLike or Rows.
 */
#include "gui/dialogs/editors/KOLMSignalDlg.h"
#include "gui/shell/seams/ControlIds.h"
#include "model/vocabulary/ResourceTypes.h"

#include "gui/dialogs/DialogSteps.h"

#include "support/RawSqlite.h"
#include "support/gui/ResourceViewFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr const char* kSignalDlgRoot = "KOLM_SIGNAL.ROOT.ID";
constexpr const char* kCams = "KOLM_GROUP.cams";

// The signal dialog over a real resource manager on a fresh Resource.db holding the group "Cams"; message boxes
// and beeps go to the recording prompts, and the dialogs are shown without a modal loop.
class SignalDialogTest : public ResourceViewTest {
protected:
    // Runs before each test, so every dialog here can be given a parent group that really exists
    // in the store.
    void SetUp() override { Add(Group(kCams, "Cams"), kSignalDlgRoot); }

    // Reads the combo box's shown text, not the code held in its item data.
    static QString SelectedType(const QWidget& dialog) { return FindControl<QComboBox>(dialog, 32794)->currentText(); }
    RAW_ROWS Rows(const std::string& sql) const { return RawRun(database.DatabasePath(), sql, SQLITE_OPEN_READONLY); }
    // Names and identifiers of the signals stored in the group whose names begin with the prefix, by name.
    RAW_ROWS SignalsLike(const std::string& prefix, const std::string& groupId = kCams) const
    {
        // Matches names with LIKE 'prefix%' and sorts them as text; for example, the prefix
        // "Camera" finds Camera1, Camera2 and Camera3 in that order.
        return Rows("SELECT NAME, OID FROM KOLM_SIGNAL WHERE GROUPID = '" + groupId + "' AND NAME LIKE '" + prefix
            + "%' ORDER BY NAME");
    }
};

} // namespace

TEST_F(SignalDialogTest, ANewSignalOffersTheTypesInOrderAndABatchThatTheBoxSwitches)
{
    // Two nulls give a new signal with no parent, so the parent field shows the type name
    // "Signal".
    CKOLMSignalDlg dialog(nullptr, nullptr);
    dialog.show();

    EXPECT_EQ(dialog.objectName(), "223");
    EXPECT_TRUE(dialog.IsNew());
    EXPECT_EQ(FindControl<QLineEdit>(dialog, 32790)->text(), "Signal");
    auto* types = FindControl<QComboBox>(dialog, 32794);
    // Each type name is paired with the code stored in its item data; the order the box offers is
    // not the order of the codes.
    const std::pair<QString, int> offered[] = {{"VIDEO", 1}, {"DRGB", 6}, {"HDMI", 7}, {"ARGB", 5}, {"DP", 8}, {"HDMI-4K", 128}};
    ASSERT_EQ(types->count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(types->itemText(i), offered[i].first);
        EXPECT_EQ(types->itemData(i).toInt(), offered[i].second);
    }
    EXPECT_EQ(SelectedType(dialog), "VIDEO");
    EXPECT_FALSE(FindControl<QPushButton>(dialog, 32792)->isVisible());
    auto* first = FindControl<QLineEdit>(dialog, 32797);
    auto* last = FindControl<QLineEdit>(dialog, 32798);
    // On a new signal the batch box 32796 is enabled, and the first and last fields follow its
    // state: each click toggles them.
    EXPECT_TRUE(FindControl<QCheckBox>(dialog, 32796)->isEnabled());
    EXPECT_FALSE(first->isEnabled() || last->isEnabled());

    Click(dialog, 32796);
    EXPECT_TRUE(first->isEnabled() && last->isEnabled());
    Click(dialog, 32796);
    EXPECT_FALSE(first->isEnabled() || last->isEnabled());
}

TEST_F(SignalDialogTest, AnExistingSignalIsFetchedAndItsTypeSelectedWithVideoForATypeNotOffered)
{
    const struct {
        int stored;
        QString selected;
    } cases[] = {{7, "HDMI"}, {128, "HDMI-4K"}, {5, "ARGB"}, {3, "VIDEO"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const std::string oid = "KOLM_SIGNAL.s" + std::to_string(c.stored);
        Add(Signal(oid, "S" + std::to_string(c.stored), c.stored), kCams);
        // The caller's record may be brief: the dialog reads the stored one.
        CKOLMSignalDlg dialog(std::make_shared<ZOLT_RESOURCE>(oid, RT_SIGNAL, ""), Group(kCams, "Cams"));
        dialog.show();
        EXPECT_FALSE(dialog.IsNew());
        EXPECT_EQ(FindControl<QLineEdit>(dialog, 32793)->text().toStdString(), "S" + std::to_string(c.stored));
        EXPECT_EQ(FindControl<QLineEdit>(dialog, 32790)->text(), "Cams");
        EXPECT_EQ(SelectedType(dialog), c.selected);
        // The batch box is disabled when an existing signal is edited.
        EXPECT_FALSE(FindControl<QCheckBox>(dialog, 32796)->isEnabled());
    }
}

TEST_F(SignalDialogTest, SavingAnIpVideoSignalStoresVideoUnderTheSameIdentifier)
{
    // Stored with code 3, which is not offered; saving writes VIDEO, code 1, which the OUTPUT
    // column holds as the text "VIDEO".
    Add(Signal("KOLM_SIGNAL.ip", "Street", 3), kCams);
    CKOLMSignalDlg dialog(Signal("KOLM_SIGNAL.ip", "Street", 3), Group(kCams, "Cams"));
    dialog.show();
    Type(dialog, 32793, "Street east");

    Click(dialog, 1);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const auto stored = std::dynamic_pointer_cast<SIGNAL_RESOURCE>(manager.GetResource(RT_SIGNAL, "KOLM_SIGNAL.ip", true));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "Street east");
    EXPECT_EQ(stored->output, 1);
    EXPECT_EQ(Rows("SELECT NAME, OUTPUT FROM KOLM_SIGNAL WHERE OID = 'KOLM_SIGNAL.ip'"),
        (RAW_ROWS{{"Street east", "VIDEO"}}));
    ZOLT_RESOURCE_LIST reported{Signal("KOLM_SIGNAL.x", "Earlier", 1)};
    // After an accepted edit, the edited signal is added after the entries the caller's list
    // already holds.
    dialog.ReportEditResults(reported);
    EXPECT_EQ(Names(reported), (std::vector<std::string>{"Earlier", "Street east"}));
}

TEST_F(SignalDialogTest, ANewSignalGoesToTheGroupWithTheSelectedTypeAndAnEmptyNameIsRefused)
{
    CKOLMSignalDlg dialog(nullptr, Group(kCams, "Cams"));
    dialog.show();
    // Index 2 is HDMI in the offered order, so the stored OUTPUT below is "HDMI".
    FindControl<QComboBox>(dialog, 32794)->setCurrentIndex(2);

    // The first click, with an empty name, is refused; the second click, after a name is typed,
    // goes through.
    Click(dialog, 1);
    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Name can't be empty!"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), FindControl<QLineEdit>(dialog, 32793));

    Type(dialog, 32793, "Desk");
    Click(dialog, 1);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Rows("SELECT NAME, OUTPUT, GROUPID FROM KOLM_SIGNAL WHERE OID = '" + dialog.EditedSignal()->oid + "'"),
        (RAW_ROWS{{"Desk", "HDMI", kCams}}));
    EXPECT_EQ(Names(dialog.AddedResources()), std::vector<std::string>{"Desk"});
}

TEST_F(SignalDialogTest, ABatchAddsOneNumberedSignalPerNumberFromFirstToLast)
{
    // The cases cover three numbers (1 to 3), a single number (5 to 5) and an empty range (5 to
    // 4), which still closes as accepted but adds nothing. The last case uses 4294967295, the
    // largest unsigned 32-bit value, at both ends.
    const struct {
        const char* name;
        QString first;
        QString last;
        std::vector<std::string> added;
    } cases[] = {
        {"Camera", "1", "3", {"Camera1", "Camera2", "Camera3"}},
        {"Door", "5", "5", {"Door5"}},
        {"Gate", "5", "4", {}},
        {"Top", "4294967295", "4294967295", {"Top4294967295"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CKOLMSignalDlg dialog(nullptr, Group(kCams, "Cams"));
        dialog.show();

        SaveBatch(dialog, c.name, c.first, c.last);

        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Names(dialog.AddedResources()), c.added);
        const RAW_ROWS rows = SignalsLike(c.name);
        // Collecting the identifiers in a set proves that every signal in the batch got its own
        // identifier.
        std::set<std::string> oids;
        std::vector<std::string> names;
        for (const auto& row : rows) {
            names.push_back(row[0]);
            oids.insert(row[1]);
            EXPECT_TRUE(row[1].starts_with("KOLM_SIGNAL.")) << row[1];
        }
        EXPECT_EQ(names, c.added);
        EXPECT_EQ(oids.size(), c.added.size());
    }
    // No case shows a message, and the prompts are not reset between cases, so this covers all of
    // them.
    EXPECT_TRUE(seams.prompts->messages.empty());
}

TEST_F(SignalDialogTest, ABatchFieldThatIsNoUnsignedNumberOrTooLargeABatchAddsNothing)
{
    const struct {
        QString first;
        QString last;
        int focused;
        int beeps;
        std::vector<QString> messages;
    } cases[] = {
        {"abc", "3", 32797, 1, {}},
        {"1", "", 32798, 1, {}},
        {"-1", "3", 32797, 1, {}},
        {"1", "4294967296", 32798, 1, {}},
        {"1", "1001", 32798, 0, {"At most 1000 signals can be added at once!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.first + " to " + c.last).toStdString());
        // The prompts belong to the fixture, so their counts are reset before each case.
        seams.prompts->beeps = 0;
        seams.prompts->messages.clear();
        CKOLMSignalDlg dialog(nullptr, Group(kCams, "Cams"));
        dialog.show();

        SaveBatch(dialog, "Camera", c.first, c.last);

        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(seams.prompts->beeps, c.beeps);
        EXPECT_EQ(seams.prompts->messages, c.messages);
        EXPECT_EQ(dialog.focusWidget(), FindControl<QLineEdit>(dialog, c.focused));
        EXPECT_TRUE(dialog.AddedResources().empty());
        EXPECT_TRUE(SignalsLike("Camera").empty());
    }
}

TEST_F(SignalDialogTest, ABatchThatClashesWithAStoredNameKeepsTheSignalsTheStoreAccepted)
{
    // Camera2 is stored under the root, not under Cams, yet it still clashes, so names are checked
    // across groups.
    Add(Signal("KOLM_SIGNAL.c2", "Camera2", 1), kSignalDlgRoot);
    CKOLMSignalDlg dialog(nullptr, Group(kCams, "Cams"));
    dialog.show();

    SaveBatch(dialog, "Camera", "1", "3");

    // The batch goes on past the refused Camera2 and stores Camera3; the dialog stays open with
    // the base name kept.
    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Save signal failed!"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(FindControl<QLineEdit>(dialog, 32793)->text(), "Camera");
    EXPECT_EQ(Names(dialog.AddedResources()), (std::vector<std::string>{"Camera1", "Camera3"}));
    const RAW_ROWS rows = SignalsLike("Camera");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "Camera1");
    EXPECT_EQ(rows[1][0], "Camera3");

    // After cancelling, the reported list holds only the two signals the store accepted, and the
    // caller's "Earlier" entry is not kept.
    Click(dialog, 2);
    ZOLT_RESOURCE_LIST reported{Signal("KOLM_SIGNAL.x", "Earlier", 1)};
    dialog.ReportEditResults(reported);
    EXPECT_EQ(Names(reported), (std::vector<std::string>{"Camera1", "Camera3"}));
}
