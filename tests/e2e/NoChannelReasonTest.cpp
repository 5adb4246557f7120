#include "ChannelSteps.h"
#include "OperatorSteps.h"
#include "OwnWorkFolder.h"
#include "ProgramRun.h"
#include "WallSession.h"

#include "gui/shell/frame/MainFrame.h"
#include "support/CapturedDebugOutput.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <string>

namespace {

const QString kManualConfigureHint = "Manual Configure: hold Shift or Ctrl while opening Wall Setting";

// Drops the signal on the cube: "No Channel" comes up in its box, and the status bar and the debug output say why.
void ExpectRefusedBecause(CWallSession& session, const QString& signal, int row, int column, const QString& reason)
{
    const CapturedDebugOutput debug;
    session.DropRefused(signal, row, column);
    EXPECT_EQ(session.StatusText(), reason);
    EXPECT_NE(debug.Text().find(reason.toStdString() + "\n"), std::string::npos) << reason.toStdString();
}

} // namespace

// Wall Setting connects the panels' inputs to the signals named after them: "HDMI" feeds every HDMI input, nothing
// feeds the DVI inputs, and "Camera" reaches no panel.
TEST(NoChannelReason, ADroppedSignalWithoutARoadNamesThePanelInputWithoutASourceOrTheSignalItLacks)
{
    RunInOwnWorkFolder([] {
        CProgramRun program({1});
        program.Run([&](CMainFrame& frame) {
            CWallSession session(frame, program);
            session.LogInAndAddSignals({{"HDMI", "HDMI"}, {"Camera", "HDMI"}, {"Studio", "DRGB"}});
            ConfigureWall(frame, session.Driver(), {"Hall", "QK7140", "2", "2", "COM1", ""});
            session.ExpectNothingUnexpected();
            if (testing::Test::HasFailure())
                return;
            ExpectRefusedBecause(
                session, "Camera", 0, 1, "No Channel: no input of cube 01-02 leads to Camera. " + kManualConfigureHint);
            ExpectRefusedBecause(session, "Studio", 1, 0,
                "No Channel: input 2 (DRGB) of cube 02-01 has no source. " + kManualConfigureHint);
        });
    });
}

// The matrix M1 takes "HDMI" on its input 1 and "Camera" on its input 2; its output 2 feeds the HDMI inputs of both
// panels of the first row. A window of "HDMI" on the first panel switches that output to input 1, so "Camera" finds
// it taken on its way to the second panel.
TEST(NoChannelReason, ADroppedSignalWhoseRoadIsTakenNamesTheDeviceOutputAndTheWindowHoldingIt)
{
    RunInOwnWorkFolder([] {
        CProgramRun program({1, 2});
        program.Run([&](CMainFrame& frame) {
            CWallSession session(frame, program);
            session.LogInAndAddSignals({{"HDMI", "HDMI"}, {"Camera", "HDMI"}});
            AddMatrix(frame, session.Driver(), {"M1", "HDMI", "AD", "COM2", "9600,N,8,1"}, [&](QDialog& channels) {
                FeedInput(channels, session.Driver(), {1, "Signal", "Inputs", "HDMI", ""});
                FeedInput(channels, session.Driver(), {2, "Signal", "Inputs", "Camera", ""});
            });
            const WALL_SETTING wall{"Hall", "QK7140", "2", "2", "COM1", ""};
            ConfigureWallByHand(frame, session.Driver(), wall, [&](QDialog& channels) {
                for (const char* panel : {"01 x 01", "01 x 02"}) {
                    SelectChannelDevice(channels, panel);
                    FeedInput(channels, session.Driver(), {1, "Matrix", "", "M1", "2"});
                }
            });
            session.ExpectNothingUnexpected();
            if (testing::Test::HasFailure())
                return;
            const int id = session.DropOnCube("HDMI", 0, 0);
            ASSERT_GE(id, 0);
            ExpectRefusedBecause(session, "Camera", 0, 1,
                QString("No Channel: output 2 of M1, on the way from Camera to cube 01-02, is taken by window %1")
                    .arg(id));
        });
    });
}

// The matrix M1 that feeds the HDMI input of the first panel is deleted: the panel's input still names it, so a drop
// there finds no road, and says why.
TEST(NoChannelReason, ADroppedSignalWhosePanelInputIsWiredToADeletedMatrixSaysSo)
{
    RunInOwnWorkFolder([] {
        CProgramRun program({1, 2});
        program.Run([&](CMainFrame& frame) {
            CWallSession session(frame, program);
            session.LogInAndAddSignals({{"HDMI", "HDMI"}});
            AddMatrix(frame, session.Driver(), {"M1", "HDMI", "AD", "COM2", "9600,N,8,1"}, [&](QDialog& channels) {
                FeedInput(channels, session.Driver(), {1, "Signal", "Inputs", "HDMI", ""});
            });
            ConfigureWallByHand(frame, session.Driver(), {"Hall", "QK7140", "2", "2", "COM1", ""},
                [&](QDialog& channels) {
                    SelectChannelDevice(channels, "01 x 01");
                    FeedInput(channels, session.Driver(), {1, "Matrix", "", "M1", "2"});
                });
            DeleteMatrix(frame, session.Driver(), "M1");
            session.ExpectNothingUnexpected();
            if (testing::Test::HasFailure())
                return;
            ExpectRefusedBecause(session, "HDMI", 0, 0,
                "No Channel: input 1 (HDMI) of cube 01-01 is wired to a deleted device. " + kManualConfigureHint);
        });
    });
}
