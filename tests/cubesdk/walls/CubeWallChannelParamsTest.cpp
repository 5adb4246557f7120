/*
 * Tests that a wall reads, loads and sets channel parameters through the driver of the cube at a
 * position. They check which driver steps run and which frames reach the Tavik or Marrow link.
 * Most tests use ScriptedCubeWallTest, whose scripted drivers record each call and expose flags
 * and statuses that make a step fail. Its tavik_ and marrow_ fakes record what was sent. Batches
 * begun with BeginBatch hold loads until CommitBatch, while some settings bypass them. The last
 * fixture runs real drivers on a pseudo-terminal.
 */
#include "RecordedCubeFrames.h"
#include "cubesdk/PtyCubeWallTest.h"
#include "cubesdk/ScriptedCubeWallTest.h"

#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/MarrowItems.h"

namespace {

using namespace cube_wall_test;
using Calls = std::vector<std::string>;

// Two name-value pairs passed to every load and set. Expected driver calls show the count 2 for
// them.
const CHANNEL_PARAM_LIST kParams{{"Contrast", "50"}, {"Luminance", "40"}};

// Two frames of a load: 4C 01 and 4C 02.
CubeBytes TwoLoadFrames()
{
    // Both frames are joined in one buffer, so the load tests can check that the wall splits it
    // back into one send per frame.
    CubeBytes bytes = ScriptedProjector::Frame(0x4C, 1);
    const CubeBytes second = ScriptedProjector::Frame(0x4C, 2);
    bytes.insert(bytes.end(), second.begin(), second.end());
    return bytes;
}

class CubeWallChannelParams : public ScriptedCubeWallTest {
protected:
    // Outputs land in fixture fields, so each read overwrites the previous one. Checks after a
    // loop see only the last read.
    RESULT_STATUS Read(CUBE_POSITION position, int32_t channel, bool wholeList = false)
    {
        return wall_.GetChannelParam(position, channel, wholeList, document_, values_, detail_);
    }

    // A Marrow cube whose driver already knows its versions.
    void BuildMarrowCube()
    {
        // Marrow operations need these three version entries. Without them, or with BoardType_Proc
        // removed, the wall answers CUBESDK_UNKNOWN_OPERATION.
        BuildWall(1, 1, {Cube(0, 0, "QOV3", kSystem7)});
        Driver(0).hardwareInfo = {
            {"softwareVersion_procMcu", "1.02.03"}, {"softwareVersion_MainMCU", "1.0.5"}, {"BoardType_Proc", "B"}};
    }

