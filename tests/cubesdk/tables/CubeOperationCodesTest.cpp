/*
 * Checks the fixed lookups keyed by operation number. It covers the reply code and the Marrow item
 * code of each operation, where 0 means the operation has none. It also covers how many reply
 * frames a model sends for an operation, and the operation names listed in table order. The
 * ReplyCounts fixture registers an extra X55 LCD row for as long as each of its tests runs.
 */
#include "cubesdk/walls/CubeWallTest.h"

#include "cubesdk/tables/CubeOperationCodes.h"
#include "cubesdk/tables/CubeOperationTable.h"

namespace {

TEST(CubeOperationCodes, ReplyCodesOfTheOperationsThatHaveOne)
{
    // Operations 10, 13 and 1036 have no reply code, so the lookup gives 0 for them. Operations 1
    // and 15 share 0x601A.
    const std::vector<std::pair<uint32_t, uint16_t>> rows{
        {0, 0x6014}, {1, 0x601A}, {15, 0x601A}, {3, 0x6636}, {29, 0x7126}, {10, 0}, {13, 0}, {1036, 0}};
    for (const auto& [operation, reply] : rows)
        EXPECT_EQ(OperationReplyCode(operation), reply) << operation;
}

TEST(CubeOperationCodes, MarrowItemCodesOfSingleCodesAndRanges)
{
    // 74 and 84 both give 0x66C8, as the two ends of one range. 85, 449, 605 and 11 match no entry
    // and give 0, while their neighbours 457, 604 and 10 do have codes.
    const std::vector<std::pair<uint32_t, uint16_t>> rows{{0, 0x6684}, {10, 0x669C}, {74, 0x66C8}, {84, 0x66C8},
        {85, 0}, {457, 0x6008}, {449, 0}, {604, 0x6954}, {605, 0}, {753, 0x600A}, {802, 0x6030}, {803, 0x6032},
        {901, 0x663A}, {11, 0}};
    for (const auto& [operation, item] : rows)
        EXPECT_EQ(MarrowItemCode(operation), item) << operation;
}

class ReplyCounts : public CubeWallTest {
protected:
    CScopedCubeModels rows_{{RegistryRow("X55", "LCD")}};
};

TEST_F(ReplyCounts, QyrPanelsAnswerTheirIdentityQueriesInThreeFramesAnd08LcdPanelsNotAtAll)
{
    // The X55 row exists only through rows_. Operations 302, 909, 915 and 105 expect three frames
    // from it, and 100 and 916 expect one. QK7140 and L-764 expect none, and QOV-X expects one.
    const std::vector<std::tuple<std::string, uint32_t, uint8_t>> rows{{"X55", 302, 3}, {"X55", 909, 3},
        {"X55", 915, 3}, {"X55", 105, 3}, {"X55", 100, 1}, {"X55", 916, 1}, {"QK7140", 302, 0}, {"L-764", 0, 0},
        {"QOV-X", 302, 1}};
    for (const auto& [model, operation, count] : rows)
        EXPECT_EQ(ReplyCountForOperation(model, operation), count) << model << " " << operation;
}

class CubeOperationNames : public CubeWallTest {};

TEST_F(CubeOperationNames, AreListedInTableOrder)
{
    // The vector starts with "kept" to show that the listing appends after what the caller already
    // holds and leaves that entry in place.
    std::vector<std::string> names{"kept"};
    EXPECT_EQ(ListCubeOperationNames(names), RESULT_STATUS(MODULE_CUBESDK, 0));
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "AddressCode", "BacklightSetting", "ColorreviseRGBTemp",
                         "CubePower", "FrameAdjust", "LoadMode", "OSDMENU", "SaveMode", "SignalOrigin"}));
}

} // namespace
