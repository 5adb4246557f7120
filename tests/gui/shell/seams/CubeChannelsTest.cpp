/*
 * Runs the real cube SDK behind the GUI's cube seam, holding a two-panel wall on a pseudo-terminal
 * for COM3. The tests check how LoadCubeChannels fills a cube record from the SDK's channel
 * report. SetUp installs the SDK-backed operations, initialises the SDK and creates the wall.
 * TearDown destroys the wall, uninitialises the SDK and resets it to an empty table. The peer and
 * the scoped seams are fixture members, so they last for the whole test.
 */
#include "cubesdk/adapter/CubeSDKDll.h"
#include "gui/shell/seams/CubeChannels.h"
#include "gui/shell/seams/SdkCubeOperations.h"
#include "model/vocabulary/ResourceTypes.h"

#include "support/DeviceChannels.h"
#include "support/PtySerialPeer.h"
#include "support/ResourceRecord.h"
#include "support/gui/ScopedGuiSeams.h"

#include <gtest/gtest.h>

namespace {

const std::string kWallKey = "KOLM_VWALL.hall";
// The SDK reports success as its own module with code 0, not as a bare zero.
const RESULT_STATUS kSdkSuccess(MODULE_CUBESDK, 0);

// A "QK7140" panel at column x, row y of a wall on COM3, as the wall dialog makes it.
std::shared_ptr<CUBE_RESOURCE> Panel(int x, int y)
{
    // The oid is built from x, so x = 1 gives KOLM.COM3_00x01.
    auto cube = Record<CUBE_RESOURCE>("KOLM.COM3_00x0" + std::to_string(x), RT_UNIT, "panel");
    cube->model = "QK7140";
    cube->ctrlstring = "Tavik://127.0.0.1/COM=3&SETTING=115200,N,8,1";
    cube->index = GRID_INDEX{x, y};
    return cube;
}

// The real cube SDK behind the window's cube seam, holding a 1 x 2 wall of panels on a pseudo-terminal.
class CubeChannelsOverTheSdk : public testing::Test {
protected:
    void SetUp() override
    {
        GuiSeams().cubes = std::make_shared<CSdkCubeOperations>();
        ASSERT_EQ(CCubeSDKDll::GetInstance().Init(), kSdkSuccess);
        // One row of two columns, holding the panels at columns 0 and 1.
        ASSERT_EQ(CCubeSDKDll::GetInstance().CreateWall(kWallKey, 1, 2, GRID_INDEX{255, 255}, {Panel(0, 0), Panel(1, 0)}),
            kSdkSuccess);
    }

    void TearDown() override
    {
        const CUBE_SDK_TABLE& sdk = CCubeSDKDll::GetInstance().Table();
        sdk.DestroyCubeWall(kWallKey);
        sdk.UninitCubeSDK();
        CCubeSDKDll::GetInstance().Init(CUBE_SDK_TABLE{});
    }

    // The peer answers on port 3, the COM=3 that the panels' control string names.
    PtySerialPeer peer_{3};
    CScopedGuiSeams seams_;
};

TEST_F(CubeChannelsOverTheSdk, APanelTakesItsChannelsFromTheSdksSuccessUnderItsOwnTag)
{
    CUBE_HARDWAREINFO report;
    EXPECT_EQ(CubeOperations().GetCubeChannels(kWallKey, GRID_INDEX{1, 0}, report), kSdkSuccess);
    EXPECT_EQ(report.status, kSdkSuccess) << "the SDK reports success as 0x30001:0, not as 0";

    const auto cube = Panel(1, 0);
    cube->inport = {Input(1, {7}, {{"KOLM_SIGNAL.hdmi", RT_SIGNAL, 0}})};
    ASSERT_TRUE(LoadCubeChannels(kWallKey, *cube));

    // The five inputs come from the SDK's report. Input 1 keeps its supported type 7 and its
    // signal source, which the other inputs lack.
    EXPECT_EQ(Describe(cube->inport), "0 [5] 'CubeChann' x1 | 1 [7] 'CubeChann' x1 <KOLM_SIGNAL.hdmi 3:0> | "
                                      "2 [6] 'CubeChann' x1 | 3 [8] 'CubeChann' x1 | 4 [128] 'CubeChann' x1");
    EXPECT_EQ(Describe(cube->outport), "0 [6] from {0 1 2 3 4}");
    EXPECT_EQ(Describe(cube->wndchannel), "128 [6] from {0}");
}

TEST_F(CubeChannelsOverTheSdk, ACubeTheSdkDoesNotHoldStaysAsItWas)
{
    const auto cube = Panel(5, 5);
    cube->inport = {Input(1, {7})};

    // Both a cell the wall lacks and an unknown wall return false and leave the record untouched.
    EXPECT_FALSE(LoadCubeChannels(kWallKey, *cube));
    EXPECT_FALSE(LoadCubeChannels("KOLM_VWALL.none", *cube));

    EXPECT_EQ(Describe(cube->inport), "1 [7] '' x1");
}

} // namespace
