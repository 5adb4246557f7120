/*
 * Tests a cube wall's per-thread batches. BeginBatch opens a batch, Queue holds frames of a batch
 * kind for a cube, and CommitBatch sends the held frames stage by stage, fills each
 * DEVICE_CMD_RESULT and can synchronise the cubes that accepted them. Serial frames go through the
 * recording Tavik link, and Marrow items of one stage go out as one QOV3 request. Synchronize
 * sends synchronisation frames either from every target or from the wall's synchronisation cube
 * alone, and FakeClock records the wait that follows.
 */
#include "cubesdk/CubeWallStatuses.h"
#include "cubesdk/ScriptedCubeWallTest.h"

#include "cubedrv/qov3/QOV3ItemCodes.h"
#include "cubedrv/qov3/QOV3Request.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/MarrowItems.h"
#include "support/FakeClock.h"

#include <thread>

namespace {

using std::chrono::milliseconds;
using Bytes = std::vector<CubeBytes>;

using namespace cube_wall_test;

// The stage test expects this link to be opened on port 3 with settings "9600,N,8,1".
const std::string kTavik = "Tavik://127.0.0.1/COM=3&SETTING=9600,N,8,1";

class CubeWallBatch : public ScriptedCubeWallTest {
protected:
    // Records the waits made after synchronising instead of sleeping.
    FakeClock clock_;
    // Passed to CommitBatch, which adds the cubes waiting for synchronisation and removes those it
    // synchronised.
    std::set<CUBE_POSITION> cubes_;
};

TEST_F(CubeWallBatch, ASecondBatchIsRefusedUnlessItReplacesTheFirstWhoseFramesAreDropped)
{
    BuildWall(1, 2, Grid(1, 2, "QK7140", kTavik));
    DEVICE_CMD_RESULT dropped;
    DEVICE_CMD_RESULT kept;
    // Without an open batch, Queue holds nothing and the caller has to send the frame itself.
    EXPECT_FALSE(Queue(BATCH_SWITCH_INNER, 0, {0x01}, dropped)) << "no batch: the caller sends";
    EXPECT_EQ(wall_.BeginBatch(false), kDone);
    EXPECT_TRUE(Queue(BATCH_SWITCH_INNER, 0, {0x01}, dropped));
    EXPECT_FALSE(Queue(BATCH_SWITCH_INNER, 0, {}, dropped)) << "an empty frame is not held";
    EXPECT_EQ(wall_.BeginBatch(false), Sdk(CUBESDK_BATCH_OPEN));
    // Replacing the batch drops its frames, so dropped is never filled in (its action stays empty)
    // and only 0x02 goes out.
    EXPECT_EQ(wall_.BeginBatch(true), kDone);
    EXPECT_TRUE(Queue(BATCH_SWITCH_INNER, 1, {0x02}, kept));

    EXPECT_EQ(wall_.CommitBatch(false, cubes_), kDone);
    EXPECT_EQ(tavik_->Sent(), Bytes{{0x02}});
    EXPECT_EQ(dropped.action, "");
    EXPECT_EQ(kept.action, "SwitchInner");
    EXPECT_EQ(kept.status, kSent);
    EXPECT_EQ(wall_.CommitBatch(false, cubes_), Sdk(CUBESDK_NO_BATCH)) << "the commit ended the batch";
}

TEST_F(CubeWallBatch, ACommitWithoutABatchLeavesTheCubesToSynchronise)
{
    BuildWall(1, 2, Grid(1, 2, "QK7140", kTavik));
    // Without a batch the set comes back untouched and the link is never called, even with
    // synchronise set.
    cubes_ = {{0, 1}};
    EXPECT_EQ(wall_.CommitBatch(true, cubes_), Sdk(CUBESDK_NO_BATCH));
    EXPECT_EQ(cubes_, (std::set<CUBE_POSITION>{{0, 1}}));
    EXPECT_TRUE(tavik_->Calls().empty());
}

TEST_F(CubeWallBatch, StagesGoOutInTheCommitOrderAndPanelFramesAddNoCubeToSynchronise)
{
    BuildWall(1, 1, Grid(1, 1, "QK7140", kTavik));
    std::array<DEVICE_CMD_RESULT, CUBE_BATCH_KINDS> results;
    ASSERT_EQ(wall_.BeginBatch(false), kDone);
    // Queues kind 0 to 8 in order. The commit sends them in its own stage order 6, 5, 0, 1, 2, 8,
    // 4, 3, 7.
    for (uint8_t kind = 0; kind < CUBE_BATCH_KINDS; ++kind)
        ASSERT_TRUE(Queue(static_cast<CUBE_BATCH_KIND>(kind), 0, {kind}, results[kind]));
    EXPECT_EQ(wall_.CommitBatch(true, cubes_), kDone);

    EXPECT_EQ(tavik_->Sent(), (Bytes{{6}, {5}, {0}, {1}, {2}, {8}, {4}, {3}, {7}}));
    const auto calls = tavik_->Calls();
    EXPECT_EQ(calls.front().portNumber, 3);
    EXPECT_EQ(calls.front().settings, "9600,N,8,1");
    for (uint8_t kind = 0; kind < CUBE_BATCH_KINDS; ++kind) {
        EXPECT_EQ(results[kind].action, CUBE_BATCH_STAGE_NAMES[kind]);
        EXPECT_EQ(results[kind].oid, "00-00");
        EXPECT_EQ(results[kind].status, kSent);
        EXPECT_EQ(results[kind].type, 0x1007);
    }
    // QK7140 frames are sent without waiting for a reply, so no cube is left to synchronise, and
    // there is no SendAndReceive and no sleep.
    EXPECT_TRUE(cubes_.empty());
    EXPECT_EQ(tavik_->Sent("SendAndReceive"), Bytes{}) << "nothing to synchronise";
    EXPECT_TRUE(clock_.Sleeps().empty());
}

class QyrCubeWallBatch : public CubeWallBatch {
protected:
    void SetUp() override
    {
        CubeWallBatch::SetUp();
        // A QK7140 sits at index 0 and two X55 LCDs at 1 and 2, all on one Tavik link. Every
        // serial reply is 16 zero bytes.
        BuildWall(1, 3, {Cube(0, 0, "QK7140", kTavik), Cube(0, 1, "X55", kTavik), Cube(0, 2, "X55", kTavik)});
        tavik_->serialReply = CubeBytes(16, 0);
    }

