#include "LcdPanelFrames.h"
#include "LineWatch.h"
#include "MatrixInstallation.h"
#include "OperatorSteps.h"
#include "OwnWorkFolder.h"
#include "ProgramRun.h"
#include "WallSession.h"

#include "core/host/BuiltinOperator.h"
#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/frame/MainFrame.h"
#include "gui/shell/seams/GuiSeams.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using FRAMES = std::vector<std::vector<uint8_t>>;
using testing::IsEmpty;

// Logs in, adds the signals to the group "Inputs" and saves a 2 x 2 wall of "QK7140" panels on COM1 with the
// default channels: the signal named "HDMI" feeds every panel's HDMI input.
void SetUpTheWall(CWallSession& session, const std::vector<std::pair<QString, QString>>& inputs)
{
    session.LogInAndAddSignals(inputs);
    ConfigureWall(session.Frame(), session.Driver(), {"Hall", "QK7140", "2", "2", "COM1", ""});
    session.ExpectNothingUnexpected();
}

// What the wall engine answers to an open of the signal on the cube, as a drop asks for it: the window's status and
// its device steps that failed, each as "step tag:code".
struct OPEN_OUTCOME {
    RESULT_STATUS status;
    std::vector<std::string> failedSteps;
};

std::string StatusText(const RESULT_STATUS& status)
{
    std::ostringstream text;
    text << std::hex << "0x" << status.module << ":0x" << status.code;
    return text.str();
}

OPEN_OUTCOME OpenOutcome(const CWallSession& session, const std::string& signal, int row, int column)
{
    INNER_CREATE_WND_PARAM param;
    param.type = WT_LSP;
    param.wndrect = {column * kPanelWidth, row * kPanelHeight, kPanelWidth, kPanelHeight};
    SPATH_ROAD road;
    road.src.oid = signal;
    road.src.type = RT_SIGNAL;
    param.spathroad = {road};
    std::list<INNER_CREATE_WND_PARAM> params{param};
    WND_STATUSTREE_LIST results;
    WallOperations().OpenWallWindows(session.WallId(), GetBuiltinOperator(), params, results);
    EXPECT_EQ(results.size(), 1u);
    OPEN_OUTCOME outcome;
    if (results.empty() || !results.front())
        return outcome;
    outcome.status = results.front()->status;
    for (const DEVICE_CMD_RESULT& step : results.front()->statustree) {
        if (step.status.code != 0)
            outcome.failedSteps.push_back(step.action + " " + StatusText(step.status));
    }
    return outcome;
}

} // namespace

// The signal "Camera" feeds no input: its drop is refused, as the finder answers that it found no road, nothing is
// taken on the way and nothing is sent, so the panel's road stays free for the signal that has one.
TEST(Statuses, ASignalWithoutARoadShowsNoChannelAndLeavesEveryOutputFree)
{
    RunInOwnWorkFolder([] {
        CProgramRun program({1});
        program.Run([&](CMainFrame& frame) {
            CWallSession session(frame, program);
            SetUpTheWall(session, {{"HDMI", "HDMI"}, {"Camera", "HDMI"}});
            if (testing::Test::HasFailure())
                return;
            const CLineWatch panels(program.Line(1));
            session.DropRefused("Camera", 0, 0);
            EXPECT_THAT(OccupiedOutputs(), IsEmpty());
            EXPECT_THAT(panels.Frames(), IsEmpty());
            const std::vector<std::string> camera = session.Column("SELECT OID FROM KOLM_SIGNAL WHERE NAME = 'Camera'");
            ASSERT_EQ(camera.size(), 1u);
            EXPECT_EQ(OpenOutcome(session, camera.front(), 0, 0).status, RESULT_STATUS(MODULE_SPATH, 0x1003));
            EXPECT_THAT(OccupiedOutputs(), IsEmpty());

            const int id = session.DropOnCube("HDMI", 0, 0);
            if (id >= 0)
                session.ExpectOnTheWall(id, 0, 0);
        });
    });
}

// The panels' port cannot be opened, so the window's position frame is not sent: the cube SDK answers the
// position with 0x30001:1, which becomes the window's status, and the window fails; it is not opened. The canvas
// takes a first result code of 1 as no failure, so it shows no message box, and the wall holds no window, so the
// status bar says that none opened, and names the port.
TEST(Statuses, PanelsOnAPortThatCannotBeOpenedGetNoWindowAndTheOpenReportsTheUnsentPosition)
{
    RunInOwnWorkFolder([] {
        CProgramRun program({}, {1});
        program.Run([&](CMainFrame& frame) {
            CWallSession session(frame, program);
            SetUpTheWall(session, {{"HDMI", "HDMI"}});
            if (testing::Test::HasFailure())
                return;
            DropSignal(frame, "HDMI", CubeCentre(session.Canvas(), 0, 0));
            session.ExpectNothingUnexpected();
            EXPECT_EQ(session.StatusText(), "Window could not be opened: HDMI (COM1 cannot be opened or configured)");
            EXPECT_EQ(WallWindowCount(session.WallId()), 0u);
            EXPECT_THAT(session.Canvas().Windows(), IsEmpty());
            EXPECT_THAT(OccupiedOutputs(), IsEmpty());
            const std::vector<std::string> signal = session.Column("SELECT OID FROM KOLM_SIGNAL WHERE NAME = 'HDMI'");
            ASSERT_EQ(signal.size(), 1u);
            const OPEN_OUTCOME outcome = OpenOutcome(session, signal.front(), 0, 0);
            EXPECT_EQ(outcome.status, RESULT_STATUS(MODULE_CUBESDK, 1));
            EXPECT_EQ(outcome.failedSteps, std::vector<std::string>{"SetWndPosition 0x30001:0x1"});
        });
    });
}

// The matrix's port cannot be opened: the device-controller manager answers success whatever the matrix's
// controller did, so the window opens on the panel and the panels' line gets its request, and the status bar says
// that the matrix was not switched and why. Its status is that of every panel window, 0x10001:1: the panels answer
// the window-image commands with 0x30001:0x1012; the matrix is among the failed steps with 0x10001:1, which fails no
// window.
TEST(Statuses, AMatrixOnAPortThatCannotBeOpenedStillLetsTheWindowOpen)
{
    RunInOwnWorkFolder([] {
        CProgramRun program({1}, {2});
        program.Run([&](CMainFrame& frame) {
            CMatrixInstallation installation(frame, program, 2);
            installation.SetUp();
            if (testing::Test::HasFailure())
                return;
            const CLineWatch panels(program.Line(1));
            const int id =
                installation.DropOnCube("HDMI", 0, 0, ", but matrix M1 was not switched: COM2 cannot be opened");
            if (id >= 0)
                installation.ExpectOnTheWall(id, 0, 0);
            EXPECT_EQ(panels.Frames(), FRAMES{LcdWindowFrame({0, 0, 1, 1}, 2, 2)});

            const OPEN_OUTCOME outcome = OpenOutcome(installation, installation.SignalId(), 0, 1);
            EXPECT_EQ(outcome.status, RESULT_STATUS(MODULE_SERVER, 1));
            EXPECT_EQ(outcome.failedSteps, (std::vector<std::string>{"ControllerSwitch 0x10001:0x1",
                                               "WinImageSetTop 0x30001:0x1012", "WinImageShow 0x30001:0x1012"}));
        });
    });
}
