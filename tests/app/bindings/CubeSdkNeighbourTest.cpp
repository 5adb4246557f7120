/*
 * Drives CCubeSdkNeighbour against stub SDK tables installed in the CCubeSDKDll instance. Each
 * test fills only the entries it needs with lambdas that record their arguments as text. It then
 * calls the neighbour and compares the recorded calls, the returned status, and what the neighbour
 * wrote back into the caller's result, handle or rectangle. The instance outlives each test, so
 * every test that installs entries installs an empty table again at its end.
 */
#include "app/bindings/CubeSdkNeighbour.h"
#include "cubesdk/adapter/CubeSDKDll.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace {

// Row 1, column 2; the stubs print it as 1,2.
const CUBE_POSITION kCube{1, 2};

// Every window-step slot of the neighbour, called once with the result given.
std::vector<std::function<RESULT_STATUS(DEVICE_CMD_RESULT&)>> WindowStepSlots(CCubeSdkNeighbour& sdk)
{
    // The lambdas capture sdk by reference and must not outlive it. In the order the stubs read
    // them, SwitchInner gets handle 10000, inner 129 and channel 3.
    return {
        [&](DEVICE_CMD_RESULT& r) { return sdk.LoadChannelParam("w", kCube, 3, {{"Brightness", "50"}}, r); },
        [&](DEVICE_CMD_RESULT& r) { return sdk.SwitchInner("w", kCube, 10000, 129, 3, r); },
        [&](DEVICE_CMD_RESULT& r) { return sdk.SwitchLoop("w", kCube, 2, 129, r); },
        [&](DEVICE_CMD_RESULT& r) { return sdk.ReleaseInner("w", kCube, 129, 0, r); },
        [&](DEVICE_CMD_RESULT& r) { return sdk.ReleaseLoop("w", kCube, 2, 0, r); },
    };
}

} // namespace

TEST(CubeSdkNeighbour, BeforeTheSdkFillsItsTableTheSlotsAnswerAndReportTheMissingEntry)
{
    // An empty table leaves every entry unset.
    CCubeSDKDll::GetInstance().Init(CUBE_SDK_TABLE{});
    CCubeSdkNeighbour sdk;
    // The status the slots are expected to answer when their entry is unset.
    const RESULT_STATUS missing(MODULE_SERVER, 0x1001);

    for (const auto& slot : WindowStepSlots(sdk)) {
        DEVICE_CMD_RESULT result;
        EXPECT_EQ(slot(result), missing);
        // The same status is also written into the caller's result.
        EXPECT_EQ(result.status, missing);
    }
    EXPECT_EQ(sdk.DestroyCubeWall("w"), missing);
    // Called with no entry set, with no expectation of its own.
    sdk.UninitCubeSDK(0);
}

TEST(CubeSdkNeighbour, TheSlotsReachTheSdksEntriesWithTheirArguments)
{
    std::vector<std::string> calls;
    CUBE_SDK_TABLE table;
    const RESULT_STATUS answered(MODULE_CUBESDK, 0x100C);
    table.LoadChannelParam = [&](const std::string& key, CUBE_POSITION cube, int32_t channel,
                                 const CHANNEL_PARAM_LIST& params, DEVICE_CMD_RESULT&) {
        calls.push_back(key + " " + std::to_string(cube.row) + "," + std::to_string(cube.column) + " "
            + std::to_string(channel) + " " + params.at(0).first + "=" + params.at(0).second);
        return answered;
    };
    table.SwitchInner = [&](const std::string&, CUBE_POSITION, int32_t handle, int32_t inner, int32_t channel,
                            DEVICE_CMD_RESULT&) {
        calls.push_back(std::to_string(handle) + " " + std::to_string(inner) + " " + std::to_string(channel));
        return answered;
    };
    // Only LoadChannelParam and SwitchInner are set, and only slots 0 and 1 are called.
    CCubeSDKDll::GetInstance().Init(table);
    CCubeSdkNeighbour sdk;

    const auto slots = WindowStepSlots(sdk);
    DEVICE_CMD_RESULT loaded;
    DEVICE_CMD_RESULT switched;
    EXPECT_EQ(slots[0](loaded), answered);
    EXPECT_EQ(slots[1](switched), answered);

    EXPECT_EQ(calls, (std::vector<std::string>{"w 1,2 3 Brightness=50", "10000 129 3"}));
    // The stub leaves its result untouched, yet the returned status lands in loaded.status, so the
    // neighbour copies the answer in.
    EXPECT_EQ(loaded.status, answered);
    CCubeSDKDll::GetInstance().Init(CUBE_SDK_TABLE{});
}

TEST(CubeSdkNeighbour, WindowImageCommandsNameTheirCommandAndCarryTheCubesAsWords)
{
    std::vector<std::string> calls;
    CUBE_SDK_TABLE table;
    table.WinImageCommand = [&](const std::string& key, int32_t handle, const CUBE_POSITION_WORDS& cubes,
                                const CUBE_WINIMAGE_COMMAND& command, DEVICE_CMD_RESULT& result) {
        std::string call = key + " " + std::to_string(handle) + " " + command.name;
        for (int32_t word : cubes)
            call += " " + std::to_string(word);
        calls.push_back(call);
        result.status = RESULT_STATUS(MODULE_CUBESDK, 0x1012);
        return result.status;
    };
    CCubeSDKDll::GetInstance().Init(table);
    CCubeSdkNeighbour sdk;
    // kCube packs to 1 + 2 × 256 = 513 and {0, 3} packs to 0 + 3 × 256 = 768, the words expected
    // below.
    const std::list<CUBE_POSITION> cubes{kCube, CUBE_POSITION{0, 3}};

    DEVICE_CMD_RESULT result;
    // false sends the command named WinImageStop, and true sends WinImageActive.
    sdk.WinImageActive("w", 10005, false, cubes, result);
    sdk.WinImageActive("w", 10005, true, cubes, result);
    sdk.WinImageSetTop("w", 10005, cubes, result);
    sdk.WinImageShow("w", 10005, cubes, result);

    // Row in the first byte, column in the second.
    EXPECT_EQ(calls, (std::vector<std::string>{"w 10005 WinImageStop 513 768", "w 10005 WinImageActive 513 768",
                                               "w 10005 WinImageSetTop 513 768", "w 10005 WinImageShow 513 768"}));
    // The SDK's answer stays in the result.
    EXPECT_EQ(result.status, RESULT_STATUS(MODULE_CUBESDK, 0x1012));
    CCubeSDKDll::GetInstance().Init(CUBE_SDK_TABLE{});
}