    // One frame per QYR LCD cube in the thread's batch, committed.
    void CommitQyrFrames(bool synchronise)
    {
        ASSERT_EQ(wall_.BeginBatch(false), kDone);
        // Indices 1 and 2 are the two X55 cubes.
        ASSERT_TRUE(Queue(BATCH_LOAD_CHANNEL_PARAM, 1, {0x11}, results_[0]));
        ASSERT_TRUE(Queue(BATCH_LOAD_CHANNEL_PARAM, 2, {0x12}, results_[1]));
        ASSERT_EQ(wall_.CommitBatch(synchronise, cubes_), kDone);
    }

    CScopedCubeModels rows_{{RegistryRow("X55", "LCD")}};
    std::array<DEVICE_CMD_RESULT, 2> results_;
};

TEST_F(QyrCubeWallBatch, QyrFramesExpectAReplyAndCubesThatAcceptWaitForSynchronisation)
{
    Driver(2).replyStatus = RESULT_STATUS(MODULE_CUBE_ANSWER, 5);
    CommitQyrFrames(false);
    const auto calls = tavik_->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].operation, "SendAndReceive");
    // Each QYR frame is a SendAndReceive that expects one reply within 10000 ms, and the cube's
    // driver checks it. Only cube 1, which accepted its frame, joins cubes_, and cube 2's answer
    // status reaches its result.
    EXPECT_EQ(calls[0].replyCount, 1);
    EXPECT_EQ(calls[0].timeoutMs, 10000u);
    EXPECT_EQ(Driver(1).calls, std::vector<std::string>{"CheckReply 65535 16"});
    EXPECT_EQ(results_[0].status, kDone);
    EXPECT_EQ(results_[1].status, RESULT_STATUS(MODULE_CUBE_ANSWER, 5));
    EXPECT_EQ(cubes_, (std::set<CUBE_POSITION>{{0, 1}}));

    tavik_->sendStatus = RESULT_STATUS(MODULE_CUBE_TRANSPORT, 1);
    CommitQyrFrames(false);
    // When the transport fails, that failure becomes the result, and the driver is not asked to
    // check a reply. cubes_ still holds {0, 1} from the first commit because this commit does not
    // synchronise.
    EXPECT_EQ(results_[0].status, RESULT_STATUS(MODULE_CUBE_TRANSPORT, 1)) << "the transport's failure, not read";
    EXPECT_EQ(Driver(1).calls.size(), 1u);
    EXPECT_EQ(cubes_, (std::set<CUBE_POSITION>{{0, 1}}));
}

