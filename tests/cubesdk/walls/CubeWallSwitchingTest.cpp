/*
 * Exercises SwitchLoop, ReleaseLoop, SwitchInner and ReleaseInner on real panel drivers over a
 * pseudo-terminal and on scripted drivers. A loop key with bit 0x80 set is only stored in the
 * driver's loopMap. Any other key sends one frame after a 100 ms pause on the test clock. A panel
 * records its inner input in inputChannelMap without a frame, while an X55 and a rear-projection
 * cube send one, and inside a batch the frame waits for the commit. Marrow cubes need neither, and
 * calls from two threads on one cube are taken one at a time.
 */
#include "RecordedCubeFrames.h"
#include "cubesdk/PtyCubeWallTest.h"
#include "cubesdk/ScriptedCubeWallTest.h"

#include "cubesdk/tables/CubeSdkStatus.h"

#include <thread>

namespace {

using namespace cube_wall_test;
using std::chrono::milliseconds;

// A 2 x 2 wall of real panel drivers on the pseudo-terminal.
class CubeWallLoops : public PtyCubeWallTest {
protected:
    void SetUp() override
    {
        PtyCubeWallTest::SetUp();
        // Each test starts with a fresh 2 x 2 QK7140 wall.
        wall_ = GridWall(2, 2, "QK7140");
    }

    // Drivers are in row-major order: index 1 is cube {0, 1} and index 2 is cube {1, 0}.
    CProjector& Panel(size_t index) { return *wall_->Drivers().at(index).driver; }

