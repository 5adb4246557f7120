/*
 * Tests the serial links through which the SDK sends cube frames. The Tavik client forwards frames
 * to a pseudo-terminal through an inner client and writes each frame to a per-day cubecode log
 * when Config.INI under the work path enables recording. The Marrow client refuses its requests.
 * TavikLinkTest points the work path at a temporary folder, enables recording, replaces the
 * local-time source with now_ so log names and timestamps are fixed, and installs an inner client.
 * TearDown undoes these in reverse order, and each test calls StartCommRecorder before sending for
 * anything to be logged.
 */
#include "cubesdk/links/CommRecorder.h"
#include "cubesdk/links/CubeLinkState.h"
#include "cubesdk/links/CubeSDKTavikClient.h"
#include "cubesdk/links/MarrowClient.h"
#include "cubesdk/tables/CubeSdkStatus.h"

#include "SerialLineTest.h"
#include "core/options/AppEnvironment.h"
#include "platform/LocalTime.h"
#include "support/TempDir.h"

#include <filesystem>

namespace {

// The log line expected for kCubeFrame sent at 12:34:56: time, byte count, then each byte in
// lower-case hex followed by a comma.
const std::string kFrameLine =
    "send time 12:34:56 datasize=16 data  aa,88,08,45,03,00,00,00,00,00,00,00,00,00,00,82,\n";

// Wraps a transport code so tests compare against Transport(0) to Transport(3) by number.
RESULT_STATUS Transport(uint32_t code)
{
    return RESULT_STATUS(MODULE_CUBE_TRANSPORT, code);
}

// COM3 on a pseudo-terminal, a Tavik client, recording on in the work path, and local time 2018-06-03 12:34:56.
class TavikLinkTest : public SerialLineTest {
protected:
    void SetUp() override
    {
        previousWorkPath_ = AppEnvironment().workPath;
        AppEnvironment().workPath = dir_.Folder();
        WriteFileBytes(dir_.File("Config.INI"), "[cfg]\r\nbRecord=1\r\n");
        // The lambda captures this, so assigning now_ inside a test moves the clock the recorder
        // reads.
        previousTime_ = SetLocalTimeSource([this] { return now_; });
        SetInnerClient(qov2::CreateInnerClient("127.0.0.1", 5962));
    }

    void TearDown() override
    {
        ResetCommRecorder();
        SetInnerClient(nullptr);
        SetLocalTimeSource(previousTime_);
        AppEnvironment().workPath = previousWorkPath_;
        SerialLineTest::TearDown();
    }

    // The default name is the log for now_'s initial day.
    std::string Log(const std::string& name = "cubecode2018-6-3.log") const { return ReadFileBytes(dir_.File(name)); }

    bool AnyLogExists() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
            if (entry.path().filename().string().starts_with("cubecode"))
                return true;
        }
        return false;
    }

    TempDir dir_;
    LOCAL_TIME now_{2018, 6, 3, 12, 34, 56};
    CCubeSDKTavikClient link_;

private:
    std::string previousWorkPath_;
    LocalTimeSource previousTime_;
};

TEST_F(TavikLinkTest, SendPutsTheFrameOnTheLineAndLogsIt)
{
    ASSERT_TRUE(StartCommRecorder());
    // Send returns Transport(0), the peer receives the exact frame, and the log holds one line for
    // it.
    EXPECT_EQ(link_.Send(3, kCubeFrame, "115200,N,8,1"), Transport(0));
    ASSERT_TRUE(peer_.WaitForFrames(1));
    EXPECT_EQ(peer_.Received(), kCubeFrame);
    EXPECT_EQ(Log(), kFrameLine);
}

