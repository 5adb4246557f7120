/*
 * Exercises RunOperation and RunOperationList on two kinds of wall. One uses real drivers on a
 * pseudo-terminal, where LineFrames returns the bytes that reached the line. The other uses
 * scripted drivers, where Driver(n).calls and the tavik_ and marrow_ fakes record every call.
 * Results land in a CUBE_RESULT_MAP keyed by cube id "RR-CC", or in a DEVICE_CMD_RESULT list with
 * action, oid, status and type. The tests show that panel models send without awaiting a reply,
 * that a wall-wide call sends one frame per panel model, that refused calls store nothing, and
 * that calls from two threads on one cube are taken one at a time.
 */
#include "RecordedCubeFrames.h"
#include "cubesdk/PtyCubeWallTest.h"
#include "cubesdk/ScriptedCubeWallTest.h"

#include "cubesdk/tables/CubeSdkStatus.h"

#include <thread>

namespace {

using namespace cube_wall_test;

// A 2 x 2 wall on the pseudo-terminal.
class CubeWallOperations : public PtyCubeWallTest {
protected:
    // Builds a 2 x 2 grid of one model on the pseudo-terminal.
    CUBE_WALL_PTR Wall(const std::string& model) { return GridWall(2, 2, model); }

    CUBE_RESULT_MAP results_;
};

TEST_F(CubeWallOperations, OnOnePanelTheFrameGoesOutWithoutAReplyAndTheSendIsTheOutcome)
{
    const CUBE_WALL_PTR wall = Wall("QK7140");
    // "00-01" names row 0, column 1. In the frame, byte 5 is 0 for the value "1" here and 2 for
    // the value "3" in the next test.
    EXPECT_EQ(wall->RunOperation("00-01", {"LoadMode", "1"}, results_), kDone);
    EXPECT_EQ(LineFrames(), (Frames{{0xE0, 0x10, 0x07, 0x02, 0x1C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(results_, (CUBE_RESULT_MAP{{"00-01", kSent}}));
}

TEST_F(CubeWallOperations, OnTheWallOnePanelFrameServesEveryPanelOfTheModel)
{
    const CUBE_WALL_PTR wall = Wall("QK7140");
    EXPECT_EQ(wall->RunOperation("", {"LoadMode", "3"}, results_), kDone);
    EXPECT_EQ(LineFrames(), (Frames{{0xE0, 0x10, 0x07, 0x02, 0x1C, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
    // The wall-wide frame is recorded once, under the first cube 00-00.
    EXPECT_EQ(results_, (CUBE_RESULT_MAP{{"00-00", kSent}}));
}

TEST_F(CubeWallOperations, UnknownNamesAndCubesAreRefusedAndStoreNothing)
{
    const CUBE_WALL_PTR wall = Wall("QK7140");
    EXPECT_EQ(wall->RunOperation("00-00", {"cubepower", "ON"}, results_), Sdk(CUBESDK_UNKNOWN_OPERATION))
        << "names compare exactly";
    EXPECT_EQ(wall->RunOperation("", {"Nothing", "ON"}, results_), Sdk(CUBESDK_UNKNOWN_OPERATION));
    // 09-09 lies outside the 2 x 2 wall.
    EXPECT_EQ(wall->RunOperation("09-09", {"CubePower", "ON"}, results_), Sdk(CUBESDK_NO_SUCH_CUBE));
    EXPECT_TRUE(results_.empty());
    EXPECT_TRUE(LineFrames().empty());
}

TEST_F(CubeWallOperations, TheSynchronizeModeNamesTheSynchronisationCube)
{
    const CUBE_WALL_PTR wall = Wall("QK7140");
    // The value is parsed as a cube id and stored as the sync cube; no frame is sent.
    EXPECT_EQ(wall->RunOperation("00-00", {"QOV3_SynchronizeMode", "01-01"}, results_), kDone);
    EXPECT_TRUE(wall->HasSyncCube());
    EXPECT_EQ(wall->SyncCube(), (CUBE_POSITION{1, 1}));
    EXPECT_EQ(wall->RunOperation("00-00", {"QOV3_SynchronizeMode", "09-09"}, results_), kDone);
    EXPECT_FALSE(wall->HasSyncCube()) << "a cube outside the wall clears it";
    // The map keeps one entry per cube, so the second call's kDone replaces the first.
    EXPECT_EQ(results_, (CUBE_RESULT_MAP{{"00-00", kDone}}));
    EXPECT_TRUE(LineFrames().empty());
}

TEST_F(CubeWallOperations, ARearProjectionCubeExpectsAReplyThatTheSerialLinkDoesNotCarry)
{
    // Collects the log lines written while the test runs; the QOV-X frame that cannot go out adds
    // one.
    const RecordedCubeFrames log;
    const CUBE_WALL_PTR wall = Wall("QOV-X");
    EXPECT_EQ(wall->RunOperation("00-00", {"CubePower", "ON"}, results_), kDone);
    EXPECT_EQ(results_, (CUBE_RESULT_MAP{{"00-00", kNotCarried}}));
    EXPECT_EQ(log.Lines().size(), 1u);

    results_.clear();
    // A wall-wide call on QOV-X cubes stores no result, logs nothing more and puts nothing on the
    // line.
    EXPECT_EQ(wall->RunOperation("", {"CubePower", "ON"}, results_), kDone);
    EXPECT_TRUE(results_.empty()) << "only panels take one frame for the wall";
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(LineFrames().empty());
}

class ScriptedCubeOperations : public ScriptedCubeWallTest {
protected:
    CUBE_RESULT_MAP results_;
    DEVICE_CMD_RESULT_LIST list_;
};

TEST_F(ScriptedCubeOperations, AMarrowCubeStoresThatNoMarrowLinkCarriedIt)
{
    // With no Marrow link, the cube's result records that fact, and neither the driver nor the
    // Marrow fake is called.
    BuildWall(1, 1, {Cube(0, 0, "QOV3", kSystem7)});
    EXPECT_EQ(wall_.RunOperation("00-00", {"CubePower", "ON"}, results_), kDone);
    EXPECT_EQ(results_, (CUBE_RESULT_MAP{{"00-00", Sdk(CUBESDK_NO_MARROW_LINK)}}));
    EXPECT_TRUE(Driver(0).calls.empty());
    EXPECT_TRUE(marrow_->Calls().empty());
}

TEST_F(ScriptedCubeOperations, AQyrPanelsReplyIsCheckedAgainstTheOperationsReplyCode)
{
    // Makes "X55" an LCD model, which has the wall exchange its frame and check the reply.
    const CScopedCubeModels rows{{RegistryRow("X55", "LCD")}};
    BuildWall(1, 1, {Cube(0, 0, "X55", kCom3)});
    tavik_->serialReply = CubeBytes(16, 0);
    // The driver's reply check result becomes the cube's stored result.
    Driver(0).replyStatus = RESULT_STATUS(MODULE_CUBE_LCD_ANSWER, 5);
    EXPECT_EQ(wall_.RunOperation("00-00", {"CubePower", "OFF"}, results_), kDone);
    EXPECT_EQ(results_, (CUBE_RESULT_MAP{{"00-00", RESULT_STATUS(MODULE_CUBE_LCD_ANSWER, 5)}}));
    // The driver builds the frame, then checks the 16-byte reply.
    EXPECT_EQ(Driver(0).calls, (std::vector<std::string>{"RunOperation 0 [0] OFF 0", "CheckReply 24596 16"}));
    const auto calls = tavik_->Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "SendAndReceive");
    EXPECT_EQ(calls[0].bytes, (CubeBytes{0xC0, 0}));
    EXPECT_EQ(calls[0].replyCount, 1);
    // One reply is awaited, for at most 10000 ms.
    EXPECT_EQ(calls[0].timeoutMs, 10000u);

    SCOPED_TRACE("an empty reply keeps the transport's status, unread");
    tavik_->serialReply.clear();
    EXPECT_EQ(wall_.RunOperation("00-00", {"CubePower", "OFF"}, results_), kDone);
    EXPECT_EQ(results_.at("00-00"), kSent);

    SCOPED_TRACE("a frame the driver refuses is not sent");
    // The driver refuses to build the frame, so nothing is sent. The two transport calls are the
    // ones from the two runs above.
    Driver(0).runStatus = Sdk(0x1013);
    EXPECT_EQ(wall_.RunOperation("00-00", {"CubePower", "DIM"}, results_), kDone);
    EXPECT_EQ(results_.at("00-00"), Sdk(0x1013));
    EXPECT_EQ(tavik_->Calls().size(), 2u);
}

TEST_F(ScriptedCubeOperations, AListGivesOneResultPerCubeAndOperationAndTheirSummary)
{
    BuildWall(1, 2, {Cube(0, 0, "QK7140", kCom3), Cube(0, 1, "L-764", kCom3)});
    // An empty operation list gives Sdk(3) and no rows.
    EXPECT_EQ(wall_.RunOperationList("", {}, list_), Sdk(3));
    EXPECT_TRUE(list_.empty());

    // Rows come operation by operation and, within each, cube by cube, with one row per cube even
    // where one frame serves the model.
    EXPECT_EQ(wall_.RunOperationList("", {{"LoadMode", "1"}, {"CubePower", "ON"}}, list_), kDone);
    std::vector<std::tuple<std::string, std::string, RESULT_STATUS, int>> rows;
    for (const DEVICE_CMD_RESULT& result : list_)
        rows.emplace_back(result.action, result.oid, result.status, result.type);
    EXPECT_EQ(rows, (decltype(rows){{"LoadMode", "00-00", kSent, 0x1007}, {"LoadMode", "00-01", kSent, 0x1007},
                        {"CubePower", "00-00", kSent, 0x1007}, {"CubePower", "00-01", kSent, 0x1007}}));
    EXPECT_EQ(Driver(1).calls.front(), "RunOperation 1036 [] 1 1") << "one frame for all panels of the model";

    list_.clear();
    Driver(1).runStatus = Sdk(0x1013);
    // One of the two cubes fails, which gives Sdk(1); its row, the last, holds the driver's
    // status.
    EXPECT_EQ(wall_.RunOperationList("", {{"CubePower", "ON"}}, list_), Sdk(1));
    EXPECT_EQ(list_.back().status, Sdk(0x1013));

    list_.clear();
    // The only operation is unknown, which gives Sdk(2) and one row naming the operation and the
    // cube.
    EXPECT_EQ(wall_.RunOperationList("00-00", {{"Nothing", "1"}}, list_), Sdk(2));
    ASSERT_EQ(list_.size(), 1u);
    EXPECT_EQ(list_.front().action, "Nothing");
    EXPECT_EQ(list_.front().oid, "00-00");
    EXPECT_EQ(list_.front().status, Sdk(CUBESDK_UNKNOWN_OPERATION));
}

TEST_F(ScriptedCubeOperations, TwoThreadsRunAndQueryOneCubeOneCallAtATime)
{
    BuildWall(1, 1, {Cube(0, 0, "QOV-X", kCom3)});
    constexpr size_t kRounds = 30;
    // Runs and queries CubePower on the same cube from two threads at once.
    std::thread runner([this] {
        for (size_t round = 0; round < kRounds; ++round) {
            DEVICE_CMD_RESULT_LIST results;
            EXPECT_EQ(wall_.RunOperationList("00-00", {{"CubePower", "ON"}}, results), kDone);
        }
    });
    std::thread asker([this] {
        for (size_t round = 0; round < kRounds; ++round) {
            DEVICE_CMD_RESULT_LIST results;
            std::vector<CUBE_VALUE_RECORD> values{{"CubePower", {}}};
            EXPECT_EQ(wall_.QueryOperationList("00-00", results, values), kDone);
        }
    });
    runner.join();
    asker.join();
    // 30 runs x 1 call + 30 queries x 2 calls = 90 driver calls, so none was lost or duplicated.
    EXPECT_EQ(Driver(0).calls.size(), 3 * kRounds) << "a run builds once, a query builds and parses";
}

} // namespace
