/*
 * Tests the QOV3 reply readers on replies assembled by the QOV3Replies helpers. CheckQOV3Reply
 * judges an item's status and locates its value block. ReadQOV3ReplyValue stores a value only when
 * the width matches exactly. ReadQOV3ReplyItem exposes the status and raw value bytes.
 * ReadQOV3CubeReply splits a per-cube body from the service. Each table case starts from sentinel
 * outputs, so an output the reader left alone shows up in the comparison.
 */
#include "QOV3Replies.h"
#include "cubedrv/qov3/QOV3Reply.h"

#include <gtest/gtest.h>

namespace {

// Wraps a code in the SDK's own module, the module these readers use for malformed or unexpected
// replies.
constexpr RESULT_STATUS DriverStatus(uint32_t code)
{
    return {MODULE_CUBESDK, code};
}

// Its module and code match no real status, so a comparison exposes a status the reader never
// wrote.
constexpr RESULT_STATUS UNSET{0xDEAD, 0xBEEF};

// Wraps an item status in the cube-item module, the form an accepted or refused reply item takes.
constexpr RESULT_STATUS Item(uint32_t code)
{
    return {MODULE_CUBE_ITEM, code};
}

TEST(QOV3Reply, CheckingAReplyJudgesItsStatusAndItsSerialBlock)
{
    const CubeBytes twoFrames = AnswerFrames({3, 9});
    const CubeBytes serial = ReplyItem(0x6C01, 0, Block(twoFrames));
    // The item is laid out as code at offsets 0-1, length at 2-5, item status at 6-7 and the
    // block's u16 n at 8-9. Writing offset 8 therefore changes n alone and leaves the outer length
    // consistent.
    CubeBytes overlong = ReplyItem(0x6C01, 0, Block(twoFrames));
    overlong[8] = 48; // n says 48, 32 bytes follow
    struct Case {
        const char* name;
        CubeBytes reply;
        bool checkFrames;
        RESULT_STATUS status;
        uint32_t blockLength;
    };
    // The serial cases use code 0x6C01. A block of two frames (32 bytes) passes, while 24 or 1040
    // bytes give 0x2002. Item status 0x12 keeps the block, but 0x05 is expected to clear it.
    const Case cases[] = {
        {"frame results, the last one wins", serial, true, {MODULE_CUBE_REPLY_FRAME, 9}, 32},
        {"frames unchecked", serial, false, Item(0), 32},
        {"24 bytes", ReplyItem(0x6C01, 0, Block(CubeBytes(24, 0))), true, DriverStatus(0x2002), 0},
        {"1040 bytes", ReplyItem(0x6C01, 0, Block(CubeBytes(1040, 0))), false, DriverStatus(0x2002), 0},
        {"serial without frames", ReplyItem(0x6C01, 0, Block({})), true, DriverStatus(0x2003), 0},
        {"other code without block", ReplyItem(0x7131, 0, Block({})), true, DriverStatus(0), 0},
        {"other code, status only", ReplyItem(0x7131, 0), true, DriverStatus(0), 0},
        {"other code with block", ReplyItem(0x6639, 0, Block({1, 2, 3})), true, Item(0), 3},
        {"status 0x12 keeps its block", ReplyItem(0x6C01, 0x12, Block(twoFrames)), false, Item(0x12), 32},
        {"status 0x12, frames checked", ReplyItem(0x6C01, 0x12, Block(twoFrames)), true,
            {MODULE_CUBE_REPLY_FRAME, 9}, 32},
        {"refused item", ReplyItem(0x6C01, 0x05, Block(twoFrames)), true, Item(5), 0},
        {"n beyond the bytes received", overlong, true, DriverStatus(0x2002), 0},
        {"one value byte", ReplyItem(0x6C01, 0, {7}), true, DriverStatus(0x2002), 0},
        {"length below 2", {0x01, 0x6C, 1, 0, 0, 0, 0}, true, DriverStatus(0x2002), 0},
        {"length beyond the bytes received", {0x01, 0x6C, 9, 0, 0, 0, 0, 0}, true, DriverStatus(0x2002), 0},
        {"no length field", {0x01, 0x6C, 2}, true, DriverStatus(0x2002), 0},
    };
    for (const Case& c : cases) {
        RESULT_STATUS status = UNSET;
        // Both block outputs start at 77, so each case proves they are rewritten, to 0 when no
        // block is reported.
        uint32_t blockLength = 77;
        uint32_t blockStart = 77;
        EXPECT_TRUE(CheckQOV3Reply(c.reply, c.checkFrames, status, blockLength, blockStart)) << c.name;
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(blockLength, c.blockLength) << c.name;
        // Ten is 2 bytes of code, 4 of length, 2 of item status and 2 of n, so the value bytes of
        // any reported block begin there.
        EXPECT_EQ(blockStart, c.blockLength ? 10u : 0u) << c.name;
    }
    RESULT_STATUS status = UNSET;
    uint32_t blockLength = 77;
    uint32_t blockStart = 77;
    // An empty reply is the one input expected to make the check fail outright, and it still
    // resets status and length.
    EXPECT_FALSE(CheckQOV3Reply({}, true, status, blockLength, blockStart));
    EXPECT_EQ(status, DriverStatus(0));
    EXPECT_EQ(blockLength, 0u);
}

TEST(QOV3Reply, AValueIsStoredOnlyWhenTheItemIsAcceptedAndExactlyAsWide)
{
    struct Case {
        const char* name;
        CubeBytes reply;
        RESULT_STATUS status;
        uint32_t value;
    };
    // The request code is 0x6664 and only its reply code 0x6665 is accepted. In the first case the
    // bytes 00 01 00 00 read little-endian as 256.
    const Case cases[] = {
        {"u32", ReplyItem(0x6665, 0, {0x00, 0x01, 0x00, 0x00}), Item(0), 256},
        {"3 value bytes", ReplyItem(0x6665, 0, {1, 2, 3}), DriverStatus(0x2002), 77},
        {"5 value bytes", ReplyItem(0x6665, 0, {1, 2, 3, 4, 5}), DriverStatus(0x2002), 77},
        {"refused", ReplyItem(0x6665, 0x12, {1, 0, 0, 0}), Item(0x12), 77},
        {"another reply code", ReplyItem(0x6667, 0, {1, 0, 0, 0}), DriverStatus(0x2001), 77},
        {"the request code itself", ReplyItem(0x6664, 0, {1, 0, 0, 0}), DriverStatus(0x2001), 77},
        {"one byte", {0x65}, DriverStatus(0x2002), 77},
        {"length beyond the bytes received", {0x65, 0x66, 6, 0, 0, 0, 0, 0, 1}, DriverStatus(0x2002), 77},
    };
    for (const Case& c : cases) {
        // The sentinel 77 must survive every rejected case, proving the value is written only on
        // success.
        uint32_t value = 77;
        EXPECT_EQ(ReadQOV3ReplyValue(c.reply, 0x6664, value), c.status) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
    uint8_t byte = 0;
    // The width comes from the target's type: a uint8_t takes one byte and a three-byte array
    // takes three.
    EXPECT_EQ(ReadQOV3ReplyValue(ReplyItem(0x6685, 0, {1}), 0x6684, byte), Item(0));
    EXPECT_EQ(byte, 1);
    std::array<uint8_t, 3> three{};
    EXPECT_EQ(ReadQOV3ReplyValue(ReplyItem(0x6003, 0, {1, 2, 3}), 0x6002, three), Item(0));
    EXPECT_EQ(three, (std::array<uint8_t, 3>{1, 2, 3}));
    std::array<uint8_t, 2> two{};
    // Three value bytes for a two-byte array is a width mismatch, so the array keeps its zeros.
    EXPECT_EQ(ReadQOV3ReplyValue(ReplyItem(0x6005, 0, {0x41, 5, 0}), 0x6004, two), DriverStatus(0x2002));
    EXPECT_EQ(two, (std::array<uint8_t, 2>{}));
}

TEST(QOV3Reply, TheReplyItemGivesItsStatusAndValueBytes)
{
    const CubeBytes reply = ReplyItem(0x6C01, 0x12, {4, 5});
    const QOV3_REPLY_ITEM item = ReadQOV3ReplyItem(reply, 0x6C00);
    EXPECT_EQ(item.status, Item(0x12));
    EXPECT_TRUE(item.hasStatus);
    EXPECT_EQ(CubeBytes(item.values.begin(), item.values.end()), (CubeBytes{4, 5}));
    // Reply code 0x6C03 is not 0x6C00 + 1, so the item carries no status.
    EXPECT_FALSE(ReadQOV3ReplyItem(ReplyItem(0x6C03, 0), 0x6C00).hasStatus);
}

TEST(QOV3Reply, ACubeBodyIsReadOnlyWithinTheBytesReceived)
{
    const CubeBytes item = ReplyItem(0x6C01, 0);
    // A body is a big-endian u32 service status at offsets 0-3 and a big-endian u32 length at 4-7.
    // Offset 7 is the length's low byte. The bare item is 8 bytes, so the length becomes 9 while
    // only 8 follow.
    CubeBytes overlong = CubeBody(0, item);
    overlong[7] = static_cast<uint8_t>(item.size() + 1);
    struct Case {
        const char* name;
        CubeBytes body;
        bool complete;
        uint32_t serviceStatus;
        size_t itemSize;
    };
    const Case cases[] = {
        {"item", CubeBody(0, item), true, 0, item.size()},
        {"service status alone", CubeBody(5), true, 5, 0},
        {"length beyond the bytes received", overlong, false, 0, 0},
        {"status without length", {0, 0, 0, 0}, false, 0, 0},
        {"no status", {0, 0, 5}, false, 0, 0},
    };
    for (const Case& c : cases) {
        const QOV3_CUBE_REPLY reply = ReadQOV3CubeReply(c.body);
        EXPECT_EQ(reply.complete, c.complete) << c.name;
        EXPECT_EQ(reply.serviceStatus, c.serviceStatus) << c.name;
        EXPECT_EQ(reply.item.size(), c.itemSize) << c.name;
    }
}

} // namespace
