/*
 * Checks the QOV2 projector driver from outside: the frames its operations, switches and queries
 * build, how it reads replies, and how it maps an engine code to a model name. Each test makes a
 * fresh driver through Engine, so no driver state carries from one test to the next. The host and
 * clock fakes only take effect while they are in scope. Frames are compared as hex text: requests
 * start AA 88 08 and replies 55 88 08, with the cube address in byte 3 and the command of a
 * request or the result of a reply in byte 4. EngineCodeQOV2 replaces the engine-code parser so
 * the model-name table can be tested alone.
 */
#include "cubedrv/CubeBytesText.h"
#include "cubedrv/FakeCubeDriverHost.h"
#include "cubedrv/OperationRows.h"
#include "cubedrv/drivers/ProjectorQOV2.h"
#include "cubedrv/frames/CubeNameTables.h"
#include "cubedrv/frames/EngineModelName.h"
#include "support/FakeClock.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;

// Name "02-05" agrees with row 2 and column 5. The address is set after construction, since the
// constructor leaves it 0, as the base-class test shows.
std::unique_ptr<CProjectorQOV2> Engine(uint16_t address)
{
    auto driver = std::make_unique<CProjectorQOV2>("02-05", 2, 5, "QOV-T7", CUBE_HARDWARE_TEXTS{});
    driver->address = address;
    return driver;
}

// Byte 5 and bytes 8 to 15 stay zero, so only the header, address, result and two data bytes vary
// between answers.
CubeBytes AddressedAnswer(uint8_t address, uint8_t result, uint8_t firstData = 0, uint8_t secondData = 0)
{
    CubeBytes reply(16, 0);
    reply[0] = 0x55;
    reply[1] = 0x88;
    reply[2] = 0x08;
    reply[3] = address;
    reply[4] = result;
    reply[6] = firstData;
    reply[7] = secondData;
    return reply;
}

TEST(ProjectorQOV2, RunOperationBuildsPowerAndInputSourceFrames)
{
    // The last byte is the sum of the first fifteen modulo 256: AA+88+08+45+03 is 386, and 386-256
    // = 130 = 0x82. "259x" builds the same frame as "3", because the number is read up to the x
    // and only its low byte, 259-256 = 3, is kept. Lower-case "on" is refused, so power values
    // match by case.
    const OPERATION_ROW rows[] = {
        {0, "ON", 0, "AA 88 08 45 03 00 00 00 00 00 00 00 00 00 00 82", 0},
        {0, "OFF", 1, "AA 88 08 45 83 00 01 00 00 00 00 00 00 00 00 03", 0},
        {0, "on", 0, "", 0x1013},
        {12, "3", 0, "AA 88 08 45 16 00 01 03 00 00 00 00 00 00 00 99", 0},
        {12, "259x", 0, "AA 88 08 45 16 00 01 03 00 00 00 00 00 00 00 99", 0},
        {1, "ON", 0, "", 0x1025},
        {17, "VIRTUALKEY_MENU", 0, "", 0x1034},
    };
    ExpectOperationRows(*Engine(0x45), rows);
}

TEST(ProjectorQOV2, SwitchInnerRecordsTheInputAndBuildsTheSwitchFrame)
{
    const auto engine = Engine(0x21);
    CProjectorQOV2& driver = *engine;
    CubeBytes req;
    uint8_t sent = 0;
    // The encoded values fill bytes 8 to 11. The call also stores channel 1 for slot 2, which
    // GetInputChannel reads back below.
    EXPECT_TRUE(driver.SwitchInner(0x21, 0x123, 2, 1, 0, sent, req));
    EXPECT_EQ(HexBytes(req), "AA 88 08 21 09 00 00 00 82 81 23 C1 00 00 00 4B");
    EXPECT_EQ(sent, 1);
    uint32_t channel = 0;
    EXPECT_TRUE(driver.GetInputChannel(2, channel));
    EXPECT_EQ(channel, 1u);

    req.clear();
    // Different values change bytes 8 to 11 and, with them, the checksum.
    EXPECT_TRUE(driver.SwitchInner(0x21, 0xF05, 0x13, 6, 1, sent, req));
    EXPECT_EQ(HexBytes(req), "AA 88 08 21 09 00 00 00 83 8F 05 82 00 00 00 FD");
}

