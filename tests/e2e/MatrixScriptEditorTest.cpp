#include "DialogControls.h"
#include "ModalDriver.h"
#include "ProgramRun.h"
#include "XGestures.h"
#include "XServer.h"

#include "devices/scripts/MatrixScriptTemplate.h"
#include "devices/scripts/MatrixWorkerPath.h"
#include "support/RawSqlite.h"
#include "gui/shell/frame/MainFrame.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/GuiSeams.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// The reason beside the editor's result boxes.
constexpr int kReason = 1047;
// A trial starts a worker of its own, and an endless script runs for its 2 s.
constexpr int kTrialBoundMs = 20000;

struct TRIAL {
    const char* name;
    QString block;
    QString bytes;  // the text result box; empty for a trial that fails
    QString reason; // what the reason beside the boxes holds; empty when it is to be empty
    bool withoutWorker = false;
};

// The block tried with a click on the one-to-one "Test" through the X server; the program's answer is the text
// result, or the reason beside the empty boxes.
void Try(QDialog& editor, const TRIAL& trial)
{
    SCOPED_TRACE(trial.name);
    auto& text = *FindControl<QPlainTextEdit>(editor, 1008);
    auto& hex = *FindControl<QPlainTextEdit>(editor, 1009);
    auto& reason = *FindControl<QPlainTextEdit>(editor, kReason);
    FindControl<QPlainTextEdit>(editor, 1032)->setPlainText(trial.block);
    if (trial.withoutWorker)
        std::filesystem::remove(MatrixWorkerPath());
    QPushButton& test = *FindControl<QPushButton>(editor, 1035);
    XClick(test, test.rect().center());
    const bool answered = WaitUntil(
        [&] {
            return trial.reason.isEmpty() ? text.toPlainText() == trial.bytes : reason.toPlainText().contains(trial.reason);
        },
        kTrialBoundMs);
    EXPECT_TRUE(answered) << "text: " << text.toPlainText().toStdString() << "\nreason: "
                          << reason.toPlainText().toStdString();
    EXPECT_EQ(text.toPlainText(), trial.bytes);
    if (trial.reason.isEmpty()) {
        EXPECT_EQ(reason.toPlainText(), "");
    } else {
        EXPECT_EQ(hex.toPlainText(), "");
    }
}

// The editor opened with its command in the running program and worked by the answer, with the driver of what else
// comes up; then closed.
void InEditor(CMainFrame& frame, const std::function<void(QDialog&, CModalDriver&)>& answer)
{
    CModalDriver driver;
    driver.ExpectDialog("277", [&](QDialog& editor) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        answer(editor, driver);
        ClickButton(editor, 2);
    });
    TriggerCommand(frame, 32991);
    WaitForAnswers(driver);
    EXPECT_THAT(driver.TakeUnexpected(), testing::IsEmpty());
}

} // namespace

// An installation's editor tries blocks: one that builds shows its bytes; one with a syntax error shows the
// engine's line, column and message; an endless loop shows the time-out; and once the worker beside the program is
// gone, no other worker runs the trial and the reason names the one missing.
TEST(MatrixScriptEditor, ATrialThatFailsShowsWhyBesideItsEmptyResultBoxes)
{
    RunOnOwnXServer([] {
        CProgramRun program({});
        program.Run([&](CMainFrame& frame) {
            InEditor(frame, [](QDialog& editor, CModalDriver&) {
                const TRIAL trials[] = {
                    {"Builds", "code += 'ok';", "ok", ""},
                    {"SyntaxError", "code += ;", "", "script (9, 9) : ERR  : Expected expression value"},
                    {"EndlessLoop", "while (true) {}", "", "The script was stopped: it ran longer than 2000 ms."},
                    {"WorkerGone", "code += 'ok';", "",
                        QString::fromStdString("The matrix script worker " + MatrixWorkerPath()
                            + " could not be started: No such file or directory."),
                        true},
                };
                for (const TRIAL& trial : trials)
                    Try(editor, trial);
            });
        });
    });
}

