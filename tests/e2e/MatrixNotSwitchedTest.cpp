#include "ChannelSteps.h"
#include "DialogControls.h"
#include "LcdPanelFrames.h"
#include "LineWatch.h"
#include "MatrixInstallation.h"
#include "OperatorSteps.h"
#include "ProgramRun.h"
#include "StatusWatch.h"
#include "StoredScriptReading.h"
#include "WallSession.h"
#include "XServer.h"

#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/KOLMWnd.h"
#include "gui/shell/frame/MainFrame.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const QString kNotSwitched = ", but matrix M1 was not switched: COM2 cannot be opened";

// What the program answers to a gesture since the watch was set: the status bar is told the line (waited for).
void ExpectStatus(const CStatusWatch& status, const QString& line)
{
    EXPECT_TRUE(status.WaitFor(line)) << "the status bar was not told \"" << line.toStdString() << "\" but \""
                                      << status.Lines().join("\", \"").toStdString() << "\"";
}

} // namespace

// The matrix M1 on COM2 takes "HDMI" on its input 1 and "Camera" on its input 2; its output 2 feeds the HDMI input of
// the first panel of a 2 x 2 wall on COM1. With M1's adapter pulled out, drops through the X server still open the
// window on the panel and give it the other signal, and the status bar says each time that M1 was not switched and
// why; once the adapter is back, the next drop switches M1.
TEST(MatrixNotSwitched, WithTheMatrixsAdapterPulledOutTheStatusBarSaysItWasNotSwitchedAndWhy)
{
    RunOnOwnXServer([] {
        CProgramRun program({1, 2});
        program.Run([&](CMainFrame& frame) {
            CWallSession session(frame, program);
            session.FillTheScreen();
            session.LogInAndAddSignals({{"HDMI", "HDMI"}, {"Camera", "HDMI"}});
            AddMatrix(frame, session.Driver(), {"M1", "HDMI", "AD", "COM2", "9600,N,8,1"}, [&](QDialog& channels) {
                FeedInput(channels, session.Driver(), {1, "Signal", "Inputs", "HDMI", ""});
                FeedInput(channels, session.Driver(), {2, "Signal", "Inputs", "Camera", ""});
            });
            ConfigureWallByHand(frame, session.Driver(), {"Hall", "QK7140", "2", "2", "COM1", ""},
                [&](QDialog& channels) {
                    SelectChannelDevice(channels, "01 x 01");
                    FeedInput(channels, session.Driver(), {1, "Matrix", "", "M1", "2"});
                });
            session.ExpectNothingUnexpected();
            session.ShowSignalsThroughX();
            if (testing::Test::HasFailure())
                return;
            const QPoint firstPanel = CubeCentre(session.Canvas(), 0, 0);
            const std::vector<std::vector<uint8_t>> panelWindow{LcdWindowFrame({0, 0, 1, 1}, 2, 2)};

            program.Adapter(2).PullOut();
            std::optional<CStatusWatch> status(std::in_place, frame);
            const CLineWatch panels(program.Line(1));
            session.XDropSignal("HDMI", firstPanel);
            ASSERT_TRUE(WaitUntil([&] { return session.Canvas().Windows().size() == 1; })) << "no window opened";
            const CKOLMWnd* window = session.Canvas().Windows().front();
            ASSERT_TRUE(window->Record());
            const int id = window->Record()->id;
            ExpectStatus(*status, QString("Window %1 opened: HDMI").arg(id) + kNotSwitched);
            EXPECT_EQ(panels.Frames(), panelWindow);
            session.ExpectOnTheWall(id, 0, 0);
            EXPECT_TRUE(SaveScreenshotWhenAsked(frame));

            status.emplace(frame);
            session.XDropSignal("Camera", firstPanel);
            ExpectStatus(*status, QString("Window %1 now shows Camera").arg(id) + kNotSwitched);
            ASSERT_NE(WallWindow(session.WallId(), id), nullptr);

            program.Adapter(2).PlugIn();
            status.emplace(frame);
            const CLineWatch matrix(program.Line(2));
            session.XDropSignal("HDMI", firstPanel);
            ExpectStatus(*status, QString("Window %1 now shows HDMI").arg(id));
            const std::vector<std::string> script =
                session.Column("SELECT SCRIPT FROM MATRIX_SCRIPT WHERE MODEL = 'AD'");
            ASSERT_EQ(script.size(), 1u);
            EXPECT_TRUE(WaitUntil([&] { return matrix.Bytes() == SwitchBytesFromScript(script.front(), 1, 2); }))
                << "M1 received \"" << matrix.Bytes() << "\"";
            session.ExpectNothingUnexpected();
        });
    });
}

// M1 on COM2 feeds the panels on COM1, whose adapter is pulled out. A drop through the X server opens no window,
// and the status bar says why and what M1 did for it: switched, its bytes on COM2; once M1's adapter is pulled
// out too, not switched, and why.
TEST(MatrixNotSwitched, AWindowThatCouldNotBeOpenedSaysWhatItsMatrixDid)
{
    RunOnOwnXServer([] {
        CProgramRun program({1, 2});
        program.Run([&](CMainFrame& frame) {
            CMatrixInstallation installation(frame, program, 2);
            installation.FillTheScreen();
            installation.SetUp();
            installation.ShowSignalsThroughX();
            if (testing::Test::HasFailure())
                return;
            const QPoint firstPanel = CubeCentre(installation.Canvas(), 0, 0);
            program.Adapter(1).PullOut();

            std::optional<CStatusWatch> status(std::in_place, frame);
            const CLineWatch matrix(program.Line(2));
            installation.XDropSignal("HDMI", firstPanel);
            ExpectStatus(*status,
                "Window could not be opened: HDMI (the command did not go out on COM1); matrix M1 was switched");
            EXPECT_TRUE(WaitUntil([&] { return matrix.Bytes() == installation.SwitchBytes(0, 0); }))
                << "M1 received \"" << matrix.Bytes() << "\"";

            program.Adapter(2).PullOut();
            status.emplace(frame);
            installation.XDropSignal("HDMI", firstPanel);
            ExpectStatus(*status, "Window could not be opened: HDMI (COM1 cannot be opened or configured); matrix M1 "
                                  "was not switched: COM2 cannot be opened");
            EXPECT_EQ(WallWindowCount(installation.WallId()), 0u);
            EXPECT_TRUE(installation.Canvas().Windows().empty());
            installation.ExpectNothingUnexpected();
        });
    });
}