TEST_F(QyrCubeWallBatch, ASynchronisingCommitSendsOneFrameOfTheFirstQyrCubeAndWaits)
{
    struct Case {
        const char* delay;
        milliseconds wait;
    };
    // With "5" the wait is 500 ms, that is 100 ms per unit. Without the option it is 1000 ms.
    for (const Case& c : {Case{nullptr, milliseconds(1000)}, Case{"5", milliseconds(500)}}) {
        SCOPED_TRACE(c.delay ? c.delay : "no SysDelayAfterOpenWnd");
        ReplaceSdkOptions(c.delay ? SDK_OPTION_TABLE{{"SysDelayAfterOpenWnd", c.delay}} : SDK_OPTION_TABLE{});
        const size_t callsBefore = tavik_->Calls().size();
        const size_t sleepsBefore = clock_.Sleeps().size();
        // The QK7140 cube is added first. The synchronising commit must still leave the set empty.
        cubes_.insert({0, 0});
        CommitQyrFrames(true);

        EXPECT_TRUE(cubes_.empty());
        const auto calls = tavik_->Calls();
        // Three calls: the two frames, then one synchronisation frame built by the first QYR
        // cube's driver that expects no reply. Driver 2's last call is its reply check, so it
        // built none.
        ASSERT_EQ(calls.size(), callsBefore + 3);
        EXPECT_EQ(calls.back().operation, "SendAndReceive");
        EXPECT_EQ(calls.back().replyCount, 0);
        EXPECT_EQ(calls.back().timeoutMs, 10000u);
        EXPECT_EQ(calls.back().bytes, ScriptedProjector::SyncFrame(1, 3, -1, 1));
        EXPECT_EQ(Driver(1).calls.back(), "BuildSynchronize 1 3 -1 1");
        EXPECT_EQ(Driver(2).calls.back(), "CheckReply 65535 16") << "one frame for the serial group";
        EXPECT_EQ(clock_.Sleeps().size(), sleepsBefore + 1);
        EXPECT_EQ(clock_.Sleeps().back(), c.wait);
    }
}

TEST_F(QyrCubeWallBatch, AFailedSynchronisationFrameIsReported)
{
    tavik_->sendStatus = RESULT_STATUS(MODULE_CUBE_TRANSPORT, 2);
    std::list<DEVICE_CMD_RESULT> results;
    // The transport failure returns no error from Synchronize. It is recorded in the single result
    // for cube 00-01.
    EXPECT_EQ(wall_.Synchronize(results, {{1, Entry(1).link}, {2, Entry(2).link}}), kDone);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front().action, "Synchronize");
    EXPECT_EQ(results.front().oid, "00-01");
    EXPECT_EQ(results.front().status, RESULT_STATUS(MODULE_CUBE_TRANSPORT, 2));
}