// Save tries the script as a switch first: an endless block is refused with the time-out beside the boxes and the
// administrator's message, and the store keeps what it held.
TEST(MatrixScriptEditor, SaveOfAnEndlessLoopIsRefusedWithItsReasonAndStoresNothing)
{
    RunOnOwnXServer([] {
        CProgramRun program({});
        program.Run([&](CMainFrame& frame) {
            const std::string stored = "SELECT MODEL, SCRIPT FROM MATRIX_SCRIPT ORDER BY MODEL";
            const RAW_ROWS before = RawQuery(program.DatabasePath(), stored);
            ASSERT_FALSE(before.empty());
            InEditor(frame, [&](QDialog& editor, CModalDriver& driver) {
                auto& reason = *FindControl<QPlainTextEdit>(editor, kReason);
                // The model the editor opens on, whose stored script a save would replace.
                ASSERT_FALSE(FindControl<QLineEdit>(editor, 1040)->text().isEmpty());
                FindControl<QPlainTextEdit>(editor, 1032)->setPlainText("while (true) {}");
                driver.ExpectMessage("The matrix protocol script is not correct!");
                QPushButton& save = *FindControl<QPushButton>(editor, 1);
                XClick(save, save.rect().center());
                const QString timeOut = "The script was stopped: it ran longer than 2000 ms.";
                EXPECT_TRUE(WaitUntil([&] { return reason.toPlainText().contains(timeOut); }, kTrialBoundMs))
                    << "reason: " << reason.toPlainText().toStdString();
                EXPECT_TRUE(WaitUntil([&] { return driver.AllAnswered(); }, kTrialBoundMs));
                EXPECT_EQ(RawQuery(program.DatabasePath(), stored), before);
            });
        });
    });
}

// Save says in words what a field must hold: a delay that a stored script brought into its field in hex is refused as
// it stands there; once it is mended, the empty test field of the block that Save tries is named, and the one-to-many
// "Outputs" only once that block is filled in, with the focus on it. The store keeps what it held.
TEST(MatrixScriptEditor, SaveNamesADelayThatIsNotPlainAndAnEmptyTestFieldInWords)
{
    RunOnOwnXServer([] {
        CProgramRun program({});
        program.Run([&](CMainFrame& frame) {
            // The script of the model that the editor opens on, with a delay as no save of the editor writes it.
            std::list<std::string> models;
            ASSERT_TRUE(ResourceMgr().ListSupportedModels(RT_MATRIX, models).Succeeded());
            ASSERT_FALSE(models.empty());
            TEXT_PAIR_LIST scripts{{models.front(), {}}};
            ASSERT_TRUE(ResourceMgr().GetXmlData("SCRIPT_MATRIX", scripts).Succeeded());
            ASSERT_EQ(scripts.size(), 1u);
            MATRIX_SCRIPT_PARTS parts = ParseMatrixScript(scripts.front().second);
            parts.cmdDelay = "0x100000000";
            ASSERT_TRUE(ResourceMgr()
                            .SetXmlData("SCRIPT_MATRIX",
                                {{models.front(), ComposeMatrixScript(parts, MATRIX_SCRIPT_MODE::Save)}})
                            .Succeeded());
            const std::string stored = "SELECT MODEL, SCRIPT FROM MATRIX_SCRIPT ORDER BY MODEL";
            const RAW_ROWS before = RawQuery(program.DatabasePath(), stored);
            InEditor(frame, [&](QDialog& editor, CModalDriver& driver) {
                ASSERT_EQ(FindControl<QLineEdit>(editor, 1036)->text(), "0x100000000");
                QPushButton& save = *FindControl<QPushButton>(editor, 1);
                const auto saveAnswers = [&](const QString& message) {
                    driver.ExpectMessage(message);
                    XClick(save, save.rect().center());
                    EXPECT_TRUE(WaitUntil([&] { return driver.AllAnswered(); }, kTrialBoundMs))
                        << message.toStdString();
                };
                saveAnswers("Command delay \"0x100000000\" is not a plain number of milliseconds.");

                TypeInto(editor, 1036, "50");
                FindControl<QPlainTextEdit>(editor, 1042)->setPlainText("");
                TypeInto(editor, 1044, "");
                TypeInto(editor, 1033, "");
                saveAnswers("Save first tries a switch with the test fields' sample: fill in \"Input\" of \"One input "
                            "to one output\".");

                TypeInto(editor, 1033, "1");
                FindControl<QPlainTextEdit>(editor, 1042)->setPlainText("code += chr(input);");
                saveAnswers("Save first tries a switch with the test fields' sample: fill in \"Outputs\" of \"One "
                            "input to many outputs\".");
                QLineEdit* outputs = FindControl<QLineEdit>(editor, 1044);
                EXPECT_TRUE(WaitUntil([&] { return editor.focusWidget() == outputs; }, kTrialBoundMs));
                EXPECT_EQ(RawQuery(program.DatabasePath(), stored), before);
            });
        });
    });
}
