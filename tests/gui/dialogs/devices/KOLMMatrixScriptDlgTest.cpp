/*
 * Exercises the matrix-script editor dialog end to end over a fresh resource database: the model
 * list, showing a clicked model's script, the one-to-one and one-to-many trials, and saving and
 * deleting. The fixture's helpers look controls up by numeric id on every call, and StoredScripts
 * and ScriptOf read the MATRIX_SCRIPT table directly, so each test checks what reached the
 * database and not only what the dialog shows. Prompts go to recording seams that outlive each
 * dialog, so tests set answerOk before a click, clear or snapshot the recorded questions, messages
 * and beeps, and compare them afterward. Most cases build a fresh dialog so no field text carries
 * from one case to the next.
 */
#include "devices/scripts/MatrixScriptTemplate.h"
#include "gui/dialogs/AdminDialogFactory.h"
#include "gui/dialogs/devices/KOLMMatrixScriptDlg.h"
#include "gui/dialogs/devices/MatrixScriptTrial.h"
#include "gui/shell/seams/ControlIds.h"
#include "model/vocabulary/ResourceTypes.h"

#include "gui/dialogs/DialogSteps.h"
#include "gui/dialogs/ModalAnswer.h"

#include "support/RawSqlite.h"
#include "support/devices/InProcessScripts.h"
#include "support/gui/ResourceViewFixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The editor over a real resource manager on a fresh Resource.db with its seeded scripts; questions and messages go
// to the recording prompts.
class MatrixScriptDlgTest : public ResourceViewTest {
protected:
    // The model list is the tree with id 1031; like the helpers below, it looks the control up
    // afresh on each call and keeps no pointer between calls.
    static QTreeWidget& Models(const QWidget& dialog) { return *FindControl<QTreeWidget>(dialog, 1031); }
    static QPlainTextEdit& Box(const QWidget& dialog, int id) { return *FindControl<QPlainTextEdit>(dialog, id); }
    static QString Text(const QWidget& dialog, int id) { return FindControl<QLineEdit>(dialog, id)->text(); }
    // Reads column 0 of each top-level row in display order, so comparing with an expected list
    // checks order as well as content.
    static QStringList Rows(const QWidget& dialog)
    {
        QStringList rows;
        for (int row = 0; row < Models(dialog).topLevelItemCount(); ++row)
            rows << Models(dialog).topLevelItem(row)->text(0);
        return rows;
    }
    // First is box 1008 with the trial's text, second is box 1009 with the same bytes in hex, e.g.
    // "2Ma1#a" pairs with "32 4D 61 31 23 61".
    static std::pair<QString, QString> Results(const QWidget& dialog)
    {
        return {Box(dialog, 1008).toPlainText(), Box(dialog, 1009).toPlainText()};
    }
    // Why the last trial or save failed, beside the result boxes.
    static std::string Reason(const QWidget& dialog)
    {
        return FindControl<QPlainTextEdit>(dialog, 1047)->toPlainText().toStdString();
    }

    // Clicks the row of the model, or below the last row for an empty name.
    static void ClickModel(const QWidget& dialog, const QString& model, Qt::KeyboardModifiers keys = {})
    {
        QTreeWidget& list = Models(dialog);
        // The default point lies 5 px in from the left and 2 px above the viewport's bottom edge;
        // the empty-name click relies on it hitting no row.
        QPoint where(5, list.viewport()->height() - 2);
        if (!model.isEmpty()) {
            const QList<QTreeWidgetItem*> rows = list.findItems(model, Qt::MatchExactly);
            // An ASSERT here only returns from this helper; the exact match must find one row, so
            // a duplicated or missing name stops before clicking.
            ASSERT_EQ(rows.size(), 1) << model.toStdString();
            // Scrolling first keeps visualItemRect inside the viewport; for a row out of view its
            // center would lie outside and the click would miss.
            list.scrollToItem(rows.front());
            where = list.visualItemRect(rows.front()).center();
        }
        QTest::mouseClick(list.viewport(), Qt::LeftButton, keys, where);
    }