// An expected reply length of 2 logs the frame, returns Transport(1) and fills reply with 32 zero
// bytes without sending. An empty Send is logged with datasize=0 but nothing arrives either.
TEST_F(TavikLinkTest, ExchangesThatExpectRepliesAreLoggedButNotSent)
{
    ASSERT_TRUE(StartCommRecorder());
    std::vector<uint8_t> reply{1, 2, 3};
    EXPECT_EQ(link_.SendAndReceive(3, kCubeFrame, 2, reply, "115200,N,8,1", 100), Transport(1));
    EXPECT_EQ(reply, std::vector<uint8_t>(32, 0));
    EXPECT_EQ(link_.Send(3, {}, "115200,N,8,1"), Transport(0));
    EXPECT_TRUE(peer_.StaysSilent(std::chrono::milliseconds(100)));
    EXPECT_TRUE(peer_.Received().empty());

    // A reply length of 0 sends the frame as Send does. The log then holds all three lines in call
    // order.
    EXPECT_EQ(link_.SendAndReceive(3, kCubeFrame, 0, reply, "115200,N,8,1", 100), Transport(0));
    ASSERT_TRUE(peer_.WaitForFrames(1));
    EXPECT_EQ(peer_.Received(), kCubeFrame);
    EXPECT_EQ(Log(), kFrameLine + "send time 12:34:56 datasize=0 data  \n" + kFrameLine);
}

TEST_F(TavikLinkTest, AFrameForAPortWithoutDeviceIsStillLogged)
{
    ASSERT_TRUE(StartCommRecorder());
    // Port 9 has no device: Send returns Transport(2) but still logs the frame. Receive on that
    // port returns Transport(1) and adds nothing to the log.
    EXPECT_EQ(link_.Send(9, kCubeFrame, "115200,N,8,1"), Transport(2));
    std::vector<uint8_t> reply;
    EXPECT_EQ(link_.Receive(9, reply, "115200,N,8,1", 50), Transport(1));
    EXPECT_EQ(Log(), kFrameLine);
}

// Receive waits 50 ms on the silent line, returns Transport(3), leaves reply empty and logs
// nothing.
TEST_F(TavikLinkTest, ReceiveOnASilentLineTimesOutAndIsNotLogged)
{
    ASSERT_TRUE(StartCommRecorder());
    std::vector<uint8_t> reply;
    EXPECT_EQ(link_.Receive(3, reply, "115200,N,8,1", 50), Transport(3));
    EXPECT_TRUE(reply.empty());
    EXPECT_EQ(Log(), "");
}

// With the inner client removed, every call returns CUBESDK_NO_TAVIK_CLIENT. Nothing is logged or
// sent and reply stays empty, whatever the reply length.
TEST_F(TavikLinkTest, WithoutAnInnerClientEveryOperationIsRefusedAndNothingIsLogged)
{
    ASSERT_TRUE(StartCommRecorder());
    SetInnerClient(nullptr);
    const RESULT_STATUS refused(MODULE_CUBESDK, CUBESDK_NO_TAVIK_CLIENT);
    std::vector<uint8_t> reply;
    EXPECT_EQ(link_.Send(3, kCubeFrame, "115200,N,8,1"), refused);
    EXPECT_EQ(link_.Receive(3, reply, "115200,N,8,1", 50), refused);
    EXPECT_EQ(link_.SendAndReceive(3, kCubeFrame, 0, reply, "115200,N,8,1", 50), refused);
    EXPECT_EQ(link_.SendAndReceive(3, kCubeFrame, 2, reply, "115200,N,8,1", 50), refused);
    EXPECT_TRUE(reply.empty());
    EXPECT_EQ(Log(), "");
    EXPECT_TRUE(peer_.StaysSilent(std::chrono::milliseconds(100)));
}

TEST_F(TavikLinkTest, WithRecordingOffNoLogIsCreated)
{
    // An empty file, bRecord=0, and bRecord=1 under another section all leave recording off.
    // StartCommRecorder returns false, Send still succeeds and no cubecode file appears.
    for (const char* config : {"", "[cfg]\r\nbRecord=0\r\n", "[other]\r\nbRecord=1\r\n"}) {
        SCOPED_TRACE(config);
        WriteFileBytes(dir_.File("Config.INI"), config);
        EXPECT_FALSE(StartCommRecorder());
        EXPECT_EQ(link_.Send(3, kCubeFrame, "115200,N,8,1"), Transport(0));
        EXPECT_FALSE(AnyLogExists());
    }
}

