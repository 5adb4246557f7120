/*
 * Checks the group editor dialog from opening to storing: the read-only parent field, the refusal
 * of an empty name, a new group, a rename and a name clash. Each test shows a dialog, drives it
 * with Click and Type, and then checks three things: what the recording prompts received, whether
 * the dialog is still visible, and the KOLM_GROUP rows read straight from the database file.
 * Button 1 accepts and button 2 cancels, as the results show.
 */
#include "gui/dialogs/editors/KOLMGroupDlg.h"
#include "gui/shell/seams/ControlIds.h"
#include "model/vocabulary/ResourceTypes.h"

#include "gui/dialogs/DialogSteps.h"

#include "support/RawSqlite.h"
#include "support/gui/ResourceViewFixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Identifier of the signals' root group, used both as a dialog parent and as the GROUPID expected
// on stored rows.
constexpr const char* kSignalRoot = "KOLM_SIGNAL.ROOT.ID";

// The group dialog over a real resource manager on a fresh Resource.db; message boxes go to the recording
// prompts, and the dialogs are shown without a modal loop, so the test drives them.
class GroupDialogTest : public ResourceViewTest {
protected:
    // Opens the database file read-only, so a check sees what the dialog stored and can never
    // change it.
    RAW_ROWS Rows(const std::string& sql) const { return RawRun(database.DatabasePath(), sql, SQLITE_OPEN_READONLY); }
    RAW_ROWS GroupsNamed(const std::string& name) const
    {
        // Columns come back as OID, LEAF, GROUPID, and the tests index each row in that order.
        return Rows("SELECT OID, LEAF, GROUPID FROM KOLM_GROUP WHERE NAME = '" + name + "'");
    }
};

} // namespace

TEST_F(GroupDialogTest, TheParentFieldShowsTheTypeForAPlaceholderOrARootElseTheParentsName)
{
    // Traced through the cases: a null parent, the signal root (matched without regard to case),
    // or a group with an empty name or identifier all show the member type's name, such as
    // "Signal". A named group shows its own name, "Cams". The signal root used as the parent of
    // scenes shows "KOLM_SIGNAL", because it is not the root for that member type.
    const struct {
        ZOLT_RESOURCE_PTR parent;
        int memberType;
        QString shown;
    } cases[] = {
        {nullptr, RT_SIGNAL, "Signal"},
        {Group("kolm_signal.root.id", "KOLM_SIGNAL"), RT_SIGNAL, "Signal"},
        {Group("KOLM_SCENE.ROOT.ID", "KOLM_SCENE"), RT_SCENE, "Scene"},
        {Group("KOLM_GROUP.cams", ""), RT_SIGNAL, "Signal"},
        {Group("", "Cams"), RT_SIGNAL, "Signal"},
        {Group("KOLM_GROUP.cams", "Cams"), RT_SIGNAL, "Cams"},
        {Group("KOLM_SIGNAL.ROOT.ID", "KOLM_SIGNAL"), RT_SCENE, "KOLM_SIGNAL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        CKOLMGroupDlg dialog(c.parent, c.memberType);
        dialog.show();
        EXPECT_EQ(FindControl<QLineEdit>(dialog, 32790)->text(), c.shown);
        EXPECT_TRUE(FindControl<QLineEdit>(dialog, 32790)->isReadOnly());
        // Every case opens with an empty name box, a hidden 32792 button and the object name
        // "222".
        EXPECT_TRUE(FindControl<QLineEdit>(dialog, 32793)->text().isEmpty());
        EXPECT_FALSE(FindControl<QPushButton>(dialog, 32792)->isVisible());
        EXPECT_EQ(dialog.objectName(), "222");
    }
}

TEST_F(GroupDialogTest, AnEmptyNameIsRefusedBeforeTheStoreIsAsked)
{
    // Row count before the click; comparing it afterwards proves no row was inserted.
    const size_t before = Rows("SELECT OID FROM KOLM_GROUP").size();
    CKOLMGroupDlg dialog(Group(kSignalRoot, "KOLM_SIGNAL"), RT_SIGNAL);
    dialog.show();

    Click(dialog, 1);

    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Name can't be empty!"});
    EXPECT_TRUE(dialog.isVisible());
    // Focus goes back to the name box, so the operator can type a name at once.
    EXPECT_EQ(dialog.focusWidget(), FindControl<QLineEdit>(dialog, 32793));
    EXPECT_EQ(Rows("SELECT OID FROM KOLM_GROUP").size(), before);
}

TEST_F(GroupDialogTest, ANewGroupUnderTheSignalsRootIsStoredForSignals)
{
    CKOLMGroupDlg dialog(Group(kSignalRoot, "KOLM_SIGNAL"), RT_SIGNAL);
    dialog.show();
    // ASSERT stops the test here if the parent field is wrong, since the stored rows below would
    // then mean nothing.
    ASSERT_EQ(FindControl<QLineEdit>(dialog, 32790)->text(), "Signal");
    Type(dialog, 32793, "Cameras");

    Click(dialog, 1);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(seams.prompts->messages.empty());
    const RAW_ROWS rows = GroupsNamed("Cameras");
    ASSERT_EQ(rows.size(), 1u);
    // The stored OID is the one the dialog reports, LEAF holds the member table's name, and
    // GROUPID holds the parent's identifier.
    EXPECT_EQ(rows[0][0], dialog.EditedGroup()->oid);
    EXPECT_TRUE(rows[0][0].starts_with("KOLM_GROUP.")) << rows[0][0];
    EXPECT_EQ(rows[0][1], "KOLM_SIGNAL");
    EXPECT_EQ(rows[0][2], kSignalRoot);
}

TEST_F(GroupDialogTest, RenamingAGroupKeepsItsIdentifier)
{
    Add(Group("KOLM_GROUP.cams", "Cams"), kSignalRoot);
    // Constructor with three arguments: the group being edited, its parent, and the member type.
    CKOLMGroupDlg dialog(Group("KOLM_GROUP.cams", "Cams"), Group(kSignalRoot, "KOLM_SIGNAL"), RT_SIGNAL);
    dialog.show();
    ASSERT_EQ(FindControl<QLineEdit>(dialog, 32793)->text(), "Cams");
    Type(dialog, 32793, "Lobby cameras");

    Click(dialog, 1);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Rows("SELECT NAME, LEAF, GROUPID FROM KOLM_GROUP WHERE OID = 'KOLM_GROUP.cams'"),
        (RAW_ROWS{{"Lobby cameras", "KOLM_SIGNAL", kSignalRoot}}));
    // The old name is gone, so the save updated the row rather than adding a second one.
    EXPECT_TRUE(GroupsNamed("Cams").empty());
}

TEST_F(GroupDialogTest, ANameClashKeepsTheDialogAndTheTypedNameAndCancelThenAddsNothing)
{
    Add(Group("KOLM_GROUP.cams", "Cams"), kSignalRoot);
    CKOLMGroupDlg dialog(Group(kSignalRoot, "KOLM_SIGNAL"), RT_SIGNAL);
    dialog.show();
    Type(dialog, 32793, "Cams");

    Click(dialog, 1);

    // A clash is reported as a failed save, and the dialog stays open with the typed name kept, so
    // the operator can change it or cancel.
    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Failed to save the resource group!"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(FindControl<QLineEdit>(dialog, 32793)->text(), "Cams");

    Click(dialog, 2);

    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // After cancelling, only the group stored before the test exists.
    EXPECT_EQ(GroupsNamed("Cams"), (RAW_ROWS{{"KOLM_GROUP.cams", "KOLM_SIGNAL", kSignalRoot}}));
}