TEST_F(CubeWallBatch, AStageWhoseSerialFramesWentOutSendsNoMarrowItemAndNoFrameOfOtherFamilies)
{
    // Three cubes on a 2×2 grid: a QK7140 and a QOV-X on Tavik, and a QOV-X on the System7 Marrow
    // link. Each one queues item code 0x6C00.
    BuildWall(2, 2, {Cube(0, 0, "QK7140", kTavik), Cube(0, 1, "QOV-X", kTavik), Cube(1, 0, "QOV-X", kSystem7)});
    std::array<DEVICE_CMD_RESULT, 3> results;
    ASSERT_EQ(wall_.BeginBatch(false), kDone);
    for (size_t cube = 0; cube < results.size(); ++cube)
        ASSERT_TRUE(Queue(BATCH_LOAD_CHANNEL_PARAM, cube, {static_cast<uint8_t>(cube)}, results[cube], 0x6C00));
    EXPECT_EQ(wall_.CommitBatch(false, cubes_), kDone);

    EXPECT_EQ(tavik_->Sent(), Bytes{{0}});
    EXPECT_TRUE(marrow_->Calls().empty());
    EXPECT_EQ(results[0].status, kSent);
    // The QOV-X on Tavik cannot take the serial frame. The Marrow cube is failed without any
    // Marrow call because this stage's serial frames already went out.
    EXPECT_EQ(results[1].status, Sdk(CUBESDK_NOT_SUPPORTED_BY_CUBE));
    EXPECT_EQ(results[1].action, "LoadChannelParam");
    EXPECT_EQ(results[2].status, Sdk(CUBESDK_NO_MARROW_LINK));
    EXPECT_EQ(results[2].oid, "01-00");
}

TEST_F(CubeWallBatch, MarrowItemsThroughTheSdksMarrowLinkAllFail)
{
    // With the SDK's own Marrow link, every item fails with CUBESDK_NO_MARROW_LINK and nothing is
    // left to synchronise, even on a synchronising commit.
    realMarrowLink_ = true;
    BuildWall(1, 2, Grid(1, 2, "QOV-X", kSystem7));
    std::array<DEVICE_CMD_RESULT, 2> results;
    ASSERT_EQ(wall_.BeginBatch(false), kDone);
    ASSERT_TRUE(Queue(BATCH_WIN_IMAGE_STOP, 0, {0xA0}, results[0], 0x7124));
    ASSERT_TRUE(Queue(BATCH_WIN_IMAGE_STOP, 1, {0xA1}, results[1], 0x7124));
    EXPECT_EQ(wall_.CommitBatch(true, cubes_), kDone);
    for (const DEVICE_CMD_RESULT& result : results)
        EXPECT_EQ(result.status, Sdk(CUBESDK_NO_MARROW_LINK));
    EXPECT_TRUE(cubes_.empty());
}

class MarrowCubeWallBatch : public CubeWallBatch {
protected:
    void SetUp() override
    {
        CubeWallBatch::SetUp();
        BuildWall(1, 2, Grid(1, 2, "QOV-X", kSystem7));
    }

    void CommitMarrowItems()
    {
        ASSERT_EQ(wall_.BeginBatch(false), kDone);
        ASSERT_TRUE(Queue(BATCH_WIN_IMAGE_STOP, 0, {0xA0}, results_[0], 0x7124));
        ASSERT_TRUE(Queue(BATCH_WIN_IMAGE_STOP, 1, {0xA1}, results_[1], 0x7124));
        ASSERT_EQ(wall_.CommitBatch(false, cubes_), kDone);
    }

    std::array<DEVICE_CMD_RESULT, 2> results_;
};

