/*
 * Checks the adapter's window wrappers on a recording SDK: how CommitBatch hands over or merges
 * cube sets depending on synchronisation, how SetWndPosition and MoveLspWnd pack pieces and copy
 * values back, and which status the close, WinImage and SetSignal wrappers return compared with
 * what they leave in the result record. Each test scripts its entry before Start.
 */
#include "CubeSDKDllFixture.h"

#include <functional>

namespace {

const RESULT_STATUS kNoWall(MODULE_CUBESDK, 0x1009);

TEST_F(CubeSDKDllTest, CommitWithoutSynchroniseAddsTheReportedCubesToTheCallersSet)
{
    std::vector<CUBE_POSITION_SET> handed;
    sdk_.Script(sdk_.table.CommitCubeBatch, "CommitCubeBatch",
        [&](const std::string& wall, uint8_t synchronise, CUBE_POSITION_SET& cubes) {
            EXPECT_EQ(wall, "WALL");
            // Without synchronisation the flag reaches the SDK as 0, and the SDK is given an empty
            // set, as the handed sets show.
            EXPECT_EQ(synchronise, 0);
            handed.push_back(cubes);
            // Whatever the SDK adds to its set is merged into the caller's, so {0,0} plus {1,1}
            // gives both.
            cubes.insert({1, 1});
            return kSdkSuccess;
        });
    Start();
    CUBE_POSITION_SET cubes{{0, 0}};
    EXPECT_EQ(adapter_.CommitBatch("WALL", false, cubes), kSdkSuccess);
    EXPECT_EQ(handed, std::vector<CUBE_POSITION_SET>{{}});
    EXPECT_EQ(cubes, (CUBE_POSITION_SET{{0, 0}, {1, 1}}));
}

TEST_F(CubeSDKDllTest, SynchronisingCommitHandsOverTheCallersSetAndEmptiesItEvenWhenTheSdkFails)
{
    std::vector<CUBE_POSITION_SET> handed;
    sdk_.Script(sdk_.table.CommitCubeBatch, "CommitCubeBatch",
        [&](const std::string&, uint8_t synchronise, CUBE_POSITION_SET& cubes) {
            EXPECT_EQ(synchronise, 1);
            handed.push_back(cubes);
            // The SDK fails, yet the caller's set is still handed over whole and comes back empty.
            return kNoWall;
        });
    Start();
    CUBE_POSITION_SET cubes{{0, 0}, {1, 1}};
    EXPECT_EQ(adapter_.CommitBatch("WALL", true, cubes), kNoWall);
    EXPECT_EQ(handed, (std::vector<CUBE_POSITION_SET>{{{0, 0}, {1, 1}}}));
    EXPECT_TRUE(cubes.empty());
}

TEST_F(CubeSDKDllTest, SetWndPositionPacksThePiecesAndCopiesHandleAndRectangleBack)
{
    sdk_.Script(sdk_.table.SetWndPosition, "SetWndPosition",
        [](const std::string&, CUBE_OPEN_WND_PARAM& param, DEVICE_CMD_RESULT& result) {
            EXPECT_EQ(param.handle, 5);
            EXPECT_EQ(param.rect, (WND_RECT{10, 20, 30, 40}));
            EXPECT_EQ(param.style, 33);
            EXPECT_EQ(param.passThrough, 12);
            // Each piece becomes a map entry keyed by cube position, its second number first, with
            // its two values each cut to a byte. For example, piece {300, 1, 0x181, 0x102} becomes
            // key {1, 44} with values {0x81, 0x02}, since 300, 0x181 and 0x102 keep only their low
            // byte.
            EXPECT_EQ(param.pieces, (CUBE_PIECE_MAP{{{1, 44}, {0x81, 0x02}}, {{2, 0}, {0x07, 0x01}}}));
            // The values written here must come back in the caller's handle and rectangle.
            param.handle = 0x10005;
            param.rect = WND_RECT{0, 0, 1920, 1080};
            result.status = RESULT_STATUS(MODULE_CUBESDK, 0x36);
            return RESULT_STATUS(MODULE_CUBESDK, 0x36);
        });
    Start();
    int handle = 5;
    WND_RECT rect{10, 20, 30, 40};
    DEVICE_CMD_RESULT result;
    const std::vector<CUBE_WND_PIECE> pieces{{300, 1, 0x181, 0x102}, {0, 2, 0x07, 0x01}};
    EXPECT_EQ(adapter_.SetWndPosition("WALL", handle, rect, pieces, 33, 12, result),
        RESULT_STATUS(MODULE_CUBESDK, 0x36));
    EXPECT_EQ(handle, 0x10005);
    EXPECT_EQ(rect, (WND_RECT{0, 0, 1920, 1080}));
    EXPECT_EQ(result.status, RESULT_STATUS(MODULE_CUBESDK, 0x36));
}

TEST_F(CubeSDKDllTest, MoveLspWndCopiesTheRectangleBackButNotTheHandle)
{
    sdk_.Script(sdk_.table.MoveLspWnd, "MoveLspWnd",
        [](const std::string&, CUBE_MOVE_WND_PARAM& param, DEVICE_CMD_RESULT&) {
            EXPECT_EQ(param.coveredBefore, (CUBE_POSITION_WORDS{0x0100, 0x0201}));
            // Piece {1, 0, 3, 0} becomes key {0, 1} with values {3, 0}, the same swap used when
            // opening a window.
            EXPECT_EQ(param.pieces, (CUBE_PIECE_MAP{{{0, 1}, {3, 0}}}));
            param.handle = 99;
            param.rect = WND_RECT{};
            return kSdkSuccess;
        });
    Start();
    int handle = 5;
    WND_RECT rect{10, 20, 30, 40};
    DEVICE_CMD_RESULT result;
    EXPECT_EQ(adapter_.MoveLspWnd("WALL", handle, rect, {0x0100, 0x0201}, {{1, 0, 3, 0}}, 0, result), kSdkSuccess);
    // Unlike SetWndPosition, the SDK's handle of 99 is dropped, while the emptied rectangle is
    // kept.
    EXPECT_EQ(handle, 5);
    EXPECT_EQ(rect, WND_RECT{});
}

TEST_F(CubeSDKDllTest, ClosingPassesTheWindowAndCubesAndAnswersTheSdksStatus)
{
    sdk_.Script(sdk_.table.CloseLspWnd, "CloseLspWnd",
        [](const std::string& wall, int32_t handle, const CUBE_POSITION_WORDS& cubes, DEVICE_CMD_RESULT&) {
            EXPECT_EQ(wall, "WALL");
            EXPECT_EQ(handle, 5);
            EXPECT_EQ(cubes, (CUBE_POSITION_WORDS{0x0100}));
            return RESULT_STATUS(MODULE_CUBESDK, 0x100C);
        });
    Start();
    // CloseLspWnd keeps its scripted status despite this answer, while CloseAllLspWnd, which is
    // not scripted, gets the default answer.
    sdk_.answer = kNoWall;
    DEVICE_CMD_RESULT result;
    EXPECT_EQ(adapter_.CloseLspWnd("WALL", 5, {0x0100}, result), RESULT_STATUS(MODULE_CUBESDK, 0x100C));
    EXPECT_EQ(adapter_.CloseAllLspWnd("WALL", result), kNoWall);
    EXPECT_EQ(sdk_.calls, (std::vector<std::string>{"CloseLspWnd", "CloseAllLspWnd"}));
}

struct WinImageCase {
    const char* command;
    std::function<RESULT_STATUS(CCubeSDKDll&, DEVICE_CMD_RESULT&)> call;
};

void PrintTo(const WinImageCase& c, std::ostream* out)
{
    *out << c.command;
}

class CubeSDKDllWinImageTest : public CubeSDKDllTest, public testing::WithParamInterface<WinImageCase> {};

TEST_P(CubeSDKDllWinImageTest, SendsOneCommandAndAnswersSuccessWhileTheResultKeepsTheSdksCode)
{
    std::vector<std::string> sent;
    sdk_.Script(sdk_.table.WinImageCommand, "WinImageCommand",
        [&](const std::string&, int32_t handle, const CUBE_POSITION_WORDS& cubes, const CUBE_WINIMAGE_COMMAND& command,
            DEVICE_CMD_RESULT& result) {
            EXPECT_EQ(handle, 5);
            EXPECT_EQ(cubes, (CUBE_POSITION_WORDS{0x0100}));
            // Every wrapper sends its command with an empty parameter, and the recorded name must
            // match the case's name.
            EXPECT_EQ(command.parameter, "");
            sent.push_back(command.name);
            result.status = RESULT_STATUS(MODULE_CUBESDK, 0x1012);
            return result.status;
        });
    Start();
    DEVICE_CMD_RESULT result;
    // The wrapper answers kSdkSuccess although the SDK returned 0x1012; only the result record
    // keeps that code.
    EXPECT_EQ(GetParam().call(adapter_, result), kSdkSuccess);
    EXPECT_EQ(sent, std::vector<std::string>{GetParam().command});
    EXPECT_EQ(result.status, RESULT_STATUS(MODULE_CUBESDK, 0x1012));
}

// WinImageActive sends WinImageActive when its flag is true and WinImageStop when it is false.
INSTANTIATE_TEST_SUITE_P(Commands, CubeSDKDllWinImageTest,
    testing::Values(WinImageCase{"WinImageSetTop",
                        [](CCubeSDKDll& a, DEVICE_CMD_RESULT& r) { return a.WinImageSetTop("WALL", 5, {0x0100}, r); }},
        WinImageCase{"WinImageShow",
            [](CCubeSDKDll& a, DEVICE_CMD_RESULT& r) { return a.WinImageShow("WALL", 5, {0x0100}, r); }},
        WinImageCase{"WinImageActive",
            [](CCubeSDKDll& a, DEVICE_CMD_RESULT& r) { return a.WinImageActive("WALL", 5, {0x0100}, true, r); }},
        WinImageCase{"WinImageStop",
            [](CCubeSDKDll& a, DEVICE_CMD_RESULT& r) { return a.WinImageActive("WALL", 5, {0x0100}, false, r); }}));

TEST_F(CubeSDKDllTest, WinImageCommandAnswersTheSdksStatus)
{
    Start();
    sdk_.answer = RESULT_STATUS(MODULE_CUBESDK, 0x1012);
    DEVICE_CMD_RESULT result;
    // Called directly, WinImageCommand returns the SDK's status, unlike the named wrappers, which
    // answer success.
    EXPECT_EQ(adapter_.WinImageCommand("WALL", 5, {}, WINIMAGE_SET_TOP, result), sdk_.answer);
}

TEST_F(CubeSDKDllTest, SetSignalHandsTheCubeAndWindowToTheSdkAndAnswersSuccessWhatever)
{
    sdk_.Script(sdk_.table.SetSignal, "SetSignal",
        [](const std::string&, CUBE_POSITION cube, uint8_t positionByte, uint8_t input, CUBE_SETSIGNAL_PARAM param,
            DEVICE_CMD_RESULT& result) {
            // Grid index {2, 3} reaches the SDK as cube {3, 2}, the same swap the other entries
            // use.
            EXPECT_EQ(cube, (CUBE_POSITION{3, 2}));
            EXPECT_EQ(positionByte, 0x44);
            EXPECT_EQ(input, 6);
            // The first flag, false, becomes takeOver 0, and the second, true, becomes channelData
            // 1.
            EXPECT_EQ(param.takeOver, 0);
            EXPECT_EQ(param.channelData, 1);
            EXPECT_EQ(param.handle, 0x10005);
            EXPECT_EQ(param.passThrough, 12);
            result.status = kNoWall;
            return kNoWall;
        });
    Start();
    DEVICE_CMD_RESULT result;
    // SetSignal answers success even though the SDK failed; the failure is kept only in
    // result.status.
    EXPECT_EQ(adapter_.SetSignal("WALL", GRID_INDEX{2, 3}, 0x44, 6, false, true, 0x10005, 12, result), kSdkSuccess);
    EXPECT_EQ(result.status, kNoWall);
}

} // namespace
