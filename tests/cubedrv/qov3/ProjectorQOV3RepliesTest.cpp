/*
 * Checks that the engine turns raw per-cube reply bodies into result statuses. CubeBody,
 * ReplyItem, Block and AnswerFrames build a body with a leading service status, an item and answer
 * frames. The expected results use four modules: MODULE_CUBE_MARROW for a non-zero service status,
 * MODULE_CUBE_ITEM for the item status, MODULE_CUBE_REPLY_FRAME for the frame result, and
 * MODULE_CUBESDK codes for faults found while parsing. Each parser tested returns false on an
 * empty map and on a body shorter than it declares.
 */
#include "QOV3Engine.h"
#include "QOV3Replies.h"

#include <gtest/gtest.h>

namespace {

// Builds the expected status for faults found by the parsing code rather than read from the reply.
constexpr RESULT_STATUS RepliesDriver(uint32_t code)
{
    return {MODULE_CUBESDK, code};
}

TEST(ProjectorQOV3Replies, TheSyncReplyGivesEachCubeItsServiceStatusOrItsFrameResult)
{
    const auto driver = QOV3Engine(1, 1);
    // Cube 103's frames 0 then 4 give 4, so a non-zero frame result wins over an earlier zero.
    // Cube 105's empty block gives 0x2003 and cube 106's missing item 0x2002.
    const CubeReplyMap replies{
        {101, CubeBody(5)},
        {102, CubeBody(0, ReplyItem(0x6C01, 0, Block(AnswerFrames({0}))))},
        {103, CubeBody(0, ReplyItem(0x6C01, 0, Block(AnswerFrames({0, 4}))))},
        {104, CubeBody(0, ReplyItem(0x6C01, 7, Block(AnswerFrames({0}))))},
        {105, CubeBody(0, ReplyItem(0x6C01, 0, Block({})))},
        {106, CubeBody(0, {})},
    };
    CubeStatusMap results;
    // The call returns true although several cubes failed, because per-cube failures land in
    // results, not in the return value.
    EXPECT_TRUE(driver->ParseSyncReply(replies, results));
    const CubeStatusMap expected{
        {101, {MODULE_CUBE_MARROW, 5}},
        {102, {MODULE_CUBE_REPLY_FRAME, 0}},
        {103, {MODULE_CUBE_REPLY_FRAME, 4}},
        {104, {MODULE_CUBE_ITEM, 7}},
        {105, RepliesDriver(0x2003)},
        {106, RepliesDriver(0x2002)},
    };
    EXPECT_EQ(results, expected);

    CubeStatusMap none;
    // An empty reply map fails and adds no entries.
    EXPECT_FALSE(driver->ParseSyncReply({}, none));
    EXPECT_TRUE(none.empty());
}

TEST(ProjectorQOV3Replies, ABodyShorterThanItSaysFailsTheWholeReply)
{
    const auto driver = QOV3Engine(1, 1);
    CubeBytes cut = CubeBody(0, ReplyItem(0x6C01, 0, Block(AnswerFrames({0}))));
    // Dropping the last byte makes the body shorter than the length it declares.
    cut.resize(cut.size() - 1);
    const CubeReplyMap replies{
        {101, CubeBody(0, ReplyItem(0x6C01, 0, Block(AnswerFrames({0}))))},
        {102, cut},
        {103, {0, 0, 0}},
    };
    CubeStatusMap results;
    // One bad body fails the whole call, yet 101 keeps its parsed frame result, and both 102 and
    // the three-byte body of 103 get 0x2002.
    EXPECT_FALSE(driver->ParseSyncReply(replies, results));
    EXPECT_EQ(results[101], RESULT_STATUS(MODULE_CUBE_REPLY_FRAME, 0));
    EXPECT_EQ(results[102], RepliesDriver(0x2002));
    EXPECT_EQ(results[103], RepliesDriver(0x2002));

    CubeCommitResultMap commits;
    // The commit and status-map parsers reject the same cut body too.
    EXPECT_FALSE(driver->ParseCommitReply({{{1, 102}, cut}}, commits));
    CubeStatusMap statuses;
    EXPECT_FALSE(driver->ParseStatusReplyMap({{102, cut}}, 0x6C00, statuses));
}

TEST(ProjectorQOV3Replies, TheCommitReplyKeepsKeyAddressCodeAndTag)
{
    const auto driver = QOV3Engine(1, 1);
    const CubeKeyedReplyMap replies{
        {{2, 101}, CubeBody(0, ReplyItem(0x6C01, 0, Block(AnswerFrames({3}))))},
        {{1, 305}, CubeBody(9)},
        {{1, 101}, CubeBody(0, ReplyItem(0x7131, 0))},
    };
    CubeCommitResultMap results;
    EXPECT_TRUE(driver->ParseCommitReply(replies, results));
    ASSERT_EQ(results.size(), 3u);
    // The address is copied into each result, so it can be read without the key.
    EXPECT_EQ(results[std::pair(2u, uint16_t{101})].address, 101);
    EXPECT_EQ(results[std::pair(2u, uint16_t{101})].status, RESULT_STATUS(MODULE_CUBE_REPLY_FRAME, 3));
    EXPECT_EQ(results[std::pair(1u, uint16_t{305})].address, 305);
    EXPECT_EQ(results[std::pair(1u, uint16_t{305})].status, RESULT_STATUS(MODULE_CUBE_MARROW, 9));
    EXPECT_EQ(results[std::pair(1u, uint16_t{101})].status, RepliesDriver(0));

    CubeCommitResultMap none;
    EXPECT_FALSE(driver->ParseCommitReply({}, none));
}

TEST(ProjectorQOV3Replies, TheStatusReplyMapReadsEachItemAgainstTheRequestCode)
{
    const auto driver = QOV3Engine(1, 1);
    // Against request code 0x6014 only items of code 0x6015 are read, and 0x6017 gives 0x2001. The
    // hand-built 0x6015 item of cube 104, laid out unlike ReplyItem's, gives 0x2002, and a
    // non-zero service status is reported before any item is read.
    const CubeReplyMap replies{
        {101, CubeBody(0, ReplyItem(0x6015, 0))},
        {102, CubeBody(0, ReplyItem(0x6015, 0x12))},
        {103, CubeBody(0, ReplyItem(0x6017, 0))},
        {104, CubeBody(0, {0x15, 0x60, 1, 0, 0, 0, 0})},
        {105, CubeBody(6)},
    };
    CubeStatusMap results;
    EXPECT_TRUE(driver->ParseStatusReplyMap(replies, 0x6014, results));
    const CubeStatusMap expected{
        {101, {MODULE_CUBE_ITEM, 0}},
        {102, {MODULE_CUBE_ITEM, 0x12}},
        {103, RepliesDriver(0x2001)},
        {104, RepliesDriver(0x2002)},
        {105, {MODULE_CUBE_MARROW, 6}},
    };
    EXPECT_EQ(results, expected);
    CubeStatusMap none;
    EXPECT_FALSE(driver->ParseStatusReplyMap({}, 0x6014, none));
}

TEST(ProjectorQOV3Replies, CheckReplyAndChannelReplyReadOneReplyItem)
{
    const auto driver = QOV3Engine(1, 1);
    RESULT_STATUS status;
    // CheckReply reports the item status only: the frame result 5 inside the block leaves the
    // result at ITEM 0.
    EXPECT_TRUE(driver->CheckReply(0x6C00, ReplyItem(0x6C01, 0, Block(AnswerFrames({5}))), status));
    EXPECT_EQ(status, RESULT_STATUS(MODULE_CUBE_ITEM, 0));
    // A non-zero item status makes the call return false while still reporting that status.
    EXPECT_FALSE(driver->CheckReply(0x6C00, ReplyItem(0x6C01, 0x12), status));
    EXPECT_EQ(status, RESULT_STATUS(MODULE_CUBE_ITEM, 0x12));
    EXPECT_FALSE(driver->CheckReply(0x6014, ReplyItem(0x6C01, 0), status));
    EXPECT_EQ(status, RepliesDriver(0x2001));
    EXPECT_FALSE(driver->CheckReply(0x6014, {}, status));
    EXPECT_EQ(status, RepliesDriver(0x2002));

    const CubeBytes reply = ReplyItem(0x6C01, 0, Block(AnswerFrames({5})));
    uint32_t length = 0;
    uint32_t start = 0;
    // Mode 0 reports the item status and locates the block, here 16 bytes starting at offset 10,
    // with the frame result at start + 4.
    EXPECT_TRUE(driver->ParseChannelReply(reply, 0, status, length, start));
    EXPECT_EQ(status, RESULT_STATUS(MODULE_CUBE_ITEM, 0));
    EXPECT_EQ(length, 16u);
    EXPECT_EQ(start, 10u);
    EXPECT_EQ(reply[start + 4], 5);
    // Mode 1 reports the frame result instead of the item status.
    EXPECT_TRUE(driver->ParseChannelReply(reply, 1, status, length, start));
    EXPECT_EQ(status, RESULT_STATUS(MODULE_CUBE_REPLY_FRAME, 5));
    EXPECT_FALSE(driver->ParseChannelReply({}, 1, status, length, start));
}

} // namespace