TEST_F(MarrowCubeWallBatch, AMarrowStageIsOneRequestWhoseReplyReachesEachItemsRecord)
{
    // The prefilled entry shows that the commit replaces an item's subroutine list rather than
    // appending to it.
    results_[1].subroutine.push_back({"WinImageStop", "", kDone, "00-01", 0x1007, {}});
    // The entry keyed {9, 0} matches no queued item and changes nothing.
    Driver(1).commitResults = {{{0, 0}, {0, kDone}}, {{1, 1}, {1, RESULT_STATUS(MODULE_CUBE_ITEM, 5)}},
        {{9, 0}, {0, RESULT_STATUS(MODULE_CUBE_ITEM, 6)}}};
    CommitMarrowItems();

    QOV3KeyedItemMap items{{{0, 0}, WrapMarrowItem(0x7124, {0xA0})}, {{1, 1}, WrapMarrowItem(0x7124, {0xA1})}};
    CubeBytes request;
    // The expected single request for both items, built with system 7 and timeout 30000.
    BuildQOV3Request(request, 7, 30000, items);
    const auto calls = marrow_->Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "MarrowBatchRequest");
    EXPECT_EQ(calls[0].systemId, 7u);
    EXPECT_EQ(calls[0].bytes, request);
    EXPECT_EQ(Driver(1).calls, std::vector<std::string>{"ParseCommitReply 0"}) << "the group's last cube reads";

    EXPECT_EQ(results_[0].status, kDone);
    EXPECT_EQ(results_[0].type, 0x1007);
    ASSERT_EQ(results_[0].subroutine.size(), 1u);
    EXPECT_EQ(results_[0].subroutine.front().action, "WinImageStop");
    EXPECT_EQ(results_[0].subroutine.front().oid, "00-00");
    // A cube whose item failed in the reply gets CUBESDK_CUBE_FAILED_IN_REPLY, with the item's own
    // status kept in its subroutine entry. Only the cube that succeeded is left to synchronise.
    EXPECT_EQ(results_[1].status, Sdk(CUBESDK_CUBE_FAILED_IN_REPLY));
    ASSERT_EQ(results_[1].subroutine.size(), 1u);
    EXPECT_EQ(results_[1].subroutine.front().status, RESULT_STATUS(MODULE_CUBE_ITEM, 5));
    EXPECT_EQ(cubes_, (std::set<CUBE_POSITION>{{0, 0}}));
}

TEST_F(MarrowCubeWallBatch, AFailedOrUnreadableMarrowReplyFailsEveryItemOfTheStage)
{
    marrow_->marrowStatus = RESULT_STATUS(MODULE_CUBE_MARROW, 4);
    CommitMarrowItems();
    // A failed Marrow request gives its status to every item of the stage.
    EXPECT_EQ(results_[0].status, RESULT_STATUS(MODULE_CUBE_MARROW, 4));
    EXPECT_EQ(results_[1].status, RESULT_STATUS(MODULE_CUBE_MARROW, 4));

    marrow_->marrowStatus = kDone;
    Driver(1).repliesRead = false;
    CommitMarrowItems();
    // When the driver reads no replies, every item gets CUBESDK_REPLY_NOT_READ and no cube is
    // queued for synchronisation.
    EXPECT_EQ(results_[0].status, Sdk(CUBESDK_REPLY_NOT_READ));
    EXPECT_EQ(results_[1].status, Sdk(CUBESDK_REPLY_NOT_READ));
    EXPECT_TRUE(cubes_.empty());
}

class MarrowSynchronize : public CubeWallBatch {
protected:
    // The Marrow request of synchronisation frames from these cubes (address, mode).
    static CubeBytes SyncRequest(const std::vector<std::pair<uint16_t, uint8_t>>& builders)
    {
        // One transparent-serial item per sending address, each wrapping that cube's
        // synchronisation frame with the given mode.
        QOV3ItemMap items;
        for (const auto& [address, mode] : builders)
            items[address] = WrapMarrowItem(QOV3_ITEM_TRANSPARENT_SERIAL, ScriptedProjector::SyncFrame(address, 3, -1, mode));
        CubeBytes request;
        SendQOV3Command(request, 7, 30000, items);
        return request;
    }

