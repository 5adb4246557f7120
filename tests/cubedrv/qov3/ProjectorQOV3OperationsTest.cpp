/*
 * Checks that the engine's operation builders append protocol items to a request buffer. Each case
 * makes its own engine with QOV3Engine(1, 2) and seeds the buffer with EE. It then calls
 * RunOperation or BuildOperationQuery and compares three things: the HexBytes text, the returned
 * status in module 0x30001 and, for settings, the wait. With the all-cubes flag set, the builders
 * write one complete multi-cube request into an empty buffer instead. Every refused row in the
 * first and third tests expects nothing after the caller's EE.
 */
#include "QOV3Engine.h"
#include "cubedrv/CubeBytesText.h"

#include <gtest/gtest.h>

namespace {

// The caller's bytes stay in front of what an operation appends.
std::string AfterCallerBytes(const std::string& bytes)
{
    // An empty expectation gives just "EE", so a refused row expects the buffer to hold the
    // caller's byte alone, with no trailing space.
    return bytes.empty() ? "EE" : "EE " + bytes;
}

TEST(ProjectorQOV3Operations, ASettingForOneCubeAppendsOneValueItem)
{
    // Expected bytes are empty for a refused row, and wait is the value the call must report
    // whether or not it refuses.
    struct Row {
        uint32_t code;
        const char* value;
        const char* bytes;
        uint32_t status;
        uint32_t wait;
    };
    // Each item is two code bytes, a four-byte little-endian payload length and the payload, e.g.
    // "14 60 08 00 00 00" then eight bytes. Numeric text goes out little-endian: "70000" is
    // 0x00011170, giving 70 11 01 00, and "-1" gives FF FF FF FF. For code 12, "259" keeps only
    // its low byte 03. Matching differs per code: "on" and lowercase optics names are refused,
    // Custom10 passes but Custom11 does not, and "lampworkmode_a" yields the same byte as
    // LampWorkMode_AB.
    const Row rows[] = {
        {0, "OFF", "14 60 08 00 00 00 01 00 00 00 00 00 00 00", 0, 30000},
        {0, "ON", "14 60 08 00 00 00 00 00 00 00 00 00 00 00", 0, 30000},
        {0, "on", "", 0x1013, 30000},
        {1, "qov.desktop.black", "1A 60 04 00 00 00 06 00 00 00", 0, 30000},
        {1, "QOV.Desktop.DRGB.back", "1A 60 04 00 00 00 00 01 00 00", 0, 30000},
        {1, "black", "", 0x1010, 30000},
        {2, "abc", "36 66 07 00 00 00 08 01 01 00 00 00 00", 0, 30000},
        {3, "-1", "36 66 07 00 00 00 08 01 02 FF FF FF FF", 0, 30000},
        {4, "LampWorkMode_A", "32 66 01 00 00 00 01", 0, 180000},
        {4, "LampWorkMode_B", "32 66 01 00 00 00 02", 0, 180000},
        {4, "LampWorkMode_AB", "32 66 01 00 00 00 03", 0, 180000},
        {4, "lampworkmode_a", "32 66 01 00 00 00 03", 0, 180000},
        {5, "1", "06 70 04 00 00 00 01 00 00 00", 0, 30000},
        {5, "2", "", 0x1014, 30000},
        {6, "OpticsMode.Default", "2A 60 01 00 00 00 00", 0, 180000},
        {6, "OpticsMode.Custom10", "2A 60 01 00 00 00 0A", 0, 180000},
        {6, "Lens OpticsMode.Custom3", "2A 60 01 00 00 00 03", 0, 180000},
        {6, "OpticsMode.Custom11", "", 0x1022, 180000},
        {6, "OpticsMode.Custom", "", 0x1022, 180000},
        {6, "OpticsMode.Custom-1", "", 0x1022, 180000},
        {6, "opticsmode.default", "", 0x1022, 180000},
        {7, "LumConsistentAdjust_Once", "5C 66 01 00 00 00 02", 0, 30000},
        {7, "Once", "", 0x101F, 30000},
        {8, "70000", "10 69 04 00 00 00 70 11 01 00", 0, 30000},
        {9, "LightMode_SAVE", "21 69 04 00 00 00 3C 00 00 00", 0, 180000},
        {9, "LightMode_CUSTOM", "21 69 04 00 00 00 50 00 00 00", 0, 180000},
        {9, "LightMode_BRIGHT", "21 69 04 00 00 00 00 00 00 00", 0, 180000},
        {11, "OFF", "38 67 02 00 00 00 01 01", 0, 30000},
        {11, "ON", "38 67 02 00 00 00 00 01", 0, 30000},
        {11, "", "", 0x1013, 30000},
        {12, "259", "50 68 01 00 00 00 03", 0, 30000},
        {15, "1", "1A 60 04 00 00 00 00 01 00 00", 0, 30000},
        {15, "yes", "1A 60 04 00 00 00 00 00 00 00", 0, 30000},
        {16, "DoubleDesktop_AutoSwitch", "00 68 01 00 00 00 00", 0, 30000},
        {16, "DoubleDesktop_ManualSwitch", "00 68 01 00 00 00 01", 0, 30000},
        {28, "7", "14 71 01 00 00 00 07", 0, 30000},
        {29, "anything", "26 71 01 00 00 00 00", 0, 30000},
        {10, "1", "", 0x1027, 30000},
        {13, "1", "", 0x1027, 30000},
    };
    for (const Row& row : rows) {
        // A new engine per row means every row starts from the same engine state.
        const auto driver = QOV3Engine(1, 2);
        CubeBytes req{0xEE};
        uint32_t wait = 0;
        EXPECT_EQ(driver->RunOperation(row.code, {102}, row.value, 0, req, wait), RESULT_STATUS(0x30001, row.status))
            << row.code << " " << row.value;
        // A row with a non-zero status expects req unchanged, so a refusal appends nothing.
        EXPECT_EQ(HexBytes(req), AfterCallerBytes(row.bytes)) << row.code << " " << row.value;
        // Refused rows still expect their operation's wait, e.g. 180000 for the refused optics
        // modes of code 6, so the wait does not depend on the value being accepted.
        EXPECT_EQ(wait, row.wait) << row.code << " " << row.value;
    }
}

TEST(ProjectorQOV3Operations, ASettingForAllCubesWritesOneRequestWithTheOperationsWait)
{
    struct Row {
        uint32_t code;
        const char* value;
        const char* bytes;
        uint32_t wait;
    };
    // With allCubes 1 the empty buffer receives a whole request: a header, a four-byte cube count,
    // then per cube a two-byte address, a four-byte big-endian item length (00 00 00 0E for the
    // 14-byte item) and the item. Addresses come out as 00 65 (101) before 00 66 (102), although
    // the list gives 102 first. The header's 00 00 75 30 and 00 02 BF 20 equal the waits 30000 and
    // 180000. "black" for code 1 is refused and leaves the buffer empty.
    const Row rows[] = {
        {0, "ON",
            "00 00 00 07 00 00 00 00 00 15 00 00 00 32 00 00 75 30 00 00 00 02 "
            "00 65 00 00 00 0E 14 60 08 00 00 00 00 00 00 00 00 00 00 00 "
            "00 66 00 00 00 0E 14 60 08 00 00 00 00 00 00 00 00 00 00 00",
            30000},
        {0, "OFF",
            "00 00 00 07 00 00 00 00 00 15 00 00 00 02 00 00 75 30 00 00 00 02 "
            "00 65 00 00 00 0E 14 60 08 00 00 00 01 00 00 00 00 00 00 00 "
            "00 66 00 00 00 0E 14 60 08 00 00 00 01 00 00 00 00 00 00 00",
            30000},
        {4, "LampWorkMode_B",
            "00 00 00 07 00 00 00 00 00 14 00 02 BF 20 00 00 00 02 "
            "00 65 00 00 00 07 32 66 01 00 00 00 02 "
            "00 66 00 00 00 07 32 66 01 00 00 00 02",
            180000},
        {1, "black", "", 30000},
    };
    for (const Row& row : rows) {
        const auto driver = QOV3Engine(1, 2);
        CubeBytes req;
        uint32_t wait = 0;
        // The status is not checked here; the refused row only checks that nothing was written.
        driver->RunOperation(row.code, {102, 101}, row.value, 1, req, wait);
        EXPECT_EQ(HexBytes(req), row.bytes) << row.code << " " << row.value;
        EXPECT_EQ(wait, row.wait) << row.code << " " << row.value;
    }
}

TEST(ProjectorQOV3Operations, QueriesAppendTheItemOfTheOperation)
{
    struct Row {
        uint32_t code;
        // Only the row for code 76 sets the flag, and its result is still a bare item appended
        // after EE, not a full request.
        uint8_t allCubes;
        const char* bytes;
        uint32_t status;
    };
    // Most query items have a zero payload length; some add fixed payload bytes. Codes 1 and 15,
    // 603 and 609, and 707 and 718 build identical items. Codes 11, 29, 409, 722 and 999 are
    // refused with 0x1026 and append nothing.
    const Row rows[] = {
        {0, 0, "84 66 00 00 00 00", 0},
        {1, 0, "64 66 00 00 00 00", 0},
        {15, 0, "64 66 00 00 00 00", 0},
        {3, 0, "38 66 03 00 00 00 08 01 02", 0},
        {4, 0, "34 66 00 00 00 00", 0},
        {10, 0, "9C 66 00 00 00 00", 0},
        {12, 0, "52 68 00 00 00 00", 0},
        {28, 0, "16 71 00 00 00 00", 0},
        {76, 1, "C8 66 01 00 00 00 02", 0},
        {102, 0, "02 60 04 00 00 00 03 00 00 00", 0},
        {203, 0, "04 60 04 00 00 00 02 00 00 00", 0},
        {304, 0, "68 66 04 00 00 00 03 00 00 00", 0},
        {404, 0, "08 60 03 00 00 00 02 03 01", 0},
        {457, 0, "08 60 03 00 00 00 02 06 02", 0},
        {502, 0, "50 69 01 00 00 00 01", 0},
        {602, 0, "52 69 01 00 00 00 01", 0},
        {603, 0, "54 69 01 00 00 00 00", 0},
        {609, 0, "54 69 01 00 00 00 00", 0},
        {610, 0, "54 69 01 00 00 00 01", 0},
        {707, 0, "0A 60 03 00 00 00 01 09 01", 0},
        {718, 0, "0A 60 03 00 00 00 01 09 01", 0},
        {750, 0, "0A 60 03 00 00 00 01 0E 00", 0},
        {802, 0, "30 60 03 00 00 00 08 01 02", 0},
        {803, 0, "32 60 00 00 00 00", 0},
        {901, 0, "3A 66 03 00 00 00 08 01 01", 0},
        {11, 0, "", 0x1026},
        {29, 0, "", 0x1026},
        {409, 0, "", 0x1026},
        {722, 0, "", 0x1026},
        {999, 0, "", 0x1026},
    };
    for (const Row& row : rows) {
        const auto driver = QOV3Engine(1, 2);
        CubeBytes req{0xEE};
        EXPECT_EQ(driver->BuildOperationQuery(row.code, {102}, row.allCubes, req), RESULT_STATUS(0x30001, row.status))
            << row.code;
        EXPECT_EQ(HexBytes(req), AfterCallerBytes(row.bytes)) << row.code;
    }
}

TEST(ProjectorQOV3Operations, AQueryForAllCubesWritesOneRequestWaiting30000)
{
    const auto driver = QOV3Engine(1, 2);
    CubeBytes req;
    EXPECT_EQ(driver->BuildOperationQuery(0, {203, 101}, 1, req), RESULT_STATUS(0x30001, 0));
    // The header carries 00 00 75 30 (30000) as the wait and a count of 2, and the entries come
    // out as 00 65 (101) then 00 CB (203), ascending whatever order was passed.
    EXPECT_EQ(HexBytes(req), "00 00 00 07 00 00 00 00 00 14 00 00 75 30 00 00 00 02 "
                             "00 65 00 00 00 06 84 66 00 00 00 00 "
                             "00 CB 00 00 00 06 84 66 00 00 00 00");
    // The builder appends to req, so it must be emptied first or the second request would follow
    // the first.
    req.clear();
    // With one cube the count is 1 and the entry length is 9 for the nine-byte item.
    driver->BuildOperationQuery(802, {101}, 1, req);
    EXPECT_EQ(HexBytes(req), "00 00 00 07 00 00 00 00 00 14 00 00 75 30 00 00 00 01 "
                             "00 65 00 00 00 09 30 60 03 00 00 00 08 01 02");
}

TEST(ProjectorQOV3Operations, GroupBuildersRefuseAnIndexOutsideTheirGroup)
{
    const auto driver = QOV3Engine(1, 2);
    CubeBytes req;
    // Each group builder takes an index that must lie in its group's range; a refusal returns
    // false.
    EXPECT_FALSE(driver->BuildQuery27({}, 0, 3, req));
    EXPECT_FALSE(driver->BuildSet28({}, "1", 0, 0, req));
    EXPECT_FALSE(driver->BuildQuery33({}, 0, 0, req));
    EXPECT_FALSE(driver->BuildQuery33({}, 0, 4, req));
    EXPECT_FALSE(driver->BuildQuery35({}, 0, 101, req));
    EXPECT_FALSE(driver->BuildQuery37({}, 0, 4, req));
    // None of the six refused calls wrote anything into req.
    EXPECT_TRUE(req.empty());
    EXPECT_TRUE(driver->BuildQuery35({}, 0, 4, req));
    // Index 4 of group 35 builds the same item as query code 304, so the group index and the
    // operation code reach the same bytes.
    EXPECT_EQ(HexBytes(req), "68 66 04 00 00 00 03 00 00 00");
}

} // namespace