TEST(CubeSdkNeighbour, AnOpenCarriesItsCubeInputsAsPiecesAndItsInputsCubeAsItsPlace)
{
    std::vector<std::string> calls;
    CUBE_SDK_TABLE table;
    table.SetWndPosition = [&](const std::string& key, CUBE_OPEN_WND_PARAM& param, DEVICE_CMD_RESULT&) {
        std::string call = key + " " + std::to_string(param.handle) + " " + std::to_string(param.style) + " " +
                           std::to_string(param.passThrough);
        for (const auto& [cube, piece] : param.pieces)
            call += " " + std::to_string(cube.row) + "," + std::to_string(cube.column) + ":" +
                    std::to_string(piece.inputKey) + ":" + std::to_string(piece.inputFlag);
        calls.push_back(call);
        // The stub hands back a new handle, which must reach the caller's handle variable.
        param.handle = 10009;
        return RESULT_STATUS(MODULE_CUBESDK, 0);
    };
    table.SetSignal = [&](const std::string& key, CUBE_POSITION cube, uint8_t position, uint8_t input,
                          CUBE_SETSIGNAL_PARAM param, DEVICE_CMD_RESULT& result) {
        calls.push_back(key + " " + std::to_string(cube.row) + "," + std::to_string(cube.column) + " " +
                        std::to_string(position) + " " + std::to_string(input) + " " + std::to_string(param.handle) +
                        " " + std::to_string(param.takeOver) + std::to_string(param.channelData));
        result.status = RESULT_STATUS(MODULE_CUBESDK, 0x1009);
        return result.status;
    };
    CCubeSDKDll::GetInstance().Init(table);
    CCubeSdkNeighbour sdk;

    int handle = 10005;
    WND_RECT rect{0, 0, 100, 100};
    DEVICE_CMD_RESULT placed;
    // The pieces are passed with kCube first, but the stub sees row 0 first. The input flags true
    // and false arrive as 1 and 0, and 33 and 10 arrive as style and pass-through.
    EXPECT_EQ(sdk.SetWndPosition("w", handle, rect, {{kCube, 3, true}, {CUBE_POSITION{0, 3}, 5, false}}, 33, 10, placed),
              RESULT_STATUS(MODULE_CUBESDK, 0));
    DEVICE_CMD_RESULT set;
    // The SDK's answer to a set input stays in the result only.
    EXPECT_EQ(sdk.SetSignal("w", kCube, 3, 3, false, true, 10005, set), RESULT_STATUS(MODULE_CUBESDK, 0));

    // In the second call come position 3, input 3 and handle 10005, then the false and true flags
    // as 0 and 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"w 10005 33 10 0,3:5:0 1,2:3:1", "w 1,2 3 3 10005 01"}));
    // The stub's 10009 replaced 10005.
    EXPECT_EQ(handle, 10009);
    EXPECT_EQ(set.status, RESULT_STATUS(MODULE_CUBESDK, 0x1009));
    CCubeSDKDll::GetInstance().Init(CUBE_SDK_TABLE{});
}

TEST(CubeSdkNeighbour, AMoveCarriesTheCoveredCubesAsWordsAndHandsBackTheSdksRectangle)
{
    std::string call;
    CUBE_SDK_TABLE table;
    table.MoveLspWnd = [&](const std::string& key, CUBE_MOVE_WND_PARAM& param, DEVICE_CMD_RESULT&) {
        call = key + " " + std::to_string(param.handle) + " " + std::to_string(param.passThrough);
        for (const int32_t word : param.coveredBefore)
            call += " " + std::to_string(CubePositionOfWord(word).row) + "," +
                    std::to_string(CubePositionOfWord(word).column);
        for (const auto& [cube, piece] : param.pieces)
            call += " " + std::to_string(cube.row) + "," + std::to_string(cube.column) + ":" +
                    std::to_string(piece.inputKey);
        // The SDK hands back a zero rectangle when the move fails.
        param.rect = WND_RECT{};
        return RESULT_STATUS(MODULE_CUBESDK, 0x1009);
    };
    CCubeSDKDll::GetInstance().Init(table);
    CCubeSdkNeighbour sdk;

    WND_RECT rect{0, 0, 100, 100};
    DEVICE_CMD_RESULT moved;
    // The covered cubes go in as words, and the stub decodes them back in the order they were
    // passed.
    EXPECT_EQ(sdk.MoveLspWnd("w", 10005, rect, {kCube, CUBE_POSITION{0, 3}}, {{CUBE_POSITION{0, 4}, 3, false}}, 10,
                             moved),
              RESULT_STATUS(MODULE_CUBESDK, 0x1009));

    EXPECT_EQ(call, "w 10005 10 1,2 0,3 0,4:3");
    // The SDK's zero rectangle is copied back over the caller's 0, 0, 100, 100.
    EXPECT_EQ(rect, WND_RECT{});
    CCubeSDKDll::GetInstance().Init(CUBE_SDK_TABLE{});
}