    std::list<DEVICE_CMD_RESULT> results_;
};

TEST_F(MarrowSynchronize, WithoutASynchronisationCubeEveryTargetSynchronisesItself)
{
    BuildWall(2, 2, Grid(2, 2, "QOV-X", kSystem7));
    // Driver 2 reports targets 0 and 1. Target 100 is absent from the reply, so it gets
    // CUBESDK_CUBE_NOT_IN_REPLY under oid 01-00.
    Driver(2).syncResults = {{0, kDone}, {1, RESULT_STATUS(MODULE_CUBE_MARROW, 3)}};
    EXPECT_EQ(wall_.Synchronize(results_, {{0, marrow_}, {1, marrow_}, {100, marrow_}}), kDone);
    EXPECT_EQ(marrow_->Sent("MarrowSystemRequest"), Bytes{SyncRequest({{0, 0}, {1, 0}, {100, 0}})});
    ASSERT_EQ(results_.size(), 3u);
    const std::vector<DEVICE_CMD_RESULT> results(results_.begin(), results_.end());
    EXPECT_EQ(results[0].oid, "00-00");
    EXPECT_EQ(results[0].status, kDone);
    EXPECT_EQ(results[1].status, RESULT_STATUS(MODULE_CUBE_MARROW, 3));
    EXPECT_EQ(results[2].oid, "01-00");
    EXPECT_EQ(results[2].status, Sdk(CUBESDK_CUBE_NOT_IN_REPLY));
    EXPECT_EQ(results[2].action, "Synchronize");
}

TEST_F(MarrowSynchronize, TheSynchronisationCubeAloneSynchronisesTheWall)
{
    // The last argument names cube {1, 1} as the synchronisation cube. Only its frame, with
    // address 101 and mode 1, is sent, and it is reported under its own oid 01-01.
    BuildWall(2, 2, Grid(2, 2, "QOV-X", kSystem7), {1, 1});
    Driver(3).syncResults = {{101, kDone}};
    EXPECT_EQ(wall_.Synchronize(results_, {{0, marrow_}, {1, marrow_}}), kDone);
    EXPECT_EQ(marrow_->Sent("MarrowSystemRequest"), Bytes{SyncRequest({{101, 1}})});
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_EQ(results_.front().oid, "01-01");
    EXPECT_EQ(results_.front().status, kDone);

    marrow_->marrowStatus = Sdk(CUBESDK_NO_MARROW_LINK);
    results_.clear();
    // A failed Marrow link is both returned and recorded on the synchronisation cube's result.
    EXPECT_EQ(wall_.Synchronize(results_, {{0, marrow_}}), Sdk(CUBESDK_NO_MARROW_LINK));
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_EQ(results_.front().oid, "01-01");
    EXPECT_EQ(results_.front().status, Sdk(CUBESDK_NO_MARROW_LINK));
}