TEST_F(TavikLinkTest, ALogThatCannotBeOpenedRecordsNothingAndSendingGoesOn)
{
    // A directory with the log's name cannot be opened as a file, so recording fails to start
    // while frames still reach the line.
    std::filesystem::create_directory(dir_.File("cubecode2018-6-3.log"));
    EXPECT_FALSE(StartCommRecorder());
    EXPECT_EQ(link_.Send(3, kCubeFrame, "115200,N,8,1"), Transport(0));
    ASSERT_TRUE(peer_.WaitForFrames(1));
    EXPECT_EQ(peer_.Received(), kCubeFrame);
}

TEST_F(TavikLinkTest, FramesAfterMidnightGoIntoTheNextDaysLog)
{
    // Moving now_ past midnight between the two sends makes the second frame go to the next day's
    // log. Each file holds only its own line.
    now_ = {2018, 6, 3, 23, 59, 59};
    ASSERT_TRUE(StartCommRecorder());
    link_.Send(3, kCubeFrame, "115200,N,8,1");
    ASSERT_TRUE(peer_.WaitForFrames(1));
    now_ = {2018, 6, 4, 0, 0, 1};
    link_.Send(3, {0x01}, "115200,N,8,1");
    EXPECT_EQ(Log("cubecode2018-6-3.log"),
        "send time 23:59:59 datasize=16 data  aa,88,08,45,03,00,00,00,00,00,00,00,00,00,00,82,\n");
    EXPECT_EQ(Log("cubecode2018-6-4.log"), "send time 00:00:01 datasize=1 data  01,\n");
}

// CMarrowClient refuses each Marrow request with CUBESDK_NO_MARROW_LINK and leaves the reply
// containers unchanged. Its serial calls return a default RESULT_STATUS and do not touch reply
// either.
TEST(MarrowClient, RefusesMarrowRequestsAndCarriesNoSerialTraffic)
{
    CMarrowClient link;
    const RESULT_STATUS noLink(MODULE_CUBESDK, CUBESDK_NO_MARROW_LINK);
    std::vector<uint8_t> reply{7, 7};
    CubeReplyMap replies{{101, {7}}};
    CubeKeyedReplyMap keyedReplies{{{0, 101}, {7}}};
    EXPECT_EQ(link.MarrowCubeRequest(7, 101, {}, reply, 1000), noLink);
    EXPECT_EQ(link.MarrowSystemRequest(7, {1, 2}, replies, 0), noLink);
    EXPECT_EQ(link.MarrowBatchRequest(7, {1, 2}, keyedReplies, 0), noLink);
    EXPECT_EQ(reply, (std::vector<uint8_t>{7, 7}));
    EXPECT_EQ(replies, (CubeReplyMap{{101, {7}}}));
    EXPECT_EQ(keyedReplies, (CubeKeyedReplyMap{{{0, 101}, {7}}}));

    EXPECT_EQ(link.Send(3, kCubeFrame, "115200,N,8,1"), RESULT_STATUS());
    EXPECT_EQ(link.Receive(3, reply, "115200,N,8,1", 50), RESULT_STATUS());
    EXPECT_EQ(link.SendAndReceive(3, kCubeFrame, 1, reply, "115200,N,8,1", 50), RESULT_STATUS());
    EXPECT_EQ(reply, (std::vector<uint8_t>{7, 7}));
}

// The Tavik client answers Marrow requests with a default RESULT_STATUS, leaving reply unchanged
// and both maps empty.
TEST(TavikClient, AnswersZeroToMarrowRequests)
{
    CCubeSDKTavikClient link;
    std::vector<uint8_t> reply{7};
    CubeReplyMap replies;
    CubeKeyedReplyMap keyedReplies;
    EXPECT_EQ(link.MarrowCubeRequest(7, 101, {1}, reply, 1000), RESULT_STATUS());
    EXPECT_EQ(link.MarrowSystemRequest(7, {1}, replies, 0), RESULT_STATUS());
    EXPECT_EQ(link.MarrowBatchRequest(7, {1}, keyedReplies, 0), RESULT_STATUS());
    EXPECT_EQ(reply, std::vector<uint8_t>{7});
    EXPECT_TRUE(replies.empty());
    EXPECT_TRUE(keyedReplies.empty());
}

} // namespace