    void StoreScript(const std::string& model, const MATRIX_SCRIPT_PARTS& parts)
    {
        // Goes through the manager rather than raw SQL, composing the parts in Save mode; as the
        // Hi test shows, the parts are command delay, switch delay, one-to-one block, one-to-many
        // block.
        ASSERT_TRUE(manager.SetXmlData("SCRIPT_MATRIX", {{model, ComposeMatrixScript(parts, MATRIX_SCRIPT_MODE::Save)}})
                        .Succeeded());
    }

    RAW_ROWS StoredScripts() const
    {
        // Ordered by MODEL so two snapshots compare equal only when no row was added, removed or
        // changed.
        return RawQuery(database.DatabasePath(), "SELECT MODEL, SCRIPT FROM MATRIX_SCRIPT ORDER BY MODEL");
    }
    std::vector<std::string> ScriptOf(const std::string& model) const
    {
        // Gives one entry per matching row, so size 0 means no stored script and size 1 means
        // exactly one.
        return RawColumn(database.DatabasePath(), "SELECT SCRIPT FROM MATRIX_SCRIPT WHERE MODEL = '" + model + "'");
    }
};

// Sets a block's text directly, where Type is used for the single-line fields.
void SetBlock(const QWidget& dialog, int id, const QString& text)
{
    FindControl<QPlainTextEdit>(dialog, id)->setPlainText(text);
}

} // namespace

