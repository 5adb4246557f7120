#include "DialogControls.h"
#include "MatrixInstallation.h"
#include "ModalDriver.h"
#include "OperatorSteps.h"
#include "ProgramRun.h"
#include "StatusWatch.h"
#include "XGestures.h"
#include "XServer.h"

#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/KOLMWnd.h"
#include "gui/shell/frame/MainFrame.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// A command of 60000 bytes: far more than the matrix's line holds while its far end reads nothing, within what a
// script may make.
const QString kLongCommandBlock = "for (uint k = 0; k < 6000; ++k) code += '0123456789';";

// The administrator stores the block as the one-to-one block of the model AD, which the editor opens on, through
// the editor's Save clicked on the X server.
void StoreScriptOfModelAd(CMatrixInstallation& installation, const QString& block)
{
    CModalDriver& driver = installation.Driver();
    driver.ExpectDialog("277", [&](QDialog& editor) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        ASSERT_EQ(FindControl<QLineEdit>(editor, 1040)->text(), "AD");
        FindControl<QPlainTextEdit>(editor, 1032)->setPlainText(block);
        driver.ExpectMessage("Confirm save matrix[ADprotocol script?");
        QPushButton& save = *FindControl<QPushButton>(editor, 1);
        XClick(save, save.rect().center());
        // A save tries the script as a switch first, in a worker it starts.
        EXPECT_TRUE(WaitUntil(
            [&] {
                const std::vector<std::string> stored
                    = installation.Column("SELECT SCRIPT FROM MATRIX_SCRIPT WHERE MODEL = 'AD'");
                return stored.size() == 1 && stored.front().find(block.toStdString()) != std::string::npos;
            },
            30000))
            << "the script was not stored";
        ClickButton(editor, 2);
    });
    TriggerCommand(installation.Frame(), 32991);
    WaitForAnswers(driver);
    installation.ExpectNothingUnexpected();
}

} // namespace

// M1's script makes a command longer than its line holds while its far end reads nothing, and M1's adapter is pulled
// out while the command is being written. A drop through the X server still opens the window on the panel, and the
// status bar says that M1 went away part-way through the command and how much of it was written.
TEST(MatrixCutCommand, ACommandCutByPullingTheMatrixsAdapterOutSaysTheMatrixWentAwayPartWay)
{
    RunOnOwnXServer([] {
        CProgramRun program({1, 2});
        program.Run([&](CMainFrame& frame) {
            CMatrixInstallation installation(frame, program, 2);
            installation.FillTheScreen();
            installation.SetUp();
            StoreScriptOfModelAd(installation, kLongCommandBlock);
            installation.ShowSignalsThroughX();
            if (testing::Test::HasFailure())
                return;

            PtySerialLine& matrix = program.Line(2);
            matrix.StopReading();
            // The window's thread is writing the command then: the adapter goes from another thread.
            std::jthread puller([&] {
                if (matrix.WaitForUnreadBytes(std::chrono::seconds(60)))
                    program.Adapter(2).PullOut();
            });
            const CStatusWatch status(frame);
            installation.XDropSignal("HDMI", CubeCentre(installation.Canvas(), 0, 0));
            const QRegularExpression cut(QRegularExpression::anchoredPattern(
                "Window [0-9]+ opened: HDMI, but matrix M1 was not switched: COM2 went away while the command was "
                "being written: ([0-9]+) of its 60000 bytes were written"));
            QRegularExpressionMatch told;
            EXPECT_TRUE(WaitUntil(
                [&] {
                    for (const QString& line : status.Lines()) {
                        if (const QRegularExpressionMatch match = cut.match(line); match.hasMatch()) {
                            told = match;
                            return true;
                        }
                    }
                    return false;
                },
                60000))
                << "the status bar was told \"" << status.Lines().join("\", \"").toStdString() << "\"";
            puller.join();
            if (told.hasMatch()) {
                EXPECT_GT(told.captured(1).toInt(), 0) << "no part of the command was written";
                EXPECT_LT(told.captured(1).toInt(), 60000);
            }
            EXPECT_TRUE(WaitUntil([&] { return installation.Canvas().Windows().size() == 1; })) << "no window opened";
            EXPECT_TRUE(SaveScreenshotWhenAsked(frame));
            installation.ExpectNothingUnexpected();
        });
    });
}
