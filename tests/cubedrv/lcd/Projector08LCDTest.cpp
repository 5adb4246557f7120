/*
 * Checks the LCD panel driver for panel (0, 1) of a 2 by 3 wall at address 2. It covers the
 * 16-byte frames its operations build, how a window's source passes through loopMap and
 * inputChannelMap to a panel input, and which switches and queries the panel refuses. signalOrigin
 * and singleWindow are static, so the fixture resets them, and running certain operations changes
 * what later windows build. The fake host supplies the OSD key codes.
 */
#include "cubedrv/CubeBytesText.h"
#include "cubedrv/FakeCubeDriverHost.h"
#include "cubedrv/OperationRows.h"
#include "cubedrv/lcd/Projector08LCD.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

namespace {

// Panel (0, 1) of a wall of 2 rows and 3 columns.
class Projector08LCDTest : public ::testing::Test {
protected:
    Projector08LCDTest()
    {
        // Static members outlive each test, so they are reset before the panel is used.
        CProjector08LCD::signalOrigin = 0;
        CProjector08LCD::singleWindow = false;
        panel.SetWallSize(2, 3);
        panel.address = 2;
        host.osdKeys = {{"VIDEOCTRL_HPOSITION_ADD", 0x0738}, {"SYSSETTING_FANAUTOCTRL", 0x0132},
            {"VIRTUALKEY_MENU", 0x1221}};
    }
    // signalOrigin is reset again because one test sets it through an operation.
    ~Projector08LCDTest() override { CProjector08LCD::signalOrigin = 0; }

    // A window of rows x columns panels whose source 3 leads to input channel 2.
    std::string Open(int32_t rows, int32_t columns, bool& opened)
    {
        // Source 3 leads to loop 0, and loop 0 leads to input channel 2.
        panel.loopMap[3] = 0;
        panel.inputChannelMap[0] = 2;
        CUBE_DRIVER_WND_RECORD window;
        window.source = 3;
        window.placement = {rows, columns, 0, 0};
        CubeBytes req;
        uint8_t sent = 0;
        uint32_t extra = 0;
        opened = panel.OpenWindow(2, window, sent, req, extra);
        // sent counts the frames built: one on success, none on failure.
        EXPECT_EQ(sent, opened ? 1 : 0);
        return HexBytes(req);
    }