    // Maps model X55 to an LCD panel, which the tests name a QYR panel.
    CScopedCubeModels rows_{{RegistryRow("X55", "LCD")}};
    std::string document_;
    CHANNEL_PARAM_LIST values_;
    std::string detail_;
    DEVICE_CMD_RESULT result_;
};

TEST_F(CubeWallChannelParams, AQyrPanelIsReadInTheStepsOfItsChannel)
{
    BuildWall(1, 1, {Cube(0, 0, "X55", kCom3)});
    tavik_->serialReply = CubeBytes(16, 7);
    // Each row gives a channel, the driver steps it must run and how many link exchanges it costs.
    // Channel 3, for example, runs two query steps plus the first query and parse, so 3 frames.
    // Channel 8 needs only 1.
    const std::vector<std::tuple<int32_t, Calls, size_t>> rows{
        {241, {"BuildChannelParamQuery 25 0", "BuildChannelQueryStep 25", "ParseChannelParam 25 0 32"}, 2},
        {3,
            {"BuildChannelParamQuery 3 0", "BuildChannelQueryStep 3", "BuildChannelQueryStep2",
                "ParseChannelParam 3 0 48"},
            3},
        {5, {"BuildChannelParamQuery 5 0", "BuildChannelQueryStep3", "ParseChannelParam 5 0 32"}, 2},
        {8, {"BuildChannelParamQuery 8 0", "ParseChannelParam 8 0 16"}, 1}};
    for (const auto& [channel, calls, frames] : rows) {
        SCOPED_TRACE(channel);
        Driver(0).calls.clear();
        const size_t before = tavik_->Calls().size();
        EXPECT_EQ(Read({0, 0}, channel), kDone);
        EXPECT_EQ(Driver(0).calls, calls);
        // Frames are counted as the growth of the Tavik call log during this read.
        EXPECT_EQ(tavik_->Calls().size() - before, frames);
    }
    // These come from the last row, channel 8.
    EXPECT_EQ(detail_, "00-00");
    EXPECT_EQ(values_, (CHANNEL_PARAM_LIST{{"Contrast", "50"}}));
    EXPECT_EQ(tavik_->Calls().back().replyCount, 1);

    EXPECT_EQ(Read({0, 0}, 241, true), kDone);
    EXPECT_EQ(document_, "<XmlParam/>") << "the whole list is the driver's document";
    // With parsing off the read fails as not parsed. Turning building off as well then yields no
    // channel frame, so the frame is built and checked before any reply is parsed.
    Driver(0).channelParsed = false;
    EXPECT_EQ(Read({0, 0}, 241), Sdk(CUBESDK_REPLIES_NOT_PARSED));
    Driver(0).channelBuilt = false;
    EXPECT_EQ(Read({0, 0}, 241), Sdk(CUBESDK_NO_CHANNEL_FRAME));
    // Row 1 lies outside the 1-by-1 wall.
    EXPECT_EQ(Read({1, 0}, 241), Sdk(CUBESDK_NO_SUCH_CUBE));
}

TEST_F(CubeWallChannelParams, AnotherSerialCubesReadFramesAreCheckedOneByOne)
{
    BuildWall(1, 1, {Cube(0, 0, "QOV-X", kCom3)});
    tavik_->serialReply = CubeBytes(16, 7);
    // With readCount 2 the wall checks each 16-byte reply in turn before parsing.
    Driver(0).readCount = 2;
    EXPECT_EQ(Read({0, 0}, 4), kDone);
    EXPECT_EQ(Driver(0).calls, (Calls{"BuildChannelParamQuery 0 1", "CheckReply 65535 16", "CheckReply 65535 16",
                                   "ParseChannelParam 0 1 32"}));

    Driver(0).calls.clear();
    // A failing reply check stops the read after the first check, and its status is returned
    // unchanged.
    Driver(0).replyStatus = RESULT_STATUS(MODULE_CUBE_ANSWER, 2);
    EXPECT_EQ(Read({0, 0}, 4), RESULT_STATUS(MODULE_CUBE_ANSWER, 2));
    EXPECT_EQ(Driver(0).calls, (Calls{"BuildChannelParamQuery 0 1", "CheckReply 65535 16"}));
}

TEST_F(CubeWallChannelParams, AMarrowCubeIsReadWithItsVersionsAndItsImageEnhancementAnswers)
{
    BuildMarrowCube();
    marrow_->cubeReply = CubeBytes(20, 1);
    // Only names in namedQueries are sent. OddEvenSwitch is built but neither sent nor parsed, so
    // two Marrow requests go out.
    Driver(0).namedQueries = {"ImageEnhance"};
    EXPECT_EQ(Read({0, 0}, 8, true), kDone);
    EXPECT_EQ(Driver(0).calls,
        (Calls{"BuildChannelParamQuery 1 3", "ParseChannelReply 20 0", "BuildChannelParamListQuery ImageEnhance",
            "ParseChannelReply 20 0", "BuildChannelParamListQuery OddEvenSwitch",
            "ParseChannelParamList 1 3 20 ImageEnhance:20"}));
    const auto calls = marrow_->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].operation, "MarrowCubeRequest");
    EXPECT_EQ(calls[0].bytes, WrapMarrowItem(0x6C00, ScriptedProjector::Frame(0x1C, 1)));
    // Each Marrow request waits up to 10000 ms.
    EXPECT_EQ(calls[0].timeoutMs, 10000u);
    EXPECT_EQ(calls[1].bytes, WrapMarrowItem(0x6C00, ScriptedProjector::Frame(0x02, 1)));

    SCOPED_TRACE("a single value asks no named answers");
    Driver(0).calls.clear();
    EXPECT_EQ(Read({0, 0}, 8), kDone);
    EXPECT_EQ(Driver(0).calls,
        (Calls{"BuildChannelParamQuery 1 3", "ParseChannelReply 20 0", "ParseChannelParam 1 3 20"}));
}

TEST_F(CubeWallChannelParams, AMarrowReadStopsAtItsReplyOrAtVersionsItCannotRead)
{
    BuildMarrowCube();
    Driver(0).channelReplyStatus = RESULT_STATUS(MODULE_CUBE_ITEM, 3);
    // Each failure is set on top of the previous ones. The link status is reported before the read
    // flag, and the read flag before the reply status, which shows the order of the checks.
    EXPECT_EQ(Read({0, 0}, 0), RESULT_STATUS(MODULE_CUBE_ITEM, 3));
    Driver(0).repliesRead = false;
    EXPECT_EQ(Read({0, 0}, 0), Sdk(CUBESDK_REPLY_NOT_READ));
    marrow_->marrowStatus = Sdk(CUBESDK_NO_MARROW_LINK);
    EXPECT_EQ(Read({0, 0}, 0), Sdk(CUBESDK_NO_MARROW_LINK));

    marrow_->marrowStatus = kDone;
    Driver(0).repliesRead = true;
    Driver(0).channelReplyStatus = kDone;
    Driver(0).hardwareInfo.erase("BoardType_Proc");
    // With a version entry gone, the read fails before any Marrow request.
    EXPECT_EQ(Read({0, 0}, 0), Sdk(CUBESDK_UNKNOWN_OPERATION)) << "a version value is not an operation";
}

