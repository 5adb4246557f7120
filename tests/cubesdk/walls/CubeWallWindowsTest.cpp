/*
 * Drives window placement, moving, closing, image commands and the synchronisation cube on walls
 * of 08LCD panel drivers. It checks three things: the frames that reach the pseudo-terminal, the
 * rectangle handed back in rect_, and the per-cube results in result_.subroutine. Wall builds a
 * grid and points every cube's loop map from kSource through one inner key to channel 0. Window
 * gives every listed cube a piece of that source and marks it as shown. result_ and rect_ belong
 * to the fixture, so a test with several calls clears the subroutine list where it needs a fresh
 * count.
 */
#include "RecordedCubeFrames.h"
#include "cubesdk/PtyCubeWallTest.h"

#include "cubedrv/drivers/ProjectorQOV2.h"
#include "cubesdk/tables/CubeSdkStatus.h"

#include <chrono>

namespace {

using namespace cube_wall_test;
using std::chrono::milliseconds;

// The whole call's status in the cases below where a cube's own result is a failure.
const RESULT_STATUS kPartlyFailed(MODULE_CUBESDK, CUBESDK_PARTLY_FAILED);
// The window's source, the key the cubes' loop maps know.
constexpr int32_t kSource = 9;
// The key that joins loopMap to inputChannelMap; it only has to be the same in both maps.
constexpr uint32_t kInnerKey = 1;

// A cube position as the close and move calls take it, with the row in the low byte and the column
// in the next byte, so Packed(0, 2) is 0x200, or 512.
int32_t Packed(uint8_t row, uint8_t column)
{
    return row | (column << 8);
}

// Panels of real 08LCD drivers on COM3, a pseudo-terminal; the clock does not sleep.
class CubeWallWindows : public PtyCubeWallTest {
protected:
    // Every driver starts on channel 0, so each test sees the single-input frame unless it sets
    // another channel.
    CUBE_WALL_PTR Wall(uint8_t rows, uint8_t columns, const std::string& model = "QK7140")
    {
        CUBE_WALL_PTR wall = GridWall(rows, columns, model);
        for (CUBE_WALL_DRIVER& entry : wall->Drivers())
            ShowChannel(*entry.driver, 0);
        return wall;
    }

    // The cube shows the source on that input channel.
    static void ShowChannel(CProjector& cube, uint32_t channel)
    {
        // Both maps are needed because the source maps to kInnerKey and only that key maps to the
        // channel; a source missing from loopMap, such as 77 below, reaches no channel.
        cube.loopMap[kSource] = kInnerKey;
        cube.inputChannelMap[kInnerKey] = channel;
    }

    // A window over the cubes, shown on all of them.
    static CUBE_OPEN_WND_PARAM_SDK Window(const std::vector<CUBE_POSITION>& cubes, int32_t source = kSource)
    {
        // The handle, rectangle and style are fixed values. shownCubes is filled after the
        // conversion so that every listed cube counts as shown.
        CUBE_OPEN_WND_PARAM host;
        host.handle = 0x5001;
        host.rect = {10, 10, 100, 100};
        host.style = 33;
        for (const CUBE_POSITION cube : cubes)
            host.pieces[cube] = {source, 0};
        CUBE_OPEN_WND_PARAM_SDK sdk = BuildOpenWndParamSdk(host);
        for (const CUBE_POSITION cube : cubes)
            sdk.shownCubes.insert(cube);
        return sdk;
    }

