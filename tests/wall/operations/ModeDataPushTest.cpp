/*
 * Tests that a window list with a wall id sends its windows to the bridge hooks as a MODE_DATA
 * request each time the list changes. CapturingBridgeHooks records the sends and
 * CapturedDebugOutput counts debug lines. The cases cover the request's content, an empty list,
 * hooks constructed with false, and the preview and matrix-device walls.
 */
#include "wall/special/MDeviceWall.h"
#include "wall/special/PreviewWall.h"
#include "wall/walls/WallWndMgr.h"

#include "model/vocabulary/WindowTypes.h"
#include "support/CapturedDebugOutput.h"
#include "wall/support/CapturingBridgeHooks.h"
#include "wall/support/WindowBuilders.h"

#include <gtest/gtest.h>

namespace {

// A processor window with two roads, a style and a desktop mode.
WINDOW_PTR PushedProcessorWindow()
{
    WINDOW_PTR window = MakeWindow(5, "KOLM_CLIENT.op");
    window->type = WT_DSP;
    window->wndrect = {10, 20, 300, 200};
    // 0x21 is written in decimal as <style>33</style>.
    window->style = 0x21;
    window->groupid = "KOLM_GROUP.g1";
    window->WallDesktopmode = 1;
    window->paramfile = "p.xml";
    window->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s1", "KOLM_PROCESSOR.p1", 3, {MakeHop("KOLM_MATRIX.m1", 7)}));
    // Only the first road's source goes into the request: its channel 2 appears and the second
    // road appears nowhere.
    window->spathroad.front().src.type = 3;
    window->spathroad.front().src.channel = 2;
    window->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s2", "KOLM_PROCESSOR.p1", 4));
    return window;
}

TEST(ModeDataPushTest, AChangeSendsTheWallsWindowsAsCreationParametersWithTheFirstRoadsSourceOnly)
{
    CapturingBridgeHooks hooks;
    CapturedDebugOutput debugOutput;
    CWallWndMgr list;
    list.SetWallId("KOLM_VWALL.w1");

    // A single AddWindow produces exactly one send and one "Trigerr send" debug line.
    list.AddWindow(PushedProcessorWindow());

    ASSERT_EQ(hooks.SendCount(), 1u);
    EXPECT_EQ(hooks.LastTag(), "MODE_DATA");
    EXPECT_EQ(hooks.LastData(),
              "<request version=\"1\"><command>AddRes</command><wallid>KOLM_VWALL.w1</wallid><record>"
              "<item oid=\"KOLM_VWALL.w1\"><window><item type=\"WT_DSP\" index=\"0\"><style>33</style>"
              "<groupid>KOLM_GROUP.g1</groupid><left>10</left><top>20</top><width>300</width><height>200</height>"
              "<spathroad><item><src type=\"KOLM_SIGNAL\" oid=\"KOLM_SIGNAL.s1\" model=\"\"><channeloutput>UNKNOWN</channeloutput>"
              "<channel>2</channel></src></item></spathroad>"
              "<WallDesktopmode>1</WallDesktopmode><enable-mark>0</enable-mark></item></window></item></record>"
              "</request>");
    EXPECT_EQ(debugOutput.LinesWith("Trigerr send"), 1u);
}

TEST(ModeDataPushTest, AnEmptyListSendsAnEmptyRecord)
{
    CapturingBridgeHooks hooks;
    CWallWndMgr list;
    list.SetWallId("KOLM_VWALL.w1");

    // Taking an id that is absent returns null yet still sends, and the record is then empty.
    EXPECT_EQ(list.TakeWindowById(1), nullptr);

    ASSERT_EQ(hooks.SendCount(), 1u);
    EXPECT_NE(hooks.LastData().find("<wallid>KOLM_VWALL.w1</wallid><record/></request>"), std::string::npos)
        << hooks.LastData();
}

TEST(ModeDataPushTest, TheSiblingPlatformOutOfItsNormalStateGetsNothingAndNothingIsBuilt)
{
    // Hooks built with false get no send, and no debug line is written either.
    CapturingBridgeHooks hooks(false);
    CapturedDebugOutput debugOutput;
    CWallWndMgr list;
    list.SetWallId("KOLM_VWALL.w1");

    list.AddWindow(PushedProcessorWindow());

    EXPECT_EQ(hooks.SendCount(), 0u);
    EXPECT_EQ(debugOutput.LinesWith("Trigerr send"), 0u);
}

TEST(ModeDataPushTest, ThePreviewWallInAnyLetterCaseNeverPushesTheMatrixDeviceWallDoes)
{
    CapturingBridgeHooks hooks;
    CWallWndMgr lowerCase;
    // A list with the id "preview_id" and a CPreviewWall's list both add a window without any
    // send.
    lowerCase.SetWallId("preview_id");
    lowerCase.AddWindow(MakeWindow(1));
    CPreviewWall preview;
    preview.Windows().AddWindow(MakeWindow(2));
    EXPECT_EQ(hooks.SendCount(), 0u);

    CMDeviceWall matrixDevices;
    // The matrix-device wall does send, with an empty wall id and an empty item oid.
    matrixDevices.Windows().AddWindow(MakeWindow(3));
    ASSERT_EQ(hooks.SendCount(), 1u);
    EXPECT_NE(hooks.LastData().find("<wallid></wallid><record><item oid=\"\">"), std::string::npos) << hooks.LastData();
}

} // namespace
