/*
 * Checks how a QOV3 engine decodes device replies. ParseOperationReply takes a request code, an
 * operation number and a reply item whose code must be the request code plus one, and yields a
 * status and text. Some decodes also update the engine's light level, versions, board types and
 * hardware info. Driver-side failures come under MODULE_CUBESDK and item refusals under
 * MODULE_CUBE_ITEM. ParseOperationReplyList applies the same decoding to one reply per cube key.
 */
#include "QOV3Engine.h"
#include "QOV3Replies.h"
#include "cubedrv/CubeBytesText.h"
#include "cubedrv/frames/VersionText.h"

#include <gtest/gtest.h>

namespace {

// A status raised by the driver itself, such as 0x2002 for a value of the wrong length.
constexpr RESULT_STATUS DecodingDriver(uint32_t code)
{
    return {MODULE_CUBESDK, code};
}

// The item's own result 0, which each successful row reports.
constexpr RESULT_STATUS ACCEPTED{MODULE_CUBE_ITEM, 0};

// Four bytes little-endian, 256 becoming 00 01 00 00.
CubeBytes U32(uint32_t value)
{
    CubeBytes bytes;
    AppendLittleEndian(bytes, value, 4);
    return bytes;
}

// 8-bit text in a zero-filled field of the given width, from offset first.
CubeBytes TextField(const std::string& text, size_t width, size_t first = 0)
{
    CubeBytes field(width, 0);
    std::copy(text.begin(), text.end(), field.begin() + static_cast<std::ptrdiff_t>(first));
    return field;
}

struct DECODED {
    bool accepted = false;
    RESULT_STATUS status;
    std::string text;
};

DECODED Decode(CProjectorQOV3& driver, uint16_t requestCode, uint32_t operation, const CubeBytes& reply)
{
    DECODED decoded;
    CHANNEL_PARAM_LIST values;
    decoded.accepted = driver.ParseOperationReply(requestCode, reply, operation, decoded.status, decoded.text, values);
    return decoded;
}

// Wraps the values in an item coded requestCode + 1 with result 0, e.g. 0x6685 for 0x6684.
DECODED DecodeValue(CProjectorQOV3& driver, uint16_t requestCode, uint32_t operation, const CubeBytes& values)
{
    return Decode(driver, requestCode, operation, ReplyItem(static_cast<uint16_t>(requestCode + 1), 0, values));
}

TEST(ProjectorQOV3Decoding, ReplyValuesBecomeTheTextsOfTheirOperation)
{
    struct Row {
        uint16_t requestCode;
        uint32_t operation;
        CubeBytes values;
        RESULT_STATUS status;
        const char* text;
    };
    // 0x6664 reads 256 and 17 both as DRGB.back for operation 1 and as 1 for operation 15. 0x669C
    // takes text from byte 1 of a 33-byte field, cut to 16 characters, and 0x6004 shows 41 05 as
    // A.05. Units are added for temperature, fan speed and hours. An unknown value fails with a
    // code of its own operation, and a field of the wrong width fails with 0x2002.
    const Row rows[] = {
        {0x6684, 0, {1}, ACCEPTED, "ON"},
        {0x6684, 0, {0}, ACCEPTED, "OFF"},
        {0x6684, 0, {2}, DecodingDriver(0x1013), ""},
        {0x6664, 1, U32(6), ACCEPTED, "QOV.Desktop.BLACK"},
        {0x6664, 1, U32(256), ACCEPTED, "QOV.Desktop.DRGB.back"},
        {0x6664, 1, U32(17), ACCEPTED, "QOV.Desktop.DRGB.back"},
        {0x6664, 15, U32(256), ACCEPTED, "1"},
        {0x6664, 15, U32(17), ACCEPTED, "1"},
        {0x6664, 15, U32(6), ACCEPTED, "0"},
        {0x6638, 2, U32(4000000000), ACCEPTED, "4000000000"},
        {0x6912, 8, U32(12), ACCEPTED, "12"},
        {0x6634, 4, {3}, ACCEPTED, "LampWorkMode_AB"},
        {0x6634, 4, {0}, DecodingDriver(0x1015), ""},
        {0x7008, 5, U32(1), ACCEPTED, "1"},
        {0x7008, 5, U32(2), DecodingDriver(0x1014), ""},
        {0x6682, 6, {0}, ACCEPTED, "OpticsMode.Default"},
        {0x6682, 6, {10}, ACCEPTED, "OpticsMode.Custom10"},
        {0x6682, 6, {11}, DecodingDriver(0x1022), ""},
        {0x665E, 7, {2}, ACCEPTED, "LumConsistentAdjust_Once"},
        {0x665E, 7, {3}, DecodingDriver(0x101F), ""},
        {0x6923, 9, U32(60), ACCEPTED, "LightMode_SAVE"},
        {0x669C, 10, TextField("ABC", 33, 1), ACCEPTED, "ABC"},
        {0x669C, 10, TextField("0123456789ABCDEFGH", 33, 1), ACCEPTED, "0123456789ABCDEF"},
        {0x669C, 10, TextField("ABC", 32, 1), DecodingDriver(0x2002), ""},
        {0x6852, 12, {200}, ACCEPTED, "200"},
        {0x7116, 28, {7}, ACCEPTED, "7"},
        {0x6802, 16, {1}, ACCEPTED, "DoubleDesktop_ManualSwitch"},
        {0x6802, 16, {2}, DecodingDriver(0x102F), ""},
        {0x66C8, 76, TextField("Wide lens", 40), ACCEPTED, "Wide lens"},
        {0x6004, 201, {0x41, 5}, ACCEPTED, "A.05"},
        {0x6004, 201, {0x42, 12}, ACCEPTED, "B.12"},
        {0x6008, 404, U32(41), ACCEPTED, "41℃"},
        {0x600A, 707, U32(1200), ACCEPTED, "1200R/MIN"},
        {0x6030, 801, U32(5), ACCEPTED, "5H"},
        {0x6032, 803, U32(9), ACCEPTED, "9H"},
        {0x6950, 501, {1}, ACCEPTED, "NORMAL"},
        {0x6950, 502, {0}, ACCEPTED, "UNNORMAL"},
        {0x6950, 503, {0}, ACCEPTED, ""},
        {0x6952, 601, {1}, ACCEPTED, "FAN_UNNORMAL"},
        {0x6954, 609, {0}, ACCEPTED, "NORMAL"},
        {0x663A, 901, {1}, ACCEPTED, "PULP_OPEN"},
        {0x663A, 901, {0}, ACCEPTED, "PULP_CLOSE"},
        {0x6684, 0, {1, 0}, DecodingDriver(0x2002), ""},
        {0x6008, 404, {41}, DecodingDriver(0x2002), ""},
    };
    for (const Row& row : rows) {
        // A fresh engine per row, since some decodes change its state.
        const auto driver = QOV3Engine(1, 1);
        const DECODED decoded = DecodeValue(*driver, row.requestCode, row.operation, row.values);
        EXPECT_EQ(decoded.status, row.status) << std::hex << row.requestCode << std::dec << " " << row.operation;
        EXPECT_EQ(decoded.accepted, row.status.Succeeded()) << std::hex << row.requestCode;
        EXPECT_EQ(decoded.text, row.text) << std::hex << row.requestCode << std::dec << " " << row.operation;
    }
}

TEST(ProjectorQOV3Decoding, RepliesThatCarryNoValueAreRefused)
{
    const auto driver = QOV3Engine(1, 1);
    // An empty reply fails with 0x1011, an item of another code with 0x2001, and an item result of
    // 0x12 comes back as that item status with no text. A request code outside the table is
    // accepted with 0x1019.
    const DECODED empty = Decode(*driver, 0x6684, 0, {});
    EXPECT_FALSE(empty.accepted);
    EXPECT_EQ(empty.status, DecodingDriver(0x1011));

    const DECODED otherCode = Decode(*driver, 0x6684, 0, ReplyItem(0x6665, 0, {1}));
    EXPECT_FALSE(otherCode.accepted);
    EXPECT_EQ(otherCode.status, DecodingDriver(0x2001));

    const DECODED refusedItem = Decode(*driver, 0x6684, 0, ReplyItem(0x6685, 0x12, {1}));
    EXPECT_FALSE(refusedItem.accepted);
    EXPECT_EQ(refusedItem.status, RESULT_STATUS(MODULE_CUBE_ITEM, 0x12));
    EXPECT_EQ(refusedItem.text, "");

    const DECODED unknown = Decode(*driver, 0x1234, 0, ReplyItem(0x1235, 0, {1}));
    EXPECT_TRUE(unknown.accepted);
    EXPECT_EQ(unknown.status, DecodingDriver(0x1019));
}

TEST(ProjectorQOV3Decoding, ALightLevelOfItsOwnBecomesTheCustomLevelThatTheNextSettingSends)
{
    const auto driver = QOV3Engine(1, 1);
    // Both levels are kept in customLightLevel, 80 reading as NORMAL and 70 as CUSTOM.
    EXPECT_EQ(DecodeValue(*driver, 0x6923, 9, U32(80)).text, "LightMode_NORMAL");
    EXPECT_EQ(driver->customLightLevel, 80);
    EXPECT_EQ(DecodeValue(*driver, 0x6923, 9, U32(70)).text, "LightMode_CUSTOM");
    EXPECT_EQ(driver->customLightLevel, 70);

    CubeBytes req;
    uint32_t wait = 0;
    // The custom setting sends the stored 70 as 46 00 00 00 in its last four bytes and waits
    // 180000.
    EXPECT_EQ(driver->RunOperation(9, {101}, "LightMode_CUSTOM", 0, req, wait), DecodingDriver(0));
    EXPECT_EQ(HexBytes(req), "21 69 04 00 00 00 46 00 00 00");
    EXPECT_EQ(wait, 180000u);
}

TEST(ProjectorQOV3Decoding, SoftwareVersionsAreKeptAsTheControllerVersions)
{
    const auto driver = QOV3Engine(1, 1);
    // Operation 102 fills the processing-controller version, 101 the main one, 103 only the text;
    // minor and patch print in two digits each, so 1 2 3 reads 1.02.03.
    const DECODED processing = DecodeValue(*driver, 0x6002, 102, {1, 2, 3});
    EXPECT_EQ(processing.text, "1.02.03");
    EXPECT_EQ(driver->hardwareInfo["softwareVersion_procMcu"], "1.02.03");
    EXPECT_EQ(driver->procVersion, (VersionBytes{1, 2, 3}));
    EXPECT_EQ(driver->mainVersion, (VersionBytes{}));

    EXPECT_EQ(DecodeValue(*driver, 0x6002, 101, {2, 10, 0}).text, "2.10.00");
    EXPECT_EQ(driver->hardwareInfo["softwareVersion_MainMCU"], "2.10.00");
    EXPECT_EQ(driver->mainVersion, (VersionBytes{2, 10, 0}));

    EXPECT_EQ(DecodeValue(*driver, 0x6002, 103, {9, 9, 9}).text, "9.09.09");
    EXPECT_EQ(driver->hardwareInfo["softwareVersion_procMcu"], "1.02.03");
    EXPECT_EQ(driver->hardwareInfo["softwareVersion_MainMCU"], "2.10.00");

    // Three bytes are required; a two-byte version fails with 0x2002 and keeps the stored one.
    EXPECT_EQ(DecodeValue(*driver, 0x6002, 102, {1, 2}).status, DecodingDriver(0x2002));
    EXPECT_EQ(driver->procVersion, (VersionBytes{1, 2, 3}));
}

TEST(ProjectorQOV3Decoding, BoardTypesAreReadInTheWidthOfTheMainControllerAndSelectTheGeneration)
{
    const auto driver = QOV3Engine(1, 1);
    // With main version 1.0.7 a board type is read from a 16-byte field.
    DecodeValue(*driver, 0x6002, 101, {1, 0, 7});
    const DECODED processing = DecodeValue(*driver, 0x6668, 302, TextField("HN86FMP19", 16));
    EXPECT_TRUE(processing.accepted);
    EXPECT_EQ(processing.text, "HN86FMP19");
    EXPECT_EQ(driver->procBoardType, "HN86FMP19");
    EXPECT_EQ(driver->hardwareInfo["BoardType_Proc"], "HN86FMP19");
    // HN86FMP19 as processing board gives generation 5 once UpdateProtocolGeneration runs.
    driver->UpdateProtocolGeneration();
    EXPECT_EQ(driver->protocolGeneration, 5);

    DecodeValue(*driver, 0x6668, 301, TextField("MAIN-7", 16));
    EXPECT_EQ(driver->hardwareInfo["BoardType_Main"], "MAIN-7");
    DecodeValue(*driver, 0x6668, 304, TextField("ENGINE-2", 16));
    EXPECT_EQ(driver->hardwareInfo["BoardType_Engine"], "ENGINE-2");
    EXPECT_EQ(DecodeValue(*driver, 0x6668, 303, TextField("OTHER", 16)).text, "OTHER");
    // hardwareInfo holds the main version and the three board types; operation 303 yields text
    // only.
    EXPECT_EQ(driver->hardwareInfo.size(), 4u);

    DecodeValue(*driver, 0x6002, 101, {1, 2, 3});
    // After main version 1.2.3 the field must be 32 bytes, so the 16-byte answer fails and the old
    // board type stays.
    const DECODED wider = DecodeValue(*driver, 0x6668, 302, TextField("HN86YO19", 16));
    EXPECT_FALSE(wider.accepted);
    EXPECT_EQ(wider.status, DecodingDriver(0x2002));
    EXPECT_EQ(driver->procBoardType, "HN86FMP19");
    EXPECT_EQ(DecodeValue(*driver, 0x6668, 302, TextField("HN86YO19", 32)).text, "HN86YO19");
    EXPECT_EQ(driver->procBoardType, "HN86YO19");
}

TEST(ProjectorQOV3Decoding, ABroadcastReplyGivesOneResultPerCubeKey)
{
    const auto driver = QOV3Engine(1, 1);
    // Keys become two-digit pairs, 101 as 01-01 and 1203 as 12-03, and results follow key order. A
    // body with result 5 gives MODULE_CUBE_MARROW 5, only accepted items leave a text, and the old
    // texts are cleared.
    const CubeReplyMap replies{
        {1203, CubeBody(0, ReplyItem(0x6685, 0, {0}))},
        {101, CubeBody(0, ReplyItem(0x6685, 0, {1}))},
        {102, CubeBody(5)},
        {103, CubeBody(0, ReplyItem(0x6685, 0, {2}))},
    };
    std::map<std::string, std::string> texts{{"99-99", "old"}};
    std::list<DEVICE_CMD_RESULT> results;
    EXPECT_TRUE(driver->ParseOperationReplyList(replies, 0, 0x6684, texts, results));
    const std::map<std::string, std::string> expectedTexts{{"01-01", "ON"}, {"12-03", "OFF"}};
    EXPECT_EQ(texts, expectedTexts);
    ASSERT_EQ(results.size(), 4u);
    const std::vector<std::pair<std::string, RESULT_STATUS>> expected{{"01-01", ACCEPTED},
        {"01-02", {MODULE_CUBE_MARROW, 5}}, {"01-03", DecodingDriver(0x1013)}, {"12-03", ACCEPTED}};
    auto result = results.begin();
    for (const auto& [key, status] : expected) {
        EXPECT_EQ(result->note, key);
        EXPECT_EQ(result->status, status) << key;
        EXPECT_EQ(result->type, 4103) << key;
        ++result;
    }

    CubeBytes cut = CubeBody(0, ReplyItem(0x6685, 0, {1}));
    cut.pop_back();
    results.clear();
    // A body one byte short makes the whole call false, empties texts and reports 0x2002 for that
    // key.
    EXPECT_FALSE(driver->ParseOperationReplyList({{101, cut}}, 0, 0x6684, texts, results));
    EXPECT_TRUE(texts.empty());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front().status, DecodingDriver(0x2002));
}

} // namespace