    // Shared by the calls within one test: subroutine collects the per-cube results and rect_
    // takes the window's wall rectangle.
    DEVICE_CMD_RESULT result_;
    WND_RECT rect_;
};

TEST_F(CubeWallWindows, AWindowOverFourPanelsIsOneFrameToTheTopLeftPanel)
{
    const CUBE_WALL_PTR wall = Wall(2, 2);
    // All four cubes of the 2 × 2 wall carry the window, yet only one frame goes out, addressed to
    // 00-00.
    EXPECT_EQ(wall->SetWndPosition(result_, Window({{0, 0}, {0, 1}, {1, 0}, {1, 1}}), rect_), kDone);
    EXPECT_EQ(LineFrames(), (Frames{{0xE0, 0x10, 0x07, 0x02, 0x11, 0x00, 0x00, 0x01, 0x01, 0x02, 0x02, 0x06, 0x02,
                                0x00, 0x00, 0x00}}));
    // The rectangle is x, y, width, height. With 1920 × 1080 panels the width is 2 × 1920 = 3840
    // and the height is 2 × 1080 = 2160.
    EXPECT_EQ(rect_, (WND_RECT{0, 0, 3840, 2160}));
    ASSERT_EQ(result_.subroutine.size(), 1u);
    EXPECT_EQ(result_.subroutine.front().action, "SetWndPosition");
    EXPECT_EQ(result_.subroutine.front().oid, "00-00");
    EXPECT_EQ(result_.subroutine.front().status, kSent);
    EXPECT_EQ(result_.subroutine.front().type, 0x1007);
    // One 150 ms pause follows the frame that went out; the fake clock records it instead of
    // sleeping.
    EXPECT_EQ(clock_.Sleeps(), std::vector<milliseconds>{milliseconds(150)});
}

TEST_F(CubeWallWindows, PanelsShowingTwoInputsTakeTheSplitFrame)
{
    const CUBE_WALL_PTR wall = Wall(2, 2);
    // The third and fourth drivers move to channel 1, so the window's cubes no longer share one
    // input.
    ShowChannel(*wall->Drivers()[2].driver, 1);
    ShowChannel(*wall->Drivers()[3].driver, 1);
    EXPECT_EQ(wall->SetWndPosition(result_, Window({{0, 0}, {0, 1}, {1, 0}, {1, 1}}), rect_), kDone);
    // Still one frame of the same sixteen-byte length, but with every byte zero; the rectangle
    // does not depend on the channels.
    EXPECT_EQ(LineFrames(), Frames{std::vector<uint8_t>(16, 0)});
    EXPECT_EQ(rect_, (WND_RECT{0, 0, 3840, 2160}));
}

TEST_F(CubeWallWindows, AWindowOverTwoRowsOfThreeSpansTheirWidth)
{
    const CUBE_WALL_PTR wall = Wall(2, 3);
    // Three columns and two rows give a width of 3 × 1920 = 5760 and a height of 2 × 1080 = 2160.
    EXPECT_EQ(wall->SetWndPosition(result_, Window({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}), rect_), kDone);
    EXPECT_EQ(LineFrames(), (Frames{{0xE0, 0x10, 0x07, 0x02, 0x11, 0x00, 0x00, 0x01, 0x02, 0x02, 0x03, 0x06, 0x02,
                                0x00, 0x00, 0x00}}));
    EXPECT_EQ(rect_, (WND_RECT{0, 0, 5760, 2160}));
}

TEST_F(CubeWallWindows, AMovedWindowTellsTheCubeItLeavesThroughThePositionFrame)
{
    const CUBE_WALL_PTR wall = Wall(1, 3);
    CUBE_MOVE_WND_PARAM move;
    move.handle = 0x5001;
    // The window now lies on columns 1 and 2 of a single-row wall.
    move.pieces = {{{0, 1}, {kSource, 0}}, {{0, 2}, {kSource, 0}}};
    // It covered columns 0 and 1 before, so column 0 is the cube it leaves. That departure travels
    // in the same position frame, not in a close.
    move.coveredBefore = {Packed(0, 0), Packed(0, 1)};
    EXPECT_EQ(wall->MoveLspWnd(move, rect_, result_), kDone);
    EXPECT_EQ(LineFrames(), (Frames{{0xE0, 0x10, 0x07, 0x02, 0x11, 0x00, 0x01, 0x00, 0x02, 0x01, 0x03, 0x06, 0x02,
                                0x00, 0x00, 0x00}}));
    // x is column 1's left edge, 1 × 1920. The width covers two columns, 2 × 1920 = 3840, and the
    // height is one row, 1080.
    EXPECT_EQ(rect_, (WND_RECT{1920, 0, 3840, 1080}));
}

TEST_F(CubeWallWindows, WindowsThatCannotBePlacedAreRefusedOrReportTheirFailure)
{
    {
        SCOPED_TRACE("rear-projection cubes");
        // Refused before any cube is addressed, so there is no per-cube result and, as checked
        // after the next block, no bytes on the line.
        const CUBE_WALL_PTR wall = Wall(2, 2, "QOV-X");
        EXPECT_EQ(wall->SetWndPosition(result_, Window({{0, 0}, {0, 1}}), rect_),
            RESULT_STATUS(MODULE_CUBESDK, CUBESDK_WINDOWS_NOT_SUPPORTED));
        EXPECT_TRUE(result_.subroutine.empty());
    }
    {
        SCOPED_TRACE("an 08LCD model the registry does not hold");
        // A model missing from the registry is refused the same way.
        const CUBE_WALL_PTR wall = Wall(2, 2, "L-764");
        EXPECT_EQ(wall->SetWndPosition(result_, Window({{0, 0}}), rect_),
            RESULT_STATUS(MODULE_CUBESDK, CUBESDK_MODEL_NOT_REGISTERED));
        EXPECT_TRUE(result_.subroutine.empty());
    }
    // Neither refused wall wrote anything to the line.
    EXPECT_TRUE(LineFrames().empty());
    {
        SCOPED_TRACE("a source the panels' loop maps do not know");
        const CUBE_WALL_PTR wall = Wall(2, 2);
        // Source 77 is in no loopMap, so the single cube result names the missing frame and
        // nothing is written.
        EXPECT_EQ(wall->SetWndPosition(result_, Window({{0, 0}, {0, 1}}, 77), rect_), kPartlyFailed);
        ASSERT_EQ(result_.subroutine.size(), 1u);
        EXPECT_EQ(result_.subroutine.front().status, RESULT_STATUS(MODULE_CUBESDK, CUBESDK_NO_WINDOW_FRAME));
        EXPECT_TRUE(LineFrames().empty());
    }
    {
        SCOPED_TRACE("a line that is gone");
        // result_ still holds the previous block's result; clearing it keeps the size check below
        // at one.
        result_.subroutine.clear();
        const CUBE_WALL_PTR wall = Wall(2, 2);
        // Closing the pseudo-terminal's master makes the write fail, which shows up as the
        // transport's status 1 in the cube's result.
        peer_.CloseMaster();
        EXPECT_EQ(wall->SetWndPosition(result_, Window({{0, 0}, {0, 1}}), rect_), kPartlyFailed);
        ASSERT_EQ(result_.subroutine.size(), 1u);
        EXPECT_EQ(result_.subroutine.front().status, RESULT_STATUS(MODULE_CUBE_TRANSPORT, 1));
    }
    // Sleeps spans all four blocks, and no frame went out in any of them.
    EXPECT_TRUE(clock_.Sleeps().empty()) << "no pause after a frame that did not go out";
}

TEST_F(CubeWallWindows, ClosingAWindowReportsEachPanelAndSendsNoBytes)
{
    // Turns on the communication log so that zero-length records, which never reach the line, can
    // be counted.
    const RecordedCubeFrames log;
    const CUBE_WALL_PTR wall = Wall(1, 3);
    // Two packed positions, columns 0 and 2, give two results in that order.
    EXPECT_EQ(wall->CloseLspWnd(0x5001, {Packed(0, 0), Packed(0, 2)}, result_), kDone);
    ASSERT_EQ(result_.subroutine.size(), 2u);
    for (const DEVICE_CMD_RESULT& item : result_.subroutine) {
        EXPECT_EQ(item.action, "CloseLspWnd");
        EXPECT_EQ(item.status, kSent);
    }
    EXPECT_EQ(result_.subroutine.back().oid, "00-02");
    EXPECT_TRUE(LineFrames().empty());

    size_t closeLines = 0;
    for (const std::string& line : log.Lines())
        closeLines += line.find("datasize=0 ") != std::string::npos ? 1 : 0;
    EXPECT_EQ(closeLines, 2u);
}

TEST_F(CubeWallWindows, ClosingAllWindowsForgetsEveryCubesInputs)
{
    // A panel beside a rear-projection cube on the same port.
    const std::vector<CUBE_UNIT_PARAM> cubes{Cube(0, 0, "QK7140", kCom3), Cube(0, 1, "QOV-X", kCom3)};
    ASSERT_EQ(CreateCubeWall("W", 1, 2, cubes, {255, 255}), kDone);
    const CUBE_WALL_PTR wall = FindCubeWall("W");
    for (CUBE_WALL_DRIVER& entry : wall->Drivers())
        ShowChannel(*entry.driver, 0);
    // Every driver's maps are emptied, including the rear-projection cube's, though only the panel
    // gets a per-cube result.
    EXPECT_EQ(wall->CloseAllLspWnd(result_), kDone);
    for (const CUBE_WALL_DRIVER& entry : wall->Drivers()) {
        EXPECT_TRUE(entry.driver->loopMap.empty()) << entry.driver->name;
        EXPECT_TRUE(entry.driver->inputChannelMap.empty()) << entry.driver->name;
    }
    ASSERT_EQ(result_.subroutine.size(), 1u) << "only the panel is sent its close";
    EXPECT_EQ(result_.subroutine.front().oid, "00-00");
    EXPECT_EQ(result_.subroutine.front().status, kSent);
}

TEST_F(CubeWallWindows, WindowImageCommandsOnPanels)
{
    const CUBE_WALL_PTR wall = Wall(1, 2);
    // WinLock and WinUnock, as spelled here, succeed and the third name is unknown. None of the
    // three adds a result or sends a frame.
    EXPECT_EQ(wall->WinImageCommand(result_, 0x5001, {Packed(0, 0)}, "WinLock"), kDone);
    EXPECT_EQ(wall->WinImageCommand(result_, 0x5001, {Packed(0, 0)}, "WinUnock"), kDone);
    EXPECT_EQ(wall->WinImageCommand(result_, 0x5001, {Packed(0, 0)}, "WinImageShow"),
        RESULT_STATUS(MODULE_CUBESDK, CUBESDK_UNKNOWN_OPERATION));
    EXPECT_TRUE(result_.subroutine.empty());
    EXPECT_TRUE(LineFrames().empty());
}

TEST_F(CubeWallWindows, TheSynchronisationCubeIsNamedByRowAndColumn)
{
    const CUBE_WALL_PTR wall = Wall(4, 4);
    // "02-03" reads as row 2, column 3 of the 4 × 4 wall.
    EXPECT_EQ(wall->SetSyncCube("02-03"), kDone);
    EXPECT_TRUE(wall->HasSyncCube());
    EXPECT_EQ(wall->SyncCube(), (CUBE_POSITION{2, 3}));
    EXPECT_EQ(wall->GetSyncCubeName(), "02-03");
    // Row 4 is past a four-row wall, and the other names are empty, not a number or negative. Each
    // one clears the sync cube and still returns kDone.
    for (const char* outside : {"04-00", "", "x-01", "-1-02"}) {
        SCOPED_TRACE(outside);
        // Set again on each round so the check shows that the outside name cleared a cube that was
        // set.
        ASSERT_EQ(wall->SetSyncCube("02-03"), kDone);
        EXPECT_EQ(wall->SetSyncCube(outside), kDone);
        EXPECT_FALSE(wall->HasSyncCube());
        EXPECT_EQ(wall->GetSyncCubeName(), "255-255");
    }
    // Built with no cube units; column 7 is valid only because this wall has eight columns.
    ASSERT_EQ(CreateCubeWall("W8", 4, 8, {}, {255, 255}), kDone);
    const CUBE_WALL_PTR wide = FindCubeWall("W8");
    EXPECT_EQ(wide->SetSyncCube("03-07"), kDone);
    EXPECT_EQ(wide->GetSyncCubeName(), "03-07");
}

} // namespace