    FakeCubeDriverHost host;
    CProjector08LCD panel{"00-01", 0, 1, "QK7140", {}};
};

TEST_F(Projector08LCDTest, OperationsBuildPanelFramesForThisPanelOrForAllPanels)
{
    // 1038 packs 300 as 01 2C, its two bytes high first. For two-value codes a single value is
    // repeated ("9" gives 09 09), a non-number counts as 0, and 260 keeps its low byte 4. For
    // 1027, "10-20" fills the first and third slots. The single-panel and all-panel frames differ
    // only in bytes 6 to 8.
    const OPERATION_ROW rows[] = {
        {1036, "1", 0, "E0 10 07 02 1C 00 00 00 00 00 00 00 00 00 00 00", 0},
        {1036, "0", 0, "E0 10 07 02 1C FF 00 00 00 00 00 00 00 00 00 00", 0},
        {1035, "3", 1, "E0 10 07 02 1D 02 00 00 00 00 00 00 00 00 00 00", 0},
        {1038, "300-7", 0, "E0 10 06 83 01 07 01 2C 00 00 00 00 00 00 00 00", 0},
        {1001, "5-7", 0, "E0 10 07 02 14 00 01 00 01 02 03 05 07 00 00 00", 0},
        {1001, "5-7", 1, "E0 10 07 02 14 00 00 01 02 02 03 05 07 00 00 00", 0},
        {1001, "9", 0, "E0 10 07 02 14 00 01 00 01 02 03 09 09 00 00 00", 0},
        {1001, "x-260", 0, "E0 10 07 02 14 00 01 00 01 02 03 00 04 00 00 00", 0},
        {1027, "10-20-30", 0, "E0 10 07 02 62 00 01 00 01 02 03 0A 14 1E 00 00", 0},
        {1027, "10-20", 1, "E0 10 07 02 62 00 00 01 02 02 03 0A 00 14 00 00", 0},
        {1027, "7", 0, "E0 10 07 02 62 00 01 00 01 02 03 07 07 07 00 00", 0},
        {1033, "50", 0, "E0 10 07 02 33 00 01 00 01 02 03 09 32 00 00 00", 0},
        {1033, "50", 1, "E0 10 07 02 33 00 00 01 02 02 03 09 32 00 00 00", 0},
        {0, "ON", 0, "E0 10 07 02 20 00 01 00 01 02 03 00 00 00 00 00", 0},
        {0, "OFF", 1, "E0 10 07 02 1F 00 00 01 02 02 03 00 00 00 00 00", 0},
        {0, "on", 0, "", 0x1013},
        {17, "VIDEOCTRL_HPOSITION_ADD", 0, "E0 10 07 02 38 00 01 00 01 02 03 04 07 00 00 00", 0},
        {17, "SYSSETTING_FANAUTOCTRL", 0, "E0 10 07 02 32 00 01 00 01 02 03 01 28 00 00 00", 0},
        {17, "VIRTUALKEY_MENU", 0, "E0 10 07 02 21 00 01 00 01 02 03 12 00 00 00 00", 0},
        {17, "VIRTUALKEY_MENU", 1, "E0 10 07 02 21 00 00 01 02 02 03 12 00 00 00 00", 0},
        {17, "SYSSETTING_GETMACHINECODE", 0, "E0 10 07 02 1B 00 00 00 00 00 00 00 00 00 00 00", 0},
        {17, "SYSSETTING_GETROWANDCOLADDR", 0, "E0 10 07 02 82 00 00 00 00 00 00 00 00 00 00 00", 0},
        {17, "VIRTUALKEY_NOSUCHKEY", 0, "", 0x1034},
        {17, "virtualkey_menu", 0, "", 0x1034},
        {12, "3", 0, "", 0x1025},
        {1034, "1", 0, "", 0x1025},
    };
    // The low byte of each host key code becomes byte 4: 0x0738 gives 38, 0x0132 gives 32 and
    // 0x1221 gives 21. The two GET keys are not in the host list but still build fixed frames,
    // while unknown or lower-case keys fail with 0x1034.
    ExpectOperationRows(panel, rows);
}

TEST_F(Projector08LCDTest, WindowRequestsMapTheSourceToAPanelInputAndSpanTheCoveredPanels)
{
    bool opened = false;
    // Byte 12 carries the panel input: a 2 by 2 window gives 02 and a 1 by 1 window gives 01.
    EXPECT_EQ(Open(2, 2, opened), "E0 10 07 02 11 00 01 01 02 02 03 09 02 00 00 00");
    EXPECT_TRUE(opened);
    EXPECT_EQ(Open(1, 1, opened), "E0 10 07 02 11 00 01 00 01 02 03 09 01 00 00 00");

    const OPERATION_ROW openCubeWindow[] = {
        {17, "SYSSETTING_OPENCUBEWIN", 0, "E0 10 07 02 00 00 00 00 00 00 00 00 00 00 00 00", 0}};
    // Running SYSSETTING_OPENCUBEWIN changes only the next window, which gives 01; the one after
    // is back to 02.
    ExpectOperationRows(panel, openCubeWindow);
    EXPECT_EQ(Open(2, 2, opened), "E0 10 07 02 11 00 01 01 02 02 03 09 01 00 00 00");
    EXPECT_EQ(Open(2, 2, opened), "E0 10 07 02 11 00 01 01 02 02 03 09 02 00 00 00");

    const OPERATION_ROW signalOrigin[] = {{1032, "4", 0, "E0 10 07 02 00 00 00 00 00 00 00 00 00 00 00 00", 0}};
    // Code 1032 stores 4 as the static signal origin, which then appears in the last byte of
    // window frames.
    ExpectOperationRows(panel, signalOrigin);
    EXPECT_EQ(Open(2, 2, opened), "E0 10 07 02 11 00 01 01 02 02 03 09 02 00 00 04");
}

TEST_F(Projector08LCDTest, WindowRequestsRefuseSourcesWithoutAPanelInput)
{
    bool opened = true;
    panel.inputChannelMap[0] = 5;
    CUBE_DRIVER_WND_RECORD window;
    window.source = 3;
    CubeBytes req;
    uint8_t sent = 0;
    uint32_t extra = 0;
    // With no loop for source 3 the call fails. Loop 0 leads to channel 5 and loop 1 to no
    // channel, and both fail too, building nothing.
    EXPECT_FALSE(panel.OpenWindow(2, window, sent, req, extra));
    panel.loopMap[3] = 0;
    EXPECT_FALSE(panel.OpenWindow(2, window, sent, req, extra));
    panel.loopMap[3] = 1;
    EXPECT_FALSE(panel.OpenWindow(2, window, sent, req, extra));
    EXPECT_TRUE(req.empty());
    EXPECT_EQ(sent, 0);

    // Once loop 1 has channel 4 the call succeeds. In single-window mode byte 11 is 10 instead of
    // 9, and the mode is cleared after that one window.
    CProjector08LCD::singleWindow = true;
    panel.inputChannelMap[1] = 4;
    EXPECT_TRUE(panel.OpenWindow(2, window, sent, req, extra));
    EXPECT_EQ(req[11], 10);
    EXPECT_FALSE(CProjector08LCD::singleWindow);
    EXPECT_EQ(Open(1, 1, opened), "E0 10 07 02 11 00 01 00 01 02 03 09 01 00 00 00");
}

TEST_F(Projector08LCDTest, SwitchesAndQueriesOfThePanel)
{
    EXPECT_EQ(panel.hardwareInfo.at("BoardType_Cube"), "QK7140");

    CubeBytes req{1};
    uint8_t sent = 0;
    // SwitchInner only records channel 3 for slot 0 and clears req; it sends nothing.
    EXPECT_TRUE(panel.SwitchInner(2, 0x123, 0, 3, 0, sent, req));
    EXPECT_TRUE(req.empty());
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(panel.inputChannelMap.at(0), 3u);

    uint32_t extra = 0;
    // SwitchLoop and OpenWindows each build a single frame of 16 zero bytes.
    EXPECT_TRUE(panel.SwitchLoop(2, 0, 5, sent, req, extra));
    EXPECT_EQ(HexBytes(req), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(sent, 1);
    req.clear();
    sent = 0;
    EXPECT_TRUE(panel.OpenWindows(2, {}, sent, req));
    EXPECT_EQ(req, CubeBytes(16, 0));
    EXPECT_EQ(sent, 1);

    FakeClock clock;
    req = {1, 2};
    // The power query is refused and empties req. The operation query answers status 1 without
    // sleeping.
    EXPECT_FALSE(panel.BuildPowerQuery({2}, 0, req));
    EXPECT_TRUE(req.empty());
    req = {1, 2};
    EXPECT_EQ(panel.BuildOperationQuery(0, {2}, 0, req), RESULT_STATUS(0x30001, 1));
    EXPECT_TRUE(req.empty());
    EXPECT_TRUE(clock.Sleeps().empty());
}

} // namespace