TEST_F(CubeWallChannelParams, ALoadIsSentFrameByFrameOrWaitsInTheThreadsBatch)
{
    BuildWall(1, 1, {Cube(0, 0, "X55", kCom3)});
    Driver(0).loadBytes = TwoLoadFrames();
    EXPECT_EQ(wall_.LoadChannelParam({0, 0}, 243, kParams, result_), kDone);
    // The driver builds both frames in one call. The wall sends them as two exchanges, and each
    // frame gets its own sent sub-result.
    EXPECT_EQ(Driver(0).calls, Calls{"LoadChannelParam 57 0 2"});
    EXPECT_EQ(tavik_->Sent("SendAndReceive"),
        (std::vector<CubeBytes>{ScriptedProjector::Frame(0x4C, 1), ScriptedProjector::Frame(0x4C, 2)}));
    ASSERT_EQ(result_.subroutine.size(), 2u);
    for (const DEVICE_CMD_RESULT& item : result_.subroutine) {
        EXPECT_EQ(item.action, "LoadChannelParam");
        EXPECT_EQ(item.oid, "00-00");
        EXPECT_EQ(item.status, kSent);
    }
    EXPECT_EQ(result_.oid, "00-00");

    DEVICE_CMD_RESULT queued;
    ASSERT_EQ(wall_.BeginBatch(false), kDone);
    // Inside a batch the load sends nothing (still 2 calls). The commit sends its two frames, for
    // 4 in total.
    EXPECT_EQ(wall_.LoadChannelParam({0, 0}, 243, kParams, queued), kDone);
    EXPECT_EQ(tavik_->Calls().size(), 2u);
    std::set<CUBE_POSITION> cubes;
    EXPECT_EQ(wall_.CommitBatch(false, cubes), kDone);
    EXPECT_EQ(tavik_->Calls().size(), 4u);
    EXPECT_EQ(queued.action, "LoadChannelParam");
}

TEST_F(CubeWallChannelParams, LoadsThatCannotBeBuiltAreRefused)
{
    BuildWall(1, 2, {Cube(0, 0, "QOV-X", kCom3), Cube(0, 1, "QOV3", kSystem7)});
    Driver(0).loadBytes = CubeBytes(17, 1);
    EXPECT_EQ(wall_.LoadChannelParam({0, 0}, 4, kParams, result_), Sdk(CUBESDK_PARTIAL_FRAMES));
    Driver(0).loadBuilt = false;
    EXPECT_EQ(wall_.LoadChannelParam({0, 0}, 4, kParams, result_), Sdk(CUBESDK_NO_CHANNEL_FRAME));
    EXPECT_EQ(wall_.LoadChannelParam({0, 1}, 4, kParams, result_), Sdk(CUBESDK_UNKNOWN_OPERATION))
        << "a Marrow cube without its versions";
    Driver(1).hardwareInfo = {{"softwareVersion_procMcu", "1.0.1"}, {"softwareVersion_MainMCU", "1.0.1"},
        {"BoardType_Proc", "B"}};
    Driver(1).loadBuilt = false;
    EXPECT_EQ(wall_.LoadChannelParam({0, 1}, 4, kParams, result_), Sdk(CUBESDK_NO_MARROW_LOAD_FRAMES));
    EXPECT_TRUE(tavik_->Calls().empty());
    EXPECT_TRUE(marrow_->Calls().empty());
}

