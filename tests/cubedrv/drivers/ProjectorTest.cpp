/*
 * Checks the CProjector base class: which hardware texts construction keeps, and the default
 * behaviour of the switches, operations and queries that derived drivers override.
 */
#include "cubedrv/drivers/Projector.h"

#include <gtest/gtest.h>

namespace {

TEST(Projector, ConstructionKeepsTheHardwareTextsThatAreGivenAndParse)
{
    // The third text "3.14" has only two parts, so it gets no entry in hardwareInfo and
    // procVersion stays zero. The other three texts are kept under their keys.
    const CProjector driver("01-02", 1, 2, "QOV-T7", {"B1", "3.14.7", "3.14", "P9"});
    EXPECT_EQ(driver.name, "01-02");
    EXPECT_EQ(driver.row, 1);
    EXPECT_EQ(driver.column, 2);
    EXPECT_EQ(driver.model, "QOV-T7");
    EXPECT_EQ(driver.address, 0);
    EXPECT_EQ(driver.extra, 0);

    const std::map<std::string, std::string> expected{{"BoardType_Main", "B1"},
        {"softwareVersion_MainMCU", "3.14.7"}, {"BoardType_Proc", "P9"}};
    EXPECT_EQ(driver.hardwareInfo, expected);
    // Versions are stored as first, third, then second part, so 3.14.7 becomes {3, 7, 14}.
    EXPECT_EQ(driver.mainVersion, (std::array<uint8_t, 3>{3, 7, 14}));
    EXPECT_EQ(driver.procVersion, (std::array<uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(driver.procBoardType, "P9");

    const CProjector bare("01-02", 1, 2, "QOV-T7", {});
    EXPECT_TRUE(bare.hardwareInfo.empty());
}

TEST(Projector, HardwareInfoAnswersOnlyForATextThatIsNotEmpty)
{
    CProjector driver("01-01", 0, 0, "QOV-T7", {"B1", "", "", ""});
    // An entry that is present but has empty text still answers false, just as a key never added
    // does.
    driver.hardwareInfo["BoardType_Engine"] = "";
    std::string text = "before";
    EXPECT_TRUE(driver.GetHardwareInfo("BoardType_Main", text));
    EXPECT_EQ(text, "B1");
    EXPECT_FALSE(driver.GetHardwareInfo("BoardType_Engine", text));
    EXPECT_FALSE(driver.GetHardwareInfo("BoardType_Proc", text));
}

TEST(Projector, BaseSwitchInnerRecordsTheInputAndLeavesNoRequest)
{
    CProjector driver("01-01", 0, 0, "QOV-T7", {});
    CubeBytes req{1, 2, 3};
    uint8_t sent = 0;
    // The base class records channel 5 for slot 2 but builds no frame: req is cleared and sent is
    // left alone. A slot never recorded reads back false.
    EXPECT_TRUE(driver.SwitchInner(0x21, 0x123, 2, 5, 0, sent, req));
    EXPECT_TRUE(req.empty());
    EXPECT_EQ(sent, 0);
    uint32_t channel = 0;
    EXPECT_TRUE(driver.GetInputChannel(2, channel));
    EXPECT_EQ(channel, 5u);
    EXPECT_FALSE(driver.GetInputChannel(0, channel));
}

TEST(Projector, BaseOperationsBuildNothingAndSucceed)
{
    CProjector driver("01-01", 0, 0, "QOV-T7", {});
    CubeBytes req;
    uint32_t timeout = 0;
    // RunOperation succeeds without building a frame and sets a 30000 timeout.
    EXPECT_EQ(driver.RunOperation(0, {}, "ON", 0, req, timeout), RESULT_STATUS(0x30001, 0));
    EXPECT_EQ(timeout, 30000u);
    EXPECT_EQ(driver.BuildOperationQuery(0, {}, 0, req), RESULT_STATUS(0x30001, 0));
    uint8_t sent = 0;
    // The channel-parameter query is refused and leaves req empty.
    EXPECT_FALSE(driver.BuildChannelParamListQuery("ImageEnhance", 0, 0, 0, sent, req));
    EXPECT_TRUE(req.empty());
    EXPECT_TRUE(driver.SetWallSize(2, 3));
    EXPECT_EQ(driver.wallRows, 2);
    EXPECT_EQ(driver.wallColumns, 3);
}

} // namespace
