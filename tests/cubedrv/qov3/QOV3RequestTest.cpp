/*
 * Tests the QOV3 request writers byte for byte against hex text. The command head is big-endian:
 * key, four zero bytes, u16 kind, u32 parameter and u32 entry count. Entries follow, each a
 * big-endian address and length wrapping a little-endian item of code, length and payload. The
 * writers append to the request, as the leading EE bytes show.
 */
#include "cubedrv/CubeBytesText.h"
#include "cubedrv/qov3/QOV3Request.h"

#include <gtest/gtest.h>

namespace {

TEST(QOV3Request, EntriesAreWrittenInAscendingAddressOrderWithBigEndianHeadsAndLittleEndianItems)
{
    QOV3ItemMap items;
    // Address 101 is given twice but the map holds it once, so the head counts 3 entries, written
    // as 101, 102, 203.
    FillQOV3QueryMap(0x6684, {102, 101, 203, 101}, items);
    CubeBytes req{0xEE};
    EXPECT_TRUE(SendQOV3Command(req, 0x01020304, 30000, items));
    // Each entry reads 00 65 for address 101, then 00 00 00 06 for the item's 6 bytes. The item is
    // 84 66, code 0x6684 little-endian, and a zero length.
    EXPECT_EQ(HexBytes(req), "EE "
                             "01 02 03 04 00 00 00 00 00 14 00 00 75 30 00 00 00 03 "
                             "00 65 00 00 00 06 84 66 00 00 00 00 "
                             "00 66 00 00 00 06 84 66 00 00 00 00 "
                             "00 CB 00 00 00 06 84 66 00 00 00 00");
}

TEST(QOV3Request, TheKindFollowsTheWaitParameterAndThePowerRequestCarriesItsPacing)
{
    struct Case {
        const char* name;
        bool (*write)(CubeBytes&, uint32_t, uint32_t, const QOV3ItemMap&);
        uint32_t parameter;
        const char* bytes;
    };
    // A wait of 1 gives kind 1E, while 30000 and 180000 (02 BF 20) give kind 14. A power request
    // is kind 15, its parameter then 30000 (75 30) before the count.
    const Case cases[] = {
        {"wait 1", SendQOV3Command, 1, "00 00 00 07 00 00 00 00 00 1E 00 00 00 01 00 00 00 00"},
        {"wait 30000", SendQOV3Command, 30000, "00 00 00 07 00 00 00 00 00 14 00 00 75 30 00 00 00 00"},
        {"wait 180000", SendQOV3Command, 180000, "00 00 00 07 00 00 00 00 00 14 00 02 BF 20 00 00 00 00"},
        {"power off", WriteQOV3PowerRequest, 2, "00 00 00 07 00 00 00 00 00 15 00 00 00 02 00 00 75 30 00 00 00 00"},
        {"power on", WriteQOV3PowerRequest, 50, "00 00 00 07 00 00 00 00 00 15 00 00 00 32 00 00 75 30 00 00 00 00"},
    };
    for (const Case& c : cases) {
        CubeBytes req;
        EXPECT_TRUE(c.write(req, 7, c.parameter, {}));
        EXPECT_EQ(HexBytes(req), c.bytes) << c.name;
    }
}

TEST(QOV3Request, ABatchRequestIsOrderedByKeyThenAddress)
{
    const QOV3KeyedItemMap items{
        {{2, 101}, {0xA1}},
        {{1, 203}, {0xB2, 0xB3}},
        {{1, 102}, {0xC1}},
    };
    CubeBytes req;
    EXPECT_TRUE(BuildQOV3Request(req, 9, 1, items));
    // Each entry here begins with its big-endian u32 key, then address and length. Key 1's
    // addresses 102 and 203 precede key 2, whatever order the map literal used.
    EXPECT_EQ(HexBytes(req), "00 00 00 09 00 00 00 00 00 16 00 00 00 01 00 00 00 03 "
                             "00 00 00 01 00 66 00 00 00 01 C1 "
                             "00 00 00 01 00 CB 00 00 00 02 B2 B3 "
                             "00 00 00 02 00 65 00 00 00 01 A1");
}

TEST(QOV3Request, ValueItemsHaveTheirPayloadWidths)
{
    struct Case {
        const char* name;
        QOV3_ITEM_VALUE value;
        const char* bytes;
    };
    const Case cases[] = {
        {"query", QOV3Query(), "34 12 00 00 00 00"},
        {"1 byte", QOV3Byte(0x81), "34 12 01 00 00 00 81"},
        {"value then 1", QOV3ByteAndOne(0x00), "34 12 02 00 00 00 00 01"},
        {"3 bytes", QOV3Bytes3(2, 5, 6), "34 12 03 00 00 00 02 05 06"},
        {"u32", QOV3U32(0x01020304), "34 12 04 00 00 00 04 03 02 01"},
        {"3 bytes and u32", QOV3Bytes3U32(8, 1, 2, 0x10000), "34 12 07 00 00 00 08 01 02 00 00 01 00"},
        {"u32 and 0", QOV3U32AndZero(1), "34 12 08 00 00 00 01 00 00 00 00 00 00 00"},
    };
    for (const Case& c : cases) {
        CubeBytes single{0xEE};
        AppendQOV3Item(single, 0x1234, c.value);
        EXPECT_EQ(HexBytes(single), std::string("EE ") + c.bytes) << c.name;
        // The 999 entry is expected to be gone afterwards, so filling replaces the map's contents
        // rather than adding to them.
        QOV3ItemMap items{{999, {0xFF}}};
        FillQOV3ItemMap(c.value, 0x1234, {5}, items);
        ASSERT_EQ(items.size(), 1u) << c.name;
        EXPECT_EQ(HexBytes(items[5]), c.bytes) << c.name;
    }
}

TEST(QOV3Request, TheWrappedItemHeaderCountsItsLengthFieldInTheItemLength)
{
    CubeBytes buffer{0xEE};
    WriteQOV3ItemHeader(16, buffer, 0x6C00);
    // Payload 16 gives a length of 18 (12 00 00 00), followed by 16 as a little-endian u16 (10
    // 00).
    EXPECT_EQ(HexBytes(buffer), "EE 00 6C 12 00 00 00 10 00");
    buffer.clear();
    WriteQOV3ItemHeader(0xFFFF, buffer, 0x7130);
    // With 0xFFFF the length is 0x10001 (01 00 01 00), since the u32 field holds the payload plus
    // the u16.
    EXPECT_EQ(HexBytes(buffer), "30 71 01 00 01 00 FF FF");
}

} // namespace