TEST_F(CubeWallChannelParams, AMarrowLoadIsOneItemAnsweredByItsReplyOrWaitsInTheBatch)
{
    BuildMarrowCube();
    Driver(0).loadBytes = {1, 2, 3};
    Driver(0).channelReplyStatus = RESULT_STATUS(MODULE_CUBE_REPLY_FRAME, 1);
    // A Marrow load goes out as one wrapped item. The status from parsing its reply is the call's
    // result.
    EXPECT_EQ(wall_.LoadChannelParam({0, 0}, 25, kParams, result_), RESULT_STATUS(MODULE_CUBE_REPLY_FRAME, 1));
    EXPECT_EQ(Driver(0).calls, (Calls{"LoadChannelParam 1 10 2", "ParseChannelReply 0 1"}));
    EXPECT_EQ(marrow_->Sent("MarrowCubeRequest"), std::vector<CubeBytes>{WrapMarrowItem(0x7120, {1, 2, 3})});

    ASSERT_EQ(wall_.BeginBatch(false), kDone);
    EXPECT_EQ(wall_.LoadChannelParam({0, 0}, 25, kParams, result_), kDone);
    EXPECT_EQ(marrow_->Calls().size(), 1u) << "held for the commit";
    // Discards the held load so nothing stays batched after the test.
    wall_.ClearBatches();
}

TEST_F(CubeWallChannelParams, ARearProjectionCubesSettingIsSentAsItsLoadAtOnce)
{
    BuildWall(1, 1, {Cube(0, 0, "QOV-X", kCom3)});
    Driver(0).loadBytes = TwoLoadFrames();
    EXPECT_EQ(wall_.LoadChannelParam({0, 0}, 5, kParams, result_), kDone);
    const std::vector<CubeBytes> loaded = tavik_->Sent("SendAndReceive");
    ASSERT_EQ(loaded.size(), 2u);

    ASSERT_EQ(wall_.BeginBatch(false), kDone);
    // For this cube, a set inside a batch is sent at once as its load. The commit then adds no
    // calls, leaving 4.
    EXPECT_EQ(wall_.SetChannelParam({0, 0}, 5, kParams, detail_), kDone);
    EXPECT_EQ(detail_, "00-00");
    std::vector<CubeBytes> both = loaded;
    both.insert(both.end(), loaded.begin(), loaded.end());
    EXPECT_EQ(tavik_->Sent("SendAndReceive"), both) << "not left in the batch";
    std::set<CUBE_POSITION> cubes;
    EXPECT_EQ(wall_.CommitBatch(false, cubes), kDone);
    EXPECT_EQ(tavik_->Calls().size(), 4u);
}

TEST_F(CubeWallChannelParams, AQyrPanelOrMarrowCubeIsSentOneSetting)
{
    BuildWall(1, 2, {Cube(0, 0, "X55", kCom3), Cube(0, 1, "QOV3", kSystem7)});
    tavik_->serialReply = CubeBytes(16, 0);
    Driver(0).replyStatus = RESULT_STATUS(MODULE_CUBE_LCD_ANSWER, 1);
    // On a serial panel, the failing reply check is returned as the set's status.
    EXPECT_EQ(wall_.SetChannelParam({0, 0}, 240, kParams, detail_), RESULT_STATUS(MODULE_CUBE_LCD_ANSWER, 1));
    EXPECT_EQ(Driver(0).calls, (Calls{"SetChannelParam 9 0", "CheckReply 65535 16"}));

    EXPECT_EQ(wall_.SetChannelParam({0, 1}, 26, kParams, detail_), kDone);
    EXPECT_EQ(detail_, "00-01");
    EXPECT_EQ(Driver(1).calls, (Calls{"SetChannelParam 2 11", "ParseChannelReply 0 1"}));
    EXPECT_EQ(marrow_->Sent("MarrowCubeRequest"),
        std::vector<CubeBytes>{WrapMarrowItem(0x6C00, ScriptedProjector::Frame(0x2A, 2))});

    Driver(0).setBuilt = false;
    EXPECT_EQ(wall_.SetChannelParam({0, 0}, 240, kParams, detail_), Sdk(CUBESDK_NO_SETTING_FRAME));
}

// Real drivers on the pseudo-terminal.
class CubeWallChannelLine : public PtyCubeWallTest {
protected:
    // Maps X55 to an LCD panel for these tests too.
    CScopedCubeModels rows_{{RegistryRow("X55", "LCD")}};
};

TEST_F(CubeWallChannelLine, AQyrPanelsReadStopsAtTheFirstExchangeThatTheSerialLinkDoesNotCarry)
{
    const RecordedCubeFrames log;
    const CUBE_WALL_PTR wall = GridWall(1, 1, "X55");
    std::string document;
    CHANNEL_PARAM_LIST values;
    std::string detail;
    // The real panel's first exchange is not carried over the serial link. The read stops there
    // with one recorded log line and no frames on the pseudo-terminal.
    EXPECT_EQ(wall->GetChannelParam({0, 0}, 241, false, document, values, detail), kNotCarried);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(LineFrames().empty());
}

} // namespace