TEST_F(MatrixScriptDlgTest, OpensOnTheSeededModelsAndAClickShowsTheModelsScriptAndItsOneToOneTest)
{
    std::list<std::string> supported;
    ASSERT_TRUE(manager.ListSupportedModels(RT_MATRIX, supported).Succeeded());
    CKOLMMatrixScriptDlg dialog;
    dialog.show();

    QStringList expected;
    for (const std::string& model : supported)
        expected << QString::fromStdString(model);
    EXPECT_EQ(Rows(dialog), expected);
    // The seeded database lists 25 supported matrix models, among them AD and ZhaoKe.
    EXPECT_EQ(expected.size(), 25);
    EXPECT_TRUE(expected.contains("AD") && expected.contains("ZhaoKe"));
    EXPECT_EQ(Models(dialog).currentItem(), Models(dialog).topLevelItem(0));
    EXPECT_EQ(Models(dialog).headerItem()->text(0), "Matrix Model");
    EXPECT_EQ(Models(dialog).selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(dialog.objectName(), "277");
    // The highlighted model's stored script shows from the start.
    const std::vector<std::string> firstScript = ScriptOf(expected.front().toStdString());
    ASSERT_EQ(firstScript.size(), 1u);
    const MATRIX_SCRIPT_PARTS stored = ParseMatrixScript(firstScript.front());
    ASSERT_FALSE(stored.oneToOne.empty());
    // On open the first model's name and stored delays fill 1040, 1036 and 1037, and the trial
    // samples default to input 1 and output 2 for one-to-one, input 1 and outputs "2,3,4" for
    // one-to-many.
    const std::pair<int, QString> initial[] = {{1040, expected.front()},
        {1036, QString::fromStdString(stored.cmdDelay)}, {1037, QString::fromStdString(stored.switchDelay)},
        {1033, "1"}, {1034, "2"}, {1043, "1"}, {1044, "2,3,4"}};
    for (const auto& [id, text] : initial)
        EXPECT_EQ(Text(dialog, id), text) << id;
    EXPECT_EQ(Box(dialog, 1032).toPlainText().toStdString(), stored.oneToOne);
    EXPECT_EQ(Box(dialog, 1042).toPlainText().toStdString(), stored.oneToMore);
    // Control 1039 exists but starts hidden and disabled.
    EXPECT_FALSE(FindControl<QPushButton>(dialog, 1039)->isVisible());
    EXPECT_FALSE(FindControl<QPushButton>(dialog, 1039)->isEnabled());

    // Clicking a model loads its script and runs the one-to-one trial at once, with no button
    // pressed.
    ClickModel(dialog, "AD");

    EXPECT_EQ(Text(dialog, 1040), "AD");
    EXPECT_EQ(Text(dialog, 1036), "0");
    EXPECT_EQ(Text(dialog, 1037), "0");
    EXPECT_EQ(Box(dialog, 1032).toPlainText(), R"(code += output + "Ma" + input + "#a";)");
    EXPECT_EQ(Box(dialog, 1042).toPlainText(), "");
    // AD's block appends output, "Ma", input and "#a"; with input 1 and output 2 that is "2Ma1#a",
    // bytes 0x32 0x4D 0x61 0x31 0x23 0x61.
    EXPECT_EQ(Results(dialog), std::make_pair(QString("2Ma1#a"), QString("32 4D 61 31 23 61")));

    // A click beside the rows keeps what is shown and tests again with the fields as they are now.
    Type(dialog, 1033, "7");
    // With input now 7 the rerun gives "2Ma7#a", so the trial reads the field as typed, not the
    // stored sample.
    ClickModel(dialog, "");
    EXPECT_EQ(Text(dialog, 1040), "AD");
    EXPECT_EQ(Results(dialog), std::make_pair(QString("2Ma7#a"), QString("32 4D 61 37 23 61")));

    // Enter in a block starts a new line; it does not save.
    Box(dialog, 1042).setFocus();
    // No question is recorded afterward, showing Return inserted a newline and started no save.
    QTest::keyClick(&Box(dialog, 1042), Qt::Key_Return);
    EXPECT_EQ(Box(dialog, 1042).toPlainText(), "\n");
    EXPECT_TRUE(seams.prompts->questions.empty());
}

TEST_F(MatrixScriptDlgTest, AStoredScriptReadsBackUnchangedAndItsHighByteTestsWithoutATrailingBlank)
{
    // An empty switch-delay part shows as "0" once the model is clicked.
    StoreScript("Hi", {"12", "", "code += chr(0x80 + input);", ""});
    CKOLMMatrixScriptDlg dialog;
    dialog.show();

    ClickModel(dialog, "Hi");

    EXPECT_EQ(Box(dialog, 1032).toPlainText(), "code += chr(0x80 + input);");
    EXPECT_EQ(Text(dialog, 1036), "12");
    EXPECT_EQ(Text(dialog, 1037), "0");
    // Input 1 gives chr(0x81), a single U+0081 character, and the hex box shows "81" with no
    // trailing space.
    EXPECT_EQ(Results(dialog), std::make_pair(QString(QChar(0x81)), QString("81")));
}

TEST_F(MatrixScriptDlgTest, TheOneToManyTestSkipsEmptyPiecesOfTheOutputs)
{
    CKOLMMatrixScriptDlg dialog;
    dialog.show();
    SetBlock(dialog, 1042, "for (uint o = 0; o < len_output; ++o) code += chr(outputs[o]);");
    Type(dialog, 1043, "9");
    // "2,,3" drops its empty piece, giving outputs 2 and 3, hence "02 03"; input 9 does not appear
    // since the block ignores input.
    Type(dialog, 1044, "2,,3");

    Click(dialog, 1045);

    EXPECT_EQ(Box(dialog, 1009).toPlainText(), "02 03");
}

TEST(MatrixScriptOutputs, EachNonEmptyPieceGivesItsLeadingNumber)
{
    // " 12ab" gives 12 because the leading blank is skipped and trailing letters ignored; "x"
    // still gives 0 since its piece is not empty; "-1" wraps to 0xFFFFFFFF while 99999999999 stops
    // at 0x7FFFFFFF.
    const std::pair<std::string, std::vector<uint32_t>> cases[] = {
        {"2,3,4", {2, 3, 4}},
        {"2,,3,", {2, 3}},
        {" 12ab, 7", {12, 7}},
        {"x", {0}},
        {"", {}},
        {"-1", {0xFFFFFFFF}},
        {"99999999999", {0x7FFFFFFF}},
    };
    for (const auto& [text, outputs] : cases)
        EXPECT_EQ(OutputsFromText(text), outputs) << text;
}

TEST_F(MatrixScriptDlgTest, ATestFieldThatIsNoNumberBeepsTakesTheFocusAndRunsNothing)
{
    const struct {
        int field;
        int button;
        QString text;
    } cases[] = {{1033, 1035, ""}, {1034, 1035, ""}, {1043, 1045, ""}, {1044, 1045, ""}, {1044, 1045, ", ,"}};
    for (const auto& [field, button, text] : cases) {
        SCOPED_TRACE(field);
        CKOLMMatrixScriptDlg dialog;
        dialog.show();
        SetBlock(dialog, 1032, "code += 'x';");
        SetBlock(dialog, 1042, "code += 'y';");
        Box(dialog, 1008).setPlainText("before");
        Type(dialog, field, text);
        // The beep count is read just before the click because the recording prompts keep counting
        // across cases.
        const int beeps = seams.prompts->beeps;

        Click(dialog, button);

        EXPECT_EQ(seams.prompts->beeps, beeps + 1);
        EXPECT_EQ(dialog.focusWidget(), FindControl<QLineEdit>(dialog, field));
        // Box 1008 was preset to "before", so its unchanged text shows no trial ran.
        EXPECT_EQ(Box(dialog, 1008).toPlainText(), "before");
    }
}

TEST_F(MatrixScriptDlgTest, AnEndlessBlockTestsToNothingAndTheEditorAnswersAgain)
{
    CKOLMMatrixScriptDlg dialog;
    dialog.show();
    SetBlock(dialog, 1032, "code += 'ok';");
    Click(dialog, 1035);
    ASSERT_EQ(Results(dialog).first, "ok");

    // The endless loop passes the 2000 ms run limit; both boxes come back empty and the reason has
    // two lines.
    SetBlock(dialog, 1032, "while (true) {}");
    Click(dialog, 1035);
    EXPECT_EQ(Results(dialog), std::make_pair(QString(), QString()));
    EXPECT_EQ(Reason(dialog),
        "The script was stopped: it ran longer than 2000 ms.\n"
        "The script was aborted before it could finish. Probably it timed out.");

    // The next trial runs normally and its success clears the earlier reason.
    SetBlock(dialog, 1032, "code += 'again';");
    Click(dialog, 1035);
    EXPECT_EQ(Results(dialog).first, "again");
    EXPECT_EQ(Reason(dialog), "");
}

// The reason of a trial that produced nothing shows beside the empty boxes: a script that made no bytes shows none.
TEST_F(MatrixScriptDlgTest, ATrialThatFailsShowsWhyBesideTheEmptyResultBoxes)
{
    const struct {
        const char* name;
        QString cmdDelay;
        QString block;
        std::string reason;
    } cases[] = {
        {"SyntaxError", "50", "code += 'a';\ncode += ;",
            "Build() failed.\n"
            "script (6, 1) : INFO : Compiling void make_code(const uint[]&in, const uint[][]&in, string&out)\n"
            "script (10, 9) : ERR  : Expected expression value\n"
            "script (10, 9) : ERR  : Instead found ';'"},
        {"MemoryPastTheCeiling", "50", "array<uint> a; a.resize(1000000000);",
            "The script was stopped: its worker's memory would grow past 16777216 bytes."},
        {"DelayPastItsBound", "2147483647", "code += 'a';",
            "The script's nCmdDelay is 2147483647 ms, past its bound of 1000 ms."},
        {"DelayPastTheSignedRange", "3000000000", "code += 'a';",
            "The script's nCmdDelay is 3000000000 ms, past its bound of 1000 ms."},
        {"NoBytes", "50", "", ""},
    };
    // Delay 3000000000, past the signed 32-bit range, is reported as typed and not wrapped; a
    // 1e9-element array is stopped at the worker's 16777216-byte ceiling; an empty block gives
    // empty boxes and no reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CKOLMMatrixScriptDlg dialog;
        dialog.show();
        Box(dialog, 1008).setPlainText("before");
        Type(dialog, 1036, c.cmdDelay);
        SetBlock(dialog, 1032, c.block);

        Click(dialog, 1035);

        EXPECT_EQ(Results(dialog), std::make_pair(QString(), QString()));
        EXPECT_EQ(Reason(dialog), c.reason);
    }
}

// "  New One " is trimmed before storing, an empty command delay is stored as 0, and bMore is true
// only when a one-to-many block is given.
TEST_F(MatrixScriptDlgTest, SavingStoresTheComposedScriptAfterTheQuestionAndListsTheModelFirst)
{
    const struct {
        QString typed;
        std::string model;
        QString cmdDelay;
        QString oneToMore;
        QString outputs; // the one-to-many test field, which a save without that block does not try
        std::vector<std::string> holds;
    } cases[] = {
        {"  New One ", "New One", "", "", "",
            {"const bool bMore = false;\r\n", "const uint nCmdDelay = 0;\r\n", "const uint nSwitchDelay = 5;\r\n"}},
        {"Zz Many", "Zz Many", "30", "  code += chr(input);\n", "7",
            {"const bool bMore = true;\r\n", "const uint nCmdDelay = 30;\r\n",
                "{//begin_one_to_more\r\ncode += chr(input);\r\n}//end_one_to_more"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        CKOLMMatrixScriptDlg dialog;
        dialog.show();
        Type(dialog, 1040, c.typed);
        Type(dialog, 1036, c.cmdDelay);
        Type(dialog, 1037, "5");
        SetBlock(dialog, 1032, "code += chr(output);\ncode += chr(input);");
        SetBlock(dialog, 1042, c.oneToMore);
        Type(dialog, 1044, c.outputs);
        // Questions are cleared so each case sees only the question of its own save.
        seams.prompts->questions.clear();

        Click(dialog, 1);

        const QString model = QString::fromStdString(c.model);
        EXPECT_EQ(seams.prompts->questions, std::vector<QString>{"Confirm save matrix[" + model + "protocol script?"});
        EXPECT_TRUE(seams.prompts->messages.empty());
        const std::vector<std::string> stored = ScriptOf(c.model);
        ASSERT_EQ(stored.size(), 1u);
        for (const std::string& piece : c.holds)
            EXPECT_NE(stored.front().find(piece), std::string::npos) << piece;
        EXPECT_EQ(ParseMatrixScript(stored.front()).oneToOne, "code += chr(output);\ncode += chr(input);");
        // The saved model moves to the top row, and a count of one shows it was not listed twice.
        EXPECT_EQ(Models(dialog).topLevelItem(0)->text(0), model);
        EXPECT_EQ(Rows(dialog).count(model), 1);
        // Saving leaves the dialog open.
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(MatrixScriptDlgTest, AnExistingModelOfAnyCaseIsReplacedWithoutANewRow)
{
    CKOLMMatrixScriptDlg dialog;
    dialog.show();
    const QStringList before = Rows(dialog);
    ASSERT_TRUE(before.contains("EXTRON"));
    // "extron" matches the seeded "EXTRON" regardless of case; the row list stays the same and the
    // script is stored under the existing spelling.
    Type(dialog, 1040, "extron");
    SetBlock(dialog, 1032, "code += 'E';");

    Click(dialog, 1);

    EXPECT_EQ(Rows(dialog), before);
    const std::vector<std::string> stored = ScriptOf("EXTRON");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(ParseMatrixScript(stored.front()).oneToOne, "code += 'E';");
}

TEST_F(MatrixScriptDlgTest, ARefusedOrCancelledSaveStoresNothing)
{
    const QString notCorrect = "The matrix protocol script is not correct!";
    const QString fillInOutputs = "Save first tries a switch with the test fields' sample: fill in \"Outputs\" of "
                                  "\"One input to many outputs\".";
    // The last three fields have defaults, so the earlier cases can leave them out; with an empty
    // one-to-many block Save tries the one-to-one sample, otherwise the one-to-many sample.
    const struct {
        const char* name;
        QString model;
        QString cmdDelay;
        QString block;
        bool answerOk;
        std::vector<QString> messages;
        size_t questions;
        std::string reason; // beside the result boxes, as a trial of the script shows it
        // A test field emptied (to the text given), with the one-to-many block that decides which block's sample
        // Save tries.
        int emptiedField = 0;
        QString oneToMore = {};
        QString emptiedTo = {};
    } cases[] = {
        {"BlankModel", "   ", "50", "code += 'a';", true, {"Please input matrix model!"}, 0, ""},
        {"BlockThatDoesNotBuild", "M1", "50", "code += ;", true, {notCorrect}, 0,
            "Build() failed.\n"
            "script (6, 1) : INFO : Compiling void make_code(const uint[]&in, const uint[][]&in, string&out)\n"
            "script (9, 9) : ERR  : Expected expression value\n"
            "script (9, 9) : ERR  : Instead found ';'"},
        {"DelayPastItsBound", "M1", "2147483647", "code += 'a';", true, {notCorrect}, 0,
            "The script's nCmdDelay is 2147483647 ms, past its bound of 1000 ms."},
        {"DelayAtTheTopOf32Bits", "M1", "4294967295", "code += 'a';", true, {notCorrect}, 0,
            "The script's nCmdDelay is 4294967295 ms, past its bound of 1000 ms."},
        {"FailsOnTheSample", "M1", "50", "if (output == 2) code += chr(outputs[5]);", true, {notCorrect}, 0,
            "The script ended with an exception.\n"
            "func: void make_code(const uint[]&in, const uint[][]&in, string&out)\n"
            "modl: \n"
            "sect: script\n"
            "line: 9\n"
            "desc: Index out of bounds"},
        {"Cancelled", "M1", "50", "code += 'a';", false, {}, 1, ""},
        // Save tries a switch of the sample of the block it runs: an empty test field of that block is named.
        {"EmptyOneToOneInput", "M1", "50", "code += 'a';", true,
            {"Save first tries a switch with the test fields' sample: fill in \"Input\" of \"One input to one "
             "output\"."},
            0, "", 1033, ""},
        {"EmptyOneToOneOutput", "M1", "50", "code += 'a';", true,
            {"Save first tries a switch with the test fields' sample: fill in \"Output\" of \"One input to one "
             "output\"."},
            0, "", 1034, ""},
        {"EmptyOneToManyInput", "M1", "50", "code += 'a';", true,
            {"Save first tries a switch with the test fields' sample: fill in \"Input\" of \"One input to many "
             "outputs\"."},
            0, "", 1043, "code += 'b';"},
        {"EmptyOneToManyOutputs", "M1", "50", "code += 'a';", true, {fillInOutputs}, 0, "", 1044, "code += 'b';"},
        {"OneToManyOutputsOfSeparatorsOnly", "M1", "50", "code += 'a';", true, {fillInOutputs}, 0, "", 1044,
            "code += 'b';", " , ,"},
    };
    // One snapshot taken before all cases; every refused or cancelled save must leave the table
    // equal to it.
    const RAW_ROWS before = StoredScripts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seams.prompts->messages.clear();
        seams.prompts->questions.clear();
        // Only Cancelled answers No, so it records one question and stores nothing; the others are
        // refused before any question.
        seams.prompts->answerOk = c.answerOk;
        CKOLMMatrixScriptDlg dialog;
        dialog.show();
        const QStringList rows = Rows(dialog);
        Type(dialog, 1040, c.model);
        Type(dialog, 1036, c.cmdDelay);
        SetBlock(dialog, 1032, c.block);
        SetBlock(dialog, 1042, c.oneToMore);
        if (c.emptiedField != 0)
            Type(dialog, c.emptiedField, c.emptiedTo);
        const int beeps = seams.prompts->beeps;

        Click(dialog, 1);

        EXPECT_EQ(seams.prompts->messages, c.messages);
        // A refusal shows a message instead of beeping, unlike the trial buttons.
        EXPECT_EQ(seams.prompts->beeps, beeps) << "a refusal says why in words";
        EXPECT_EQ(Reason(dialog), c.reason);
        EXPECT_EQ(seams.prompts->questions.size(), c.questions);
        EXPECT_EQ(StoredScripts(), before);
        EXPECT_EQ(Rows(dialog), rows);
        // A model of blanks trims to empty, so focus goes to the model field 1040.
        if (c.model.trimmed().isEmpty()) {
            EXPECT_EQ(dialog.focusWidget(), FindControl<QLineEdit>(dialog, 1040));
        }
        if (c.emptiedField != 0) {
            EXPECT_EQ(dialog.focusWidget(), FindControl<QLineEdit>(dialog, c.emptiedField));
        }
    }
}

// The trial counts every command of the switch against the bound on a run's waits, as the switch does, though it
// shows only the first; Save tries the same switch, and a later Save that passes leaves no reason of the one before.
TEST_F(MatrixScriptDlgTest, TheWaitsOfAOneToFifteenSwitchPastTheBoundAreRefusedByTheTrialAndBySave)
{
    // With a 700 ms command delay, 14 outputs wait 9800 ms in all, within the 10000 ms bound, but
    // 15 outputs wait 10500 ms, past it.
    const std::string bound = "The switch would wait 700 ms after each of its 15 commands, past the bound of 10000 ms "
                              "for one run: nothing was sent.";
    const QString fourteen = "1,2,3,4,5,6,7,8,9,10,11,12,13,14";
    CKOLMMatrixScriptDlg dialog;
    dialog.show();
    Type(dialog, 1036, "700");
    SetBlock(dialog, 1042, "for (uint o = 0; o < len_output; ++o) { if (o > 0) code += sp; code += chr(outputs[o]); }");
    Type(dialog, 1040, "Slow");
    const RAW_ROWS before = StoredScripts();

    Type(dialog, 1044, fourteen);
    Click(dialog, 1045);
    // Only the first command's bytes, "01", show in the hex box even though all 14 were counted
    // against the bound.
    EXPECT_EQ(Results(dialog).second, "01");
    EXPECT_EQ(Reason(dialog), "");

    Type(dialog, 1044, fourteen + ",15");
    Click(dialog, 1045);
    EXPECT_EQ(Results(dialog), std::make_pair(QString(), QString()));
    EXPECT_EQ(Reason(dialog), bound);

    // Save tries the same 15-output sample and is refused with the same reason before any question
    // is asked.
    Click(dialog, 1);
    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"The matrix protocol script is not correct!"});
    EXPECT_EQ(Reason(dialog), bound);
    EXPECT_TRUE(seams.prompts->questions.empty());
    EXPECT_EQ(StoredScripts(), before);

    // Back to 14 outputs the save passes, its question is asked, the old reason is cleared and one
    // script is stored.
    Type(dialog, 1044, fourteen);
    Click(dialog, 1);
    EXPECT_EQ(Reason(dialog), "");
    EXPECT_EQ(seams.prompts->questions, std::vector<QString>{"Confirm save matrix[Slowprotocol script?"});
    EXPECT_EQ(ScriptOf("Slow").size(), 1u);
}

// A delay that the script would not read as the number shown, a plain decimal within what its 32-bit global holds,
// is refused as typed, before anything is composed, tried or stored; the dialog stays open with the field to mend.
TEST_F(MatrixScriptDlgTest, ADelayThatIsNotAPlainDecimalWithin32BitsIsRefusedAsTyped)
{
    // 4294967297 is past 2^32 - 1; 000018446744073709551617 is past 64 bits yet still reported as
    // too large, not wrapped; a leading blank, a 0x prefix or a minus sign is refused as not
    // plain. The buttons vary to show Save and both trials check the delays first.
    const struct {
        int field;
        QString value;
        int button;
        QString message;
    } cases[] = {
        {1036, "4294967297", 1, "Command delay 4294967297 is too large: a script's delay holds at most 4294967295 ms."},
        {1036, "99999999999", 1035,
            "Command delay 99999999999 is too large: a script's delay holds at most 4294967295 ms."},
        {1037, "99999999999", 1, "Switch delay 99999999999 is too large: a script's delay holds at most 4294967295 ms."},
        {1037, "000018446744073709551617", 1045,
            "Switch delay 000018446744073709551617 is too large: a script's delay holds at most 4294967295 ms."},
        {1036, " 4294967296", 1, "Command delay \" 4294967296\" is not a plain number of milliseconds."},
        {1037, "0x100000000", 1035, "Switch delay \"0x100000000\" is not a plain number of milliseconds."},
        {1036, "-1", 1045, "Command delay \"-1\" is not a plain number of milliseconds."},
    };
    const RAW_ROWS before = StoredScripts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        seams.prompts->messages.clear();
        seams.prompts->questions.clear();
        CKOLMMatrixScriptDlg dialog;
        dialog.show();
        Type(dialog, 1040, "Long");
        SetBlock(dialog, 1032, "code += 'a';");
        SetBlock(dialog, 1042, "code += 'b';");
        Box(dialog, 1008).setPlainText("before");
        // The reason is preset so the test can show a refusal clears it.
        FindControl<QPlainTextEdit>(dialog, 1047)->setPlainText("the reason of the trial before");
        Type(dialog, c.field, c.value);

        Click(dialog, c.button);

        EXPECT_EQ(seams.prompts->messages, std::vector<QString>{c.message});
        EXPECT_EQ(dialog.focusWidget(), FindControl<QLineEdit>(dialog, c.field));
        EXPECT_TRUE(dialog.isVisible());
        // The refused value stays in the field as typed for the user to correct.
        EXPECT_EQ(Text(dialog, c.field), c.value);
        EXPECT_EQ(Box(dialog, 1008).toPlainText(), "before");
        EXPECT_EQ(Reason(dialog), "") << "a reason beside the refusal would be another trial's";
        EXPECT_TRUE(seams.prompts->questions.empty());
        EXPECT_EQ(StoredScripts(), before);
    }
}

TEST_F(MatrixScriptDlgTest, AStoreThatRefusesTheScriptIsReportedAndAddsNoRow)
{
    CKOLMMatrixScriptDlg dialog;
    dialog.show();
    const QStringList rows = Rows(dialog);
    // The table is dropped after the dialog has listed its models, so only the store fails.
    RawExec(database.DatabasePath(), "DROP TABLE MATRIX_SCRIPT");
    Type(dialog, 1040, "Lost");
    SetBlock(dialog, 1032, "code += 'a';");

    Click(dialog, 1);

    EXPECT_EQ(seams.prompts->messages, std::vector<QString>{"Save matrix protocol script failed!"});
    EXPECT_EQ(Rows(dialog), rows);
}

// A, B and C share one database across both passes, so the No pass must keep A and B for the Yes
// pass to delete.
TEST_F(MatrixScriptDlgTest, DeletingAsksForTheSelectedModelsAndOnOkRemovesTheirRowsAndScripts)
{
    for (const std::string model : {"A", "B", "C"})
        StoreScript(model, {"", "", "code += 'a';", ""});
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        seams.prompts->questions.clear();
        seams.prompts->answerOk = ok;
        CKOLMMatrixScriptDlg dialog;
        dialog.show();
        ClickModel(dialog, "A");
        // Control-click adds B to A within the list's extended selection.
        ClickModel(dialog, "B", Qt::ControlModifier);

        Click(dialog, 1046);

        // The question lists the selected names run together with no separator.
        EXPECT_EQ(seams.prompts->questions, std::vector<QString>{"Delete matrix model:AB"});
        EXPECT_EQ(Rows(dialog).contains("A"), !ok);
        EXPECT_EQ(Rows(dialog).contains("B"), !ok);
        EXPECT_TRUE(Rows(dialog).contains("C"));
        EXPECT_EQ(ScriptOf("A").size(), ok ? 0u : 1u);
        EXPECT_EQ(ScriptOf("B").size(), ok ? 0u : 1u);
        EXPECT_EQ(ScriptOf("C").size(), 1u);
    }
}

