#include "LcdPanelFrames.h"
#include "LineWatch.h"
#include "MatrixInstallation.h"
#include "OwnWorkFolder.h"
#include "ProgramRun.h"

#include "gui/shell/frame/MainFrame.h"
#include "spath/graph/SPathDevice.h"
#include "spath/graph/SPathVistor.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int kRow = 1;
constexpr int kColumn = 0;

std::string AsBytes(const std::vector<uint8_t>& frame)
{
    return std::string(frame.begin(), frame.end());
}

// The window request that the panel 02-01 takes for the HDMI input.
std::string PanelWindowRequest()
{
    return AsBytes(LcdWindowFrame({kRow, kColumn, 1, 1}, 2, 2));
}

// How often M1's output is in use.
int MatrixOutputUse(const CMatrixInstallation& installation, int output)
{
    const std::shared_ptr<CSPathDevice> matrix = CSPathVistor::GetInstance().FindDevice(installation.MatrixId());
    const std::shared_ptr<dynamic_outport_link> link = matrix ? matrix->GetOutportLink(output) : nullptr;
    return link ? link->useCount : -1;
}

// The administrator sets the installation up, then drops the signal on the panel 02-01: the window opens there
// through M1, whose output for that panel is taken. Answers what each line received from the drop on.
std::map<uint16_t, std::string> DropThroughTheMatrix(CMatrixInstallation& installation,
    std::initializer_list<uint16_t> comPorts)
{
    installation.SetUp();
    if (testing::Test::HasFailure())
        return {};
    installation.ExpectTheFeedsStored();
    std::map<uint16_t, std::unique_ptr<CLineWatch>> watches;
    for (const uint16_t port : comPorts)
        watches[port] = std::make_unique<CLineWatch>(installation.Line(port));
    const int id = installation.DropOnCube("HDMI", kRow, kColumn);
    if (id >= 0) {
        installation.ExpectOnTheWall(id, kRow, kColumn);
        EXPECT_EQ(MatrixOutputUse(installation, CMatrixInstallation::MatrixOutput(kRow, kColumn)), 1);
    }
    std::map<uint16_t, std::string> received;
    for (const auto& [port, watch] : watches)
        received[port] = watch->Bytes();
    return received;
}

} // namespace

TEST(MatrixBetween, ADroppedSignalSwitchesTheMatrixOnItsOwnLineAndOpensTheWindowOnThePanel)
{
    RunInOwnWorkFolder([] {
        CProgramRun program({1, 2});
        program.Run([&](CMainFrame& frame) {
            CMatrixInstallation installation(frame, program, 2);
            std::map<uint16_t, std::string> received = DropThroughTheMatrix(installation, {1, 2});
            EXPECT_EQ(received[2], installation.SwitchBytes(kRow, kColumn));
            EXPECT_EQ(received[1], PanelWindowRequest());
        });
    });
}

// The matrix's command goes out before the panels' request: the switch settles before the window shows.
TEST(MatrixBetween, OnThePanelsLineTheMatrixCommandComesWholeBeforeTheWindowRequest)
{
    RunInOwnWorkFolder([] {
        CProgramRun program({1});
        program.Run([&](CMainFrame& frame) {
            CMatrixInstallation installation(frame, program, 1);
            std::map<uint16_t, std::string> received = DropThroughTheMatrix(installation, {1});
            EXPECT_EQ(received[1], installation.SwitchBytes(kRow, kColumn) + PanelWindowRequest());
        });
    });
}

// The USB adapter of the panels' line, which the matrix shares, is pulled out and plugged in again at the same path:
// the next drop switches the matrix and opens the window on the new device.
TEST(MatrixBetween, AfterTheSharedLinesAdapterIsPluggedInAgainTheNextDropReachesTheNewDevice)
{
    RunInOwnWorkFolder([] {
        CProgramRun program({1});
        program.Run([&](CMainFrame& frame) {
            CMatrixInstallation installation(frame, program, 1);
            std::map<uint16_t, std::string> received = DropThroughTheMatrix(installation, {1});
            ASSERT_EQ(received[1], installation.SwitchBytes(kRow, kColumn) + PanelWindowRequest());

            program.Adapter(1).PullOut();
            program.Adapter(1).PlugIn();
            const CLineWatch newDevice(program.Line(1));
            const int id = installation.DropOnCube("HDMI", 0, 1);
            ASSERT_GE(id, 0);
            installation.ExpectOnTheWall(id, 0, 1);
            EXPECT_EQ(newDevice.Bytes(), installation.SwitchBytes(0, 1) + AsBytes(LcdWindowFrame({0, 1, 1, 1}, 2, 2)));
        });
    });
}