TEST(ProjectorQOV2, SwitchLoopWritesTheValueIntoTheSlotOfItsIndexAndRefusesIndexesBeyondTheFrame)
{
    const auto engine = Engine(0x21);
    CProjectorQOV2& driver = *engine;
    CubeBytes req;
    uint8_t sent = 0;
    uint32_t extra = 0;
    // Index 0 puts 0x80 in byte 6 and the value in byte 7. Index 7 below puts 0x01 in byte 6 and
    // the value in byte 14. So the mask is 0x80 shifted right by the index, and the slot is byte 7
    // plus the index.
    EXPECT_TRUE(driver.SwitchLoop(0x21, 0, 5, sent, req, extra));
    EXPECT_EQ(HexBytes(req), "AA 88 08 21 0C 00 80 05 00 00 00 00 00 00 00 EC");
    EXPECT_EQ(sent, 1);

    req.clear();
    EXPECT_TRUE(driver.SwitchLoop(0x21, 7, 9, sent, req, extra));
    EXPECT_EQ(HexBytes(req), "AA 88 08 21 0C 00 01 00 00 00 00 00 00 00 09 71");

    sent = 0;
    req = {0xAB};
    // Index 8 would land on byte 15, the checksum, so the call fails and leaves both req and sent
    // as they were.
    EXPECT_FALSE(driver.SwitchLoop(0x21, 8, 9, sent, req, extra));
    EXPECT_EQ(HexBytes(req), "AB");
    EXPECT_EQ(sent, 0);
}

TEST(ProjectorQOV2, QueriesWaitTheConfiguredDelayThroughTheClock)
{
    FakeCubeDriverHost host;
    // A delay of 5 becomes one 500 ms sleep per query built, so the setting counts in units of 100
    // ms.
    host.config["SendCmdDelay"] = "5";
    FakeClock clock;
    const auto engine = Engine(0x45);
    CProjectorQOV2& driver = *engine;
    CubeBytes req;
    EXPECT_EQ(driver.BuildOperationQuery(0, {0x45}, 0, req), RESULT_STATUS(0x30001, 0));
    EXPECT_EQ(HexBytes(req), "AA 88 08 45 04 00 00 00 00 00 00 00 00 00 00 83");
    EXPECT_EQ(clock.Sleeps(), std::vector{milliseconds(500)});

    req.clear();
    EXPECT_EQ(driver.BuildOperationQuery(12, {0x45}, 0, req), RESULT_STATUS(0x30001, 0));
    EXPECT_EQ(HexBytes(req), "AA 88 08 45 16 00 00 00 00 00 00 00 00 00 00 95");

    req.clear();
    // Unsupported query codes fail before sleeping: after four calls only the two successful ones
    // have slept, and req stays empty.
    EXPECT_EQ(driver.BuildOperationQuery(1, {0x45}, 0, req), RESULT_STATUS(0x30001, 0x1024));
    EXPECT_EQ(driver.BuildOperationQuery(13, {0x45}, 0, req), RESULT_STATUS(0x30001, 1));
    EXPECT_TRUE(req.empty());
    EXPECT_EQ(clock.Sleeps().size(), 2u);
}

TEST(ProjectorQOV2, ADelayThatIsNotAPositiveNumberWaitsNothing)
{
    FakeCubeDriverHost host;
    const auto engine = Engine(0x45);
    CProjectorQOV2& driver = *engine;
    // The host outlives each per-delay clock, so every pass reads the new setting. A negative,
    // non-numeric or zero delay still sleeps, for 0 ms. An empty address list is accepted here.
    for (const char* delay : {"-3", "x", "0"}) {
        host.config["SendCmdDelay"] = delay;
        FakeClock clock;
        CubeBytes req;
        EXPECT_EQ(driver.BuildOperationQuery(0, {}, 0, req), RESULT_STATUS(0x30001, 0));
        EXPECT_EQ(clock.Sleeps(), std::vector{milliseconds(0)}) << delay;
    }
}

