/*
 * Checks the adapter after a start with @Develop-Offline-Debug set. The window and signal wrappers
 * answer the server's success without calling the SDK or changing their outputs, while the model,
 * channel and wall-creation queries still reach the SDK. A table of lambdas runs each wrapper
 * through one shared test body.
 */
#include "CubeSDKDllFixture.h"

#include <functional>

namespace {

using ResultWrapper = std::function<RESULT_STATUS(CCubeSDKDll&, DEVICE_CMD_RESULT&)>;

struct OfflineCase {
    const char* name;
    ResultWrapper call;
};

void PrintTo(const OfflineCase& c, std::ostream* out)
{
    *out << c.name;
}

const CUBE_POSITION_WORDS kCubes{0x0100, 0x0201};

class CubeSDKDllOfflineTest : public CubeSDKDllTest, public testing::WithParamInterface<OfflineCase> {};

TEST_P(CubeSDKDllOfflineTest, ReportsTheServersSuccessWithoutCallingTheSdk)
{
    StartOffline();
    DEVICE_CMD_RESULT result;
    // The earlier action and SDK status show that offline only the status is overwritten, with
    // kServerSuccess, and the action is kept.
    result.action = "earlier";
    result.status = RESULT_STATUS(MODULE_CUBESDK, 0x55);

    EXPECT_EQ(GetParam().call(adapter_, result), kServerSuccess);
    EXPECT_EQ(result.status, kServerSuccess);
    EXPECT_EQ(result.action, "earlier");
    // An empty record proves that offline mode answers before any SDK entry is called.
    EXPECT_TRUE(sdk_.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Wrappers, CubeSDKDllOfflineTest,
    testing::Values(OfflineCase{"MoveLspWnd",
                        [](CCubeSDKDll& a, DEVICE_CMD_RESULT& r) {
                            WND_RECT rect{1, 2, 3, 4};
                            return a.MoveLspWnd("WALL", 5, rect, kCubes, {{0, 0, 1, 1}}, 0, r);
                        }},
        OfflineCase{"CloseLspWnd",
            [](CCubeSDKDll& a, DEVICE_CMD_RESULT& r) { return a.CloseLspWnd("WALL", 5, kCubes, r); }},
        OfflineCase{"CloseAllLspWnd", [](CCubeSDKDll& a, DEVICE_CMD_RESULT& r) { return a.CloseAllLspWnd("WALL", r); }},
        OfflineCase{"WinImageCommand",
            [](CCubeSDKDll& a, DEVICE_CMD_RESULT& r) {
                return a.WinImageCommand("WALL", 5, kCubes, WINIMAGE_SHOW, r);
            }},
        OfflineCase{"WinImageSetTop",
            [](CCubeSDKDll& a, DEVICE_CMD_RESULT& r) { return a.WinImageSetTop("WALL", 5, kCubes, r); }},
        OfflineCase{"WinImageShow",
            [](CCubeSDKDll& a, DEVICE_CMD_RESULT& r) { return a.WinImageShow("WALL", 5, kCubes, r); }},
        OfflineCase{"WinImageActive",
            [](CCubeSDKDll& a, DEVICE_CMD_RESULT& r) { return a.WinImageActive("WALL", 5, kCubes, true, r); }},
        OfflineCase{"SetSignal",
            [](CCubeSDKDll& a, DEVICE_CMD_RESULT& r) {
                return a.SetSignal("WALL", GRID_INDEX{1, 0}, 0, 2, false, true, 5, 0, r);
            }}));

TEST_F(CubeSDKDllTest, OfflineSetWndPositionLeavesHandleAndRectangle)
{
    // The scripted entry would rewrite the handle to 99, so an unchanged handle shows that it
    // never ran.
    sdk_.Script(sdk_.table.SetWndPosition, "SetWndPosition",
        [](const std::string&, CUBE_OPEN_WND_PARAM& param, DEVICE_CMD_RESULT&) {
            param.handle = 99;
            return kSdkSuccess;
        });
    // Scripting comes first because Start hands Init the table as it is scripted at that moment.
    StartOffline();
    int handle = 5;
    WND_RECT rect{10, 20, 30, 40};
    DEVICE_CMD_RESULT result;
    EXPECT_EQ(adapter_.SetWndPosition("WALL", handle, rect, {{0, 0, 1, 1}}, 33, 0, result), kServerSuccess);
    EXPECT_EQ(result.status, kServerSuccess);
    EXPECT_EQ(handle, 5);
    EXPECT_EQ(rect, (WND_RECT{10, 20, 30, 40}));
    EXPECT_TRUE(sdk_.calls.empty());
}

TEST_F(CubeSDKDllTest, OfflineCommitAndResolutionTouchNothing)
{
    StartOffline();
    CUBE_POSITION_SET cubes{{0, 0}};
    // Offline, the commit neither empties nor extends the caller's set, whereas the online commits
    // do one or the other.
    EXPECT_EQ(adapter_.CommitBatch("WALL", true, cubes), kServerSuccess);
    EXPECT_EQ(cubes, (CUBE_POSITION_SET{{0, 0}}));

    int format = 7;
    EXPECT_EQ(adapter_.GetSignalResolution(format, "cube", 1, true), kServerSuccess);
    // Offline the format keeps its 7, whereas an online call whose record the SDK left untouched
    // gives 1.
    EXPECT_EQ(format, 7);
    EXPECT_TRUE(sdk_.calls.empty());
}

TEST_F(CubeSDKDllTest, OfflineModelsChannelsAndWallCreationStillAskTheSdk)
{
    StartOffline();
    std::vector<CUBE_MODEL_ITEM> models;
    CUBE_HARDWAREINFO info;
    EXPECT_EQ(adapter_.GetCubeModels(models), kSdkSuccess);
    EXPECT_EQ(adapter_.GetCubeChannels("WALL", GRID_INDEX{0, 0}, info), kSdkSuccess);
    // These three still reach the recording SDK and get its default success answer.
    EXPECT_EQ(adapter_.CreateWall("WALL", 1, 1, GRID_INDEX{255, 255}, {}), kSdkSuccess);
    EXPECT_EQ(sdk_.calls, (std::vector<std::string>{"GetCubeModelList", "GetCubeChannels", "CreateCubeWall"}));
}

} // namespace