TEST_F(MarrowSynchronize, AnImageCommandGoesToTheMarrowCubesThenSynchronisesThoseThatTookIt)
{
    BuildWall(1, 2, Grid(1, 2, "QOV-X", kSystem7));
    DEVICE_CMD_RESULT result;
    const std::vector<int32_t> both{0x0000, 0x0100};
    ASSERT_EQ(wall_.BeginBatch(false), kDone);
    // Inside a batch the command is held, then committed as window-image-stop items (0x7124) for
    // both cubes.
    EXPECT_EQ(wall_.WinImageCommand(result, 0x5001, both, "CubePower"), kDone);
    EXPECT_TRUE(marrow_->Calls().empty()) << "held in the batch";
    ASSERT_EQ(wall_.CommitBatch(false, cubes_), kDone);
    CubeBytes batchRequest;
    BuildQOV3Request(batchRequest, 7, 30000,
        {{{0, 0}, WrapMarrowItem(0x7124, {0x1A, 0})}, {{1, 1}, WrapMarrowItem(0x7124, {0x1A, 1})}});
    EXPECT_EQ(marrow_->Sent("MarrowBatchRequest"), Bytes{batchRequest}) << "committed as window images stopped";

    Driver(1).syncResults = {{0, kDone}, {1, RESULT_STATUS(MODULE_CUBE_MARROW, 2)}};
    Driver(0).syncResults = {{0, kDone}};
    // Outside a batch the command goes out at once. Only cube 0, which took it, then gets a
    // synchronisation frame.
    EXPECT_EQ(wall_.WinImageCommand(result, 0x5001, both, "CubePower"), kDone);
    QOV3ItemMap items{{0, WrapMarrowItem(0x7124, {0x1A, 0})}, {1, WrapMarrowItem(0x7124, {0x1A, 1})}};
    CubeBytes request;
    SendQOV3Command(request, 7, 30000, items);
    const Bytes sent = marrow_->Sent("MarrowSystemRequest");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], request);
    EXPECT_EQ(sent[1], SyncRequest({{0, 0}})) << "only the cube that took the command";
    // 20481 is 0x5001 written in decimal.
    EXPECT_EQ(Driver(0).calls.front(), "WinImageCommand 20481 0");
    std::vector<std::pair<std::string, RESULT_STATUS>> reported;
    for (const DEVICE_CMD_RESULT& item : result.subroutine)
        reported.emplace_back(item.action + " " + item.oid, item.status);
    // The subroutine holds each cube's command result followed by the synchronisation result.
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, RESULT_STATUS>>{{"CubePower 00-00", kDone},
                          {"CubePower 00-01", RESULT_STATUS(MODULE_CUBE_MARROW, 2)}, {"Synchronize 00-00", kDone}}));
}

TEST_F(CubeWallBatch, TwoThreadsCommitOnlyTheirOwnFrames)
{
    BuildWall(1, 2, Grid(1, 2, "QK7140", kTavik));
    constexpr int kFrames = 40;
    // Each thread opens its own batch, and the mark's low bit picks the cube: 0xA0 goes to cube 0,
    // 0xB1 to cube 1. Each thread must see all 40 of its frames sent in order and none of the
    // other thread's frames.
    const auto work = [this](uint8_t mark, std::vector<DEVICE_CMD_RESULT>& results) {
        EXPECT_EQ(wall_.BeginBatch(false), kDone);
        for (int frame = 0; frame < kFrames; ++frame)
            EXPECT_TRUE(Queue(BATCH_LOAD_CHANNEL_PARAM, mark & 1, {mark, static_cast<uint8_t>(frame)}, results[frame]));
        std::set<CUBE_POSITION> cubes;
        EXPECT_EQ(wall_.CommitBatch(true, cubes), kDone);
    };
    std::vector<DEVICE_CMD_RESULT> first(kFrames);
    std::vector<DEVICE_CMD_RESULT> second(kFrames);
    std::thread a(work, uint8_t{0xA0}, std::ref(first));
    std::thread b(work, uint8_t{0xB1}, std::ref(second));
    const std::thread::id idA = a.get_id();
    const std::thread::id idB = b.get_id();
    a.join();
    b.join();

    std::map<std::thread::id, Bytes> byThread;
    for (const RecordingCubeLink::CALL& call : tavik_->Calls())
        byThread[call.thread].push_back(call.bytes);
    ASSERT_EQ(byThread[idA].size(), size_t{kFrames});
    ASSERT_EQ(byThread[idB].size(), size_t{kFrames});
    for (int frame = 0; frame < kFrames; ++frame) {
        EXPECT_EQ(byThread[idA][frame], (CubeBytes{0xA0, static_cast<uint8_t>(frame)}));
        EXPECT_EQ(byThread[idB][frame], (CubeBytes{0xB1, static_cast<uint8_t>(frame)}));
        EXPECT_EQ(first[frame].oid, "00-00");
        EXPECT_EQ(second[frame].oid, "00-01");
    }
}

} // namespace