TEST(ProjectorQOV2, RepliesGiveThePowerStateAndTheInputSource)
{
    const auto engine = Engine(0x45);
    CProjectorQOV2& driver = *engine;
    RESULT_STATUS status;
    std::string value;
    CHANNEL_PARAM_LIST values;
    // Result byte 0 reads as ON and result 2 as OFF. The result byte goes into the status, and the
    // call succeeds only for 0.
    EXPECT_TRUE(driver.ParseOperationReply(0, AddressedAnswer(0x45, 0), 0, status, value, values));
    EXPECT_EQ(value, "ON");
    EXPECT_EQ(status, RESULT_STATUS(0x30007, 0));

    EXPECT_FALSE(driver.ParseOperationReply(0, AddressedAnswer(0x45, 2), 0, status, value, values));
    EXPECT_EQ(value, "OFF");
    EXPECT_EQ(status, RESULT_STATUS(0x30007, 2));

    // For the input-source code the value is the second data byte, 200 here.
    EXPECT_TRUE(driver.ParseOperationReply(0, AddressedAnswer(0x45, 0, 1, 200), 12, status, value, values));
    EXPECT_EQ(value, "200");

    // An empty reply fails with 0x1011 whatever the code, including codes no reader serves.
    for (const uint32_t code : {0u, 12u, 305u, 999u}) {
        status = {};
        EXPECT_FALSE(driver.ParseOperationReply(0, {}, code, status, value, values)) << code;
        EXPECT_EQ(status, RESULT_STATUS(0x30001, 0x1011)) << code;
    }
    // Code 305 goes through the engine-code parser. With this plain answer it fails and adds
    // nothing to values.
    EXPECT_FALSE(driver.ParseOperationReply(0, AddressedAnswer(0x45, 0), 305, status, value, values));
    EXPECT_TRUE(values.empty());
}

TEST(ProjectorQOV2, CheckReplyTakesTheResultByteOfAMatchingAnswer)
{
    const auto engine = Engine(0x45);
    CProjectorQOV2& driver = *engine;
    RESULT_STATUS status;
    // A matching header decides the outcome: its result byte becomes the status detail, and only 0
    // returns true. A changed class byte fails with 0x2004 instead.
    EXPECT_TRUE(driver.CheckReply(0xFFFF, AddressedAnswer(0x45, 0), status));
    EXPECT_EQ(status, RESULT_STATUS(0x30007, 0));
    EXPECT_FALSE(driver.CheckReply(0xFFFF, AddressedAnswer(0x45, 4), status));
    EXPECT_EQ(status, RESULT_STATUS(0x30007, 4));
    CubeBytes wrongClass = AddressedAnswer(0x45, 0);
    wrongClass[2] = 0x00;
    EXPECT_FALSE(driver.CheckReply(0xFFFF, wrongClass, status));
    EXPECT_EQ(status, RESULT_STATUS(0x30001, 0x2004));
}

// An engine whose code answer is the value handed in, so the model-name table can be read through.
class EngineCodeQOV2 final : public CProjectorQOV2 {
public:
    EngineCodeQOV2() : CProjectorQOV2("01-01", 0, 0, "QOV-T7", {}) {}
    std::string engineCode;
    bool ParseEngineCode(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string& value,
        CHANNEL_PARAM_LIST&) override
    {
        value = engineCode;
        return true;
    }
};

TEST(ProjectorQOV2, ModelNameFollowsTheEngineCodeExactly)
{
    // Matching is exact: lower case or a shortened code gives an empty name, and two codes can
    // share one name.
    const std::pair<const char*, const char*> rows[] = {
        {"M305DGG", "QOV-T7+"},
        {"M305DGGWK", "QOV-T7\xEF\xBC\x8B(4100K61)"},
        {"HN4763SA", "QOV_T7DL+II"},
        {"HN4729JR14", "L-PZ7303(QOV2)"},
        {"HN4729JR44", "L-PZ7303(QOV2)"},
        {"HN4758SA", "QOV-T7\xEF\xBC\x8B(K60)"},
        {"HN4739SA", "QOV_T7DL+II(K60)"},
        {"hn4739sa", ""},
        {"HN4739", ""},
        {"", ""},
    };
    // A fresh driver per row keeps one row's engine code from reaching the next.
    for (const auto& [code, model] : rows) {
        EngineCodeQOV2 driver;
        driver.engineCode = code;
        RESULT_STATUS status;
        std::string value = "before";
        CHANNEL_PARAM_LIST values;
        // Parsing succeeds even when no name matches, and value is overwritten with empty text
        // rather than keeping "before".
        EXPECT_TRUE(driver.ParseOperationReply(0, {0x55}, 305, status, value, values)) << code;
        EXPECT_EQ(value, model) << code;
        // Each name produced must also appear in CUBE_MODEL_NAMES, which keeps the two tables in
        // step.
        if (*model != '\0') {
            EXPECT_NE(std::ranges::find(CUBE_MODEL_NAMES, std::string_view(model)), CUBE_MODEL_NAMES.end())
                << model;
        }
    }
}

} // namespace