TEST_F(MatrixScriptDlgTest, TheAdministrationFactoryOpensTheEditor)
{
    // The answer clicks control 2 in whatever dialog opens modally and records its object name.
    CModalAnswer answer([](QDialog& dialog) { Click(dialog, 2); });

    CreateAdminDialogs()->RunMatrixScriptEditor(nullptr);

    // "277" is the object name the first test checks on the editor.
    EXPECT_EQ(answer.opened, std::vector<std::string>{"277"});
}

// The editor's trials compile and run in the script worker: no script runs in the window's process.
TEST_F(MatrixScriptDlgTest, TheEditorsTrialsRunInTheWorkerNeverInTheWindowsProcess)
{
    // Created before the dialog so it counts over both trials and the save; with the default
    // samples the one-to-one block gives "one12" and len_output for "2,3,4" gives "more3".
    const InProcessScripts inProcess;
    CKOLMMatrixScriptDlg dialog;
    dialog.show();
    Box(dialog, 1032).setPlainText("code += 'one' + input + output;");
    Click(dialog, 1035);
    EXPECT_EQ(Box(dialog, 1008).toPlainText(), "one12");
    Box(dialog, 1042).setPlainText("code += 'more' + len_output;");
    Click(dialog, 1045);
    EXPECT_EQ(Box(dialog, 1008).toPlainText(), "more3");
    Type(dialog, 1040, "InWorker");
    Click(dialog, 1);
    EXPECT_EQ(ScriptOf("InWorker").size(), 1u);

    EXPECT_EQ(inProcess.Allocations(), 0);
}