    CUBE_WALL_PTR wall_;
    DEVICE_CMD_RESULT result_;
};

TEST_F(CubeWallLoops, ALoopKeyWithBit0x80IsOnlyKeptInTheCube)
{
    EXPECT_EQ(wall_->SwitchLoop({0, 1}, 0x85, 3, result_), kDone);
    // Switching the same key twice leaves one entry.
    EXPECT_EQ(wall_->SwitchLoop({0, 1}, 0x85, 3, result_), kDone);
    EXPECT_EQ(Panel(1).loopMap, (std::map<uint32_t, uint32_t>{{0x85, 3}}));
    EXPECT_EQ(result_.action, "SwitchLoop");
    EXPECT_EQ(result_.oid, "00-01");
    EXPECT_TRUE(LineFrames().empty());
    EXPECT_TRUE(clock_.Sleeps().empty());

    // 0x05 lacks bit 0x80, so releasing it leaves the stored 0x85 entry.
    EXPECT_EQ(wall_->ReleaseLoop({0, 1}, 0x05), kDone);
    EXPECT_EQ(Panel(1).loopMap.size(), 1u) << "a key without bit 0x80 is not the cube's to forget";
    EXPECT_EQ(wall_->ReleaseLoop({0, 1}, 0x85), kDone);
    EXPECT_TRUE(Panel(1).loopMap.empty());
}

TEST_F(CubeWallLoops, AnyOtherLoopKeyIsOneFrameAfterAPause)
{
    EXPECT_EQ(wall_->SwitchLoop({0, 1}, 0x05, 3, result_), kDone);
    // The clock records one 100 ms pause, and one 16-byte zero frame reaches the line.
    EXPECT_EQ(clock_.Sleeps(), std::vector<milliseconds>{milliseconds(100)});
    EXPECT_EQ(LineFrames(), Frames{std::vector<uint8_t>(16, 0)});
    EXPECT_EQ(result_.action, "SwitchLoop");
    EXPECT_EQ(result_.oid, "00-01");
    EXPECT_EQ(result_.type, 0x1007);
    // A key without bit 0x80 is sent, not stored.
    EXPECT_TRUE(Panel(1).loopMap.empty());

    EXPECT_EQ(wall_->SwitchLoop({5, 5}, 0x05, 3, result_), Sdk(CUBESDK_NO_SUCH_CUBE));
    // Once the master side is closed, the frame cannot be written.
    peer_.CloseMaster();
    EXPECT_EQ(wall_->SwitchLoop({0, 1}, 0x05, 3, result_), Sdk(1)) << "the frame did not go out";
}

TEST_F(CubeWallLoops, APanelRecordsItsInnerInputAndIsSentNothing)
{
    // The panel stores input 2 mapped to 25 for channel 241, and nothing reaches the line.
    EXPECT_EQ(wall_->SwitchInner({1, 0}, 0x5001, 2, 241, result_), kDone);
    EXPECT_EQ(Panel(2).inputChannelMap, (std::map<uint32_t, uint32_t>{{2, 25}}));
    EXPECT_EQ(result_.oid, "01-00");
    EXPECT_EQ(result_.type, 0x1007);
    EXPECT_TRUE(LineFrames().empty());

    EXPECT_EQ(wall_->ReleaseInner({1, 0}, 2), kDone);
    EXPECT_TRUE(Panel(2).inputChannelMap.empty());
    EXPECT_EQ(wall_->ReleaseInner({4, 0}, 2), Sdk(CUBESDK_NO_SUCH_CUBE));
}

TEST_F(CubeWallLoops, AQyrPanelsInnerSwitchExpectsAReplyThatTheSerialLinkDoesNotCarry)
{
    const CScopedCubeModels rows{{RegistryRow("X55", "LCD")}};
    const RecordedCubeFrames log;
    const CUBE_WALL_PTR wall = GridWall(1, 1, "X55");
    // The X55 tries to exchange a frame and reply; the serial link cannot carry it, so the call
    // returns that status and one log line.
    EXPECT_EQ(wall->SwitchInner({0, 0}, 0x5001, 2, 241, result_), kNotCarried);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(LineFrames().empty());
}

class ScriptedSwitching : public ScriptedCubeWallTest {
protected:
    CScopedCubeModels rows_{{RegistryRow("X55", "LCD")}};
    DEVICE_CMD_RESULT result_;
};

TEST_F(ScriptedSwitching, AnInnerSwitchWaitsInTheThreadsBatchForItsStage)
{
    BuildWall(1, 2, {Cube(0, 0, "X55", kCom3), Cube(0, 1, "QOV-X", kCom3)});
    tavik_->serialReply = CubeBytes(16, 0);
    // Opens a batch on this thread; the switches that follow are held until the commit.
    ASSERT_EQ(wall_.BeginBatch(false), kDone);
    EXPECT_EQ(wall_.SwitchInner({0, 0}, 0x5001, 2, 242, result_), kDone);
    EXPECT_TRUE(tavik_->Calls().empty());
    // The mapping, 41 for channel 242, is stored at once, even though the frame is held.
    EXPECT_EQ(Driver(0).inputChannelMap, (std::map<uint32_t, uint32_t>{{2, 41}}));

    std::set<CUBE_POSITION> cubes;
    EXPECT_EQ(wall_.CommitBatch(false, cubes), kDone);
    // The commit sends the held frame, carrying 41, and only then fills result_ with kDone.
    EXPECT_EQ(tavik_->Sent("SendAndReceive"), std::vector<CubeBytes>{ScriptedProjector::Frame(0x15, 41)});
    EXPECT_EQ(result_.action, "SwitchInner");
    EXPECT_EQ(result_.status, kDone);

    SCOPED_TRACE("without a batch the frame is exchanged at once and the reply checked");
    Driver(1).replyStatus = RESULT_STATUS(MODULE_CUBE_ANSWER, 4);
    // Outside a batch, the reply check result is returned directly.
    EXPECT_EQ(wall_.SwitchInner({0, 1}, 0x5001, 1, 5, result_), RESULT_STATUS(MODULE_CUBE_ANSWER, 4));
    EXPECT_EQ(Driver(1).calls, (std::vector<std::string>{"SwitchInner 20481 1 1", "CheckReply 65535 16"}))
        << "channel 5 of a rear-projection cube is code 1";
}

TEST_F(ScriptedSwitching, AMarrowCubeNeedsNeitherAnInnerSwitchNorALoopFrame)
{
    BuildWall(1, 1, {Cube(0, 0, "QOV3", kSystem7)});
    // Both calls succeed with no Marrow call and no stored inner input.
    EXPECT_EQ(wall_.SwitchInner({0, 0}, 0x5001, 2, 3, result_), kDone);
    EXPECT_EQ(wall_.SwitchLoop({0, 0}, 0x05, 2, result_), kDone);
    EXPECT_EQ(result_.oid, "00-00");
    EXPECT_TRUE(marrow_->Calls().empty());
    EXPECT_TRUE(Driver(0).inputChannelMap.empty());
}

TEST_F(ScriptedSwitching, OnlyPanelsForgetTheirInnerKeys)
{
    // A QOV-X is not a panel, so its inner key survives the release.
    BuildWall(1, 1, {Cube(0, 0, "QOV-X", kCom3)});
    Driver(0).inputChannelMap[2] = 3;
    EXPECT_EQ(wall_.ReleaseInner({0, 0}, 2), kDone);
    EXPECT_EQ(Driver(0).inputChannelMap.size(), 1u);
}

TEST_F(ScriptedSwitching, TwoThreadsChangeOneCubesLoopKeysOneAtATime)
{
    BuildWall(1, 1, {Cube(0, 0, "QOV-X", kCom3)});
    constexpr int32_t kKeys = 64;
    // Stores keys 0x80 to 0xBF and never releases them.
    std::thread keeper([this] {
        DEVICE_CMD_RESULT result;
        for (int32_t key = 0; key < kKeys; ++key)
            EXPECT_EQ(wall_.SwitchLoop({0, 0}, 0x80 | key, key, result), kDone);
    });
    // Each 0x180 | key has bit 0x80 set, so it is stored and then released on the same thread.
    std::thread passer([this] {
        DEVICE_CMD_RESULT result;
        for (int32_t key = 0; key < kKeys; ++key) {
            EXPECT_EQ(wall_.SwitchLoop({0, 0}, 0x180 | key, key, result), kDone);
            EXPECT_EQ(wall_.ReleaseLoop({0, 0}, 0x180 | key), kDone);
        }
    });
    keeper.join();
    passer.join();
    // Only the keeper's 64 keys remain. The largest is 0x80 | 63 = 0xBF, which shows that no
    // passer key (0x180 or above) was left behind.
    EXPECT_EQ(Driver(0).loopMap.size(), size_t{kKeys});
    EXPECT_EQ(Driver(0).loopMap.rbegin()->first, 0xBFu);
}

} // namespace
