/*
 * Tests how cube commands reach the recording cube seam. Each send goes to the wall and target
 * last set and is recorded as one call with its operation pairs. Offline debug set to "true" keeps
 * commands away from the seam. Sends from two threads each keep their own wall and target. SetUp
 * sets wall W and an empty target before each test.
 */
#include "core/options/ServerOptions.h"
#include "gui/shell/seams/CubeCommandPath.h"

#include "support/gui/OfflineDebugSetting.h"
#include "support/gui/ScopedGuiSeams.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

namespace {

using OPERATIONS = std::vector<std::pair<std::string, std::string>>;

class CubeCommandPathTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetCurrentCubeWallId("W");
        SetCurrentCubeTarget("");
    }

    CScopedGuiSeams seams;
};

} // namespace

TEST_F(CubeCommandPathTest, SendsOnePairToTheCurrentWallAndTarget)
{
    SendCubeCommand("CubePower", "ON");
    SetCurrentCubeTarget("W.cube-7");
    SendCubeOsdKey("VIRTUALKEY_MENU");

    // The first send, made before any target is set, carries an empty cube id. An OSD key goes as
    // the pair OSDMENU and the key name.
    EXPECT_EQ(seams.cubes->Calls(), (std::vector<RECORDED_CUBE_CALL>{{"W", "", OPERATIONS{{"CubePower", "ON"}}},
                                        {"W", "W.cube-7", OPERATIONS{{"OSDMENU", "VIRTUALKEY_MENU"}}}}));
}

TEST_F(CubeCommandPathTest, OfflineDebugOnlyWhenRegisteredAndTrueKeepsCommandsInTheProcess)
{
    const struct {
        std::optional<std::string> option;
        size_t sent;
    } cases[] = {{std::nullopt, 1}, {"false", 1}, {"true", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option.value_or("unregistered"));
        // Each case gets fresh seams, so its count holds only its own calls.
        CScopedGuiSeams fresh;
        OfflineDebugSetting offline(c.option);
        SendCubeCommand("CubePower", "ON");
        EXPECT_EQ(fresh.cubes->Calls().size(), c.sent);
    }
}

TEST_F(CubeCommandPathTest, SendersOnTwoThreadsNeverMixTheirWallAndTarget)
{
    SetCurrentCubeTarget("A.cube");
    std::atomic<bool> running = true;
    // The runner names wall A on every call while the main thread keeps switching the current wall
    // to B. A call that crossed over would show the wrong wall or target.
    std::thread runner([&] {
        do
            RunCubeCommandOnWall("A", "LoadMode", "3");
        while (running);
    });
    for (int i = 0; i < 2000; ++i) {
        SetCurrentCubeWallId("B");
        SetCurrentCubeTarget("B.cube");
        // Sending to all cubes records an empty cube id even though the current target is B.cube.
        SendCubeCommandToAllCubes("B", "CubePower", "OFF");
    }
    running = false;
    runner.join();

    size_t fromRunner = 0;
    for (const RECORDED_CUBE_CALL& call : seams.cubes->Calls()) {
        if (call.operations.front().first == "LoadMode") {
            ++fromRunner;
            EXPECT_EQ(call.wallId, "A");
        } else {
            EXPECT_EQ(call.wallId, "B");
            EXPECT_EQ(call.cubeId, "");
        }
    }
    // At least one runner call must be recorded, so the two threads really overlapped.
    EXPECT_GT(fromRunner, 0u);
}
