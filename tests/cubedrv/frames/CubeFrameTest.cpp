/*
 * Checks the low-level frame helpers: building a 16-byte request with its checksum, checking a
 * reply header against a frame class, and the readers that copy data bytes starting at offset 6 of
 * a reply. For the QOV2 class, readers put the result byte into a 0x30007 status. Header faults
 * give 0x30001 with 0x2004 for a mismatch and 0x2002 for a reply too short. Nothing is copied
 * unless the header, the length and a zero result byte all pass.
 */
#include "cubedrv/CubeBytesText.h"
#include "cubedrv/frames/CubeFrame.h"

#include <gtest/gtest.h>

namespace {

// HexBytes takes CubeBytes, so the frame is copied into one.
CubeBytes FrameAsBytes(const CubeFrame& frame)
{
    return CubeBytes(frame.begin(), frame.end());
}

// A 16-byte answer of the QOV2 class with the given result byte and first data byte.
CubeBytes Answer(uint8_t result, uint8_t firstData)
{
    CubeBytes reply(16, 0);
    reply[0] = 0x55;
    reply[1] = 0x88;
    reply[2] = 0x08;
    reply[3] = 0x21;
    reply[4] = result;
    reply[6] = firstData;
    return reply;
}

TEST(CubeFrame, BuildsTheRequestWithTheSumOfItsFirstFifteenBytesModulo256)
{
    // AA+88+08+45+03 is 386, and 386-256 = 130 = 0x82. With ten 0xFF parameters the sum is 2936,
    // and 2936-11*256 = 120 = 0x78. Parameters fill bytes 5 to 14 in order, and unused ones stay
    // zero.
    EXPECT_EQ(HexBytes(FrameAsBytes(BuildCubeFrame(0x08, 0x45, 0x03, {}))),
        "AA 88 08 45 03 00 00 00 00 00 00 00 00 00 00 82");
    CubeFrameParams all;
    all.fill(0xFF);
    EXPECT_EQ(HexBytes(FrameAsBytes(BuildCubeFrame(0x08, 0x45, 0x03, all))),
        "AA 88 08 45 03 FF FF FF FF FF FF FF FF FF FF 78");
    EXPECT_EQ(HexBytes(FrameAsBytes(BuildCubeFrame(0x00, 0x21, 0x15, {0, 1, 0x85, 1, 1, 1, 1}))),
        "AA 88 00 21 15 00 01 85 01 01 01 01 00 00 00 F2");
}

TEST(CubeFrame, HeaderCheckStopsAtTheFirstByteThatDiffers)
{
    // After a match, position is 6, the first data byte. After a differing or missing header byte,
    // position is one past that byte. A four-byte reply stops at 4, where the result byte is
    // missing, and reports 0x2002 rather than 0x2004.
    struct Case {
        const char* name;
        CubeBytes reply;
        uint8_t found;
        uint32_t result;
        size_t position;
    };
    const Case cases[] = {
        {"matched", {0x55, 0x88, 0x08, 0x21, 0x03, 0x00, 0x2A}, 1, 3, 6},
        {"first byte", {0x54, 0x88, 0x08, 0x21, 0x00, 0x00}, 0, 0x2004, 1},
        {"class byte", {0x55, 0x88, 0x07, 0x21, 0x00, 0x00}, 0, 0x2004, 3},
        {"another class", {0x55, 0x88, 0x00, 0x21, 0x00, 0x00}, 0, 0x2004, 3},
        {"cut in the header", {0x55, 0x88}, 0, 0x2004, 3},
        {"no result byte", {0x55, 0x88, 0x08, 0x21}, 0, 0x2002, 4},
        {"empty", {}, 0, 0x2004, 1},
    };
    for (const Case& c : cases) {
        const CUBE_REPLY_HEADER header = CheckCubeReplyHeader(QOV2_FRAME_CLASS, c.reply);
        EXPECT_EQ(header.found, c.found) << c.name;
        EXPECT_EQ(header.result, c.result) << c.name;
        EXPECT_EQ(header.position, c.position) << c.name;
    }
}

TEST(CubeFrame, ReaderCopiesDataOnlyWhenTheResultByteIsZero)
{
    uint8_t value = 0x11;
    // A non-zero result byte is returned in the status and leaves value as it was.
    EXPECT_EQ(ReadReplyByte(QOV2_FRAME_CLASS, Answer(3, 0x2A), value), RESULT_STATUS(0x30007, 3));
    EXPECT_EQ(value, 0x11);
    EXPECT_EQ(ReadReplyByte(QOV2_FRAME_CLASS, Answer(0, 0x2A), value), RESULT_STATUS(0x30007, 0));
    EXPECT_EQ(value, 0x2A);

    CubeBytes wrongClass = Answer(0, 0x33);
    wrongClass[2] = 0x00;
    EXPECT_EQ(ReadReplyByte(QOV2_FRAME_CLASS, wrongClass, value), RESULT_STATUS(0x30001, 0x2004));
    EXPECT_EQ(value, 0x2A);
    // The same bytes pass under the LCD class, whose class byte is 0x00, and answer with module
    // 0x30006 instead of 0x30007.
    EXPECT_EQ(ReadReplyByte(LCD_FRAME_CLASS, wrongClass, value), RESULT_STATUS(0x30006, 0));
    EXPECT_EQ(value, 0x33);
}

TEST(CubeFrame, ReadersRefuseRepliesShorterThanTheirDataWithoutReadingThem)
{
    const RESULT_STATUS tooShort(0x30001, 0x2002);
    std::array<uint8_t, 2> two{};
    std::array<uint8_t, 3> three{};
    std::array<uint8_t, 7> seven{};
    std::array<uint8_t, 9> nine{};
    std::array<uint8_t, 12> twelve{};
    uint8_t one = 0;
    const CubeBytes empty;
    EXPECT_EQ(ReadReplyByte(QOV2_FRAME_CLASS, empty, one), tooShort);
    EXPECT_EQ(ReadReplyBytes2(QOV2_FRAME_CLASS, empty, two), tooShort);
    EXPECT_EQ(ReadReplyBytes3(QOV2_FRAME_CLASS, empty, three), tooShort);
    EXPECT_EQ(ReadReplyBytes7(QOV2_FRAME_CLASS, empty, seven), tooShort);
    EXPECT_EQ(ReadReplyBytes9(QOV2_FRAME_CLASS, empty, nine), tooShort);
    EXPECT_EQ(ReadReplyBytes12(QOV2_FRAME_CLASS, empty, twelve), tooShort);

    CubeBytes sixBytes = Answer(0, 0x2A);
    sixBytes.resize(6);
    // A six-byte reply has no byte 6, so even the one-byte reader refuses it without writing to
    // one.
    EXPECT_EQ(ReadReplyByte(QOV2_FRAME_CLASS, sixBytes, one), tooShort);
    EXPECT_EQ(one, 0);

    CubeBytes eighteen = Answer(0, 1);
    eighteen.resize(18, 0xEE);
    // Twelve data bytes from offset 6 need 18 bytes. The last one, at offset 17, is the 0xEE
    // padding.
    EXPECT_EQ(ReadReplyBytes12(QOV2_FRAME_CLASS, eighteen, twelve), RESULT_STATUS(0x30007, 0));
    EXPECT_EQ(twelve[0], 1);
    EXPECT_EQ(twelve[11], 0xEE);
    eighteen.pop_back();
    twelve.fill(0);
    // At 17 bytes the reader refuses before copying, so twelve stays zeroed.
    EXPECT_EQ(ReadReplyBytes12(QOV2_FRAME_CLASS, eighteen, twelve), tooShort);
    EXPECT_EQ(twelve[0], 0);
}

} // namespace
