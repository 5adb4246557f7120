/*
 * Tests the manager's messaging calls as they reach the test driver. These are user-defined
 * messages and WinImageSetTop through slot 20, WinImageStop after its command-list query through
 * slot 9, channel counts through slot 24, and ShowAllWin. Each test binds "P1", sets the host's
 * answers, and then reads back the recorded calls and their text arguments.
 */
#include "devices/processors/ProcessorDriverFixture.h"
#include "devices/processors/ProcessorOperations.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using ::testing::ElementsAre;

} // namespace

TEST_F(ProcessorDriverTest, TheCallersMessageListKeepsTheClosingPairOfEverySend)
{
    CProcessorMgr& processors = BindTestDriver();
    uint32_t style = 0x01;
    PROCESSOR_ITEM_LIST items{{"key", "value"}};
    DEVICE_CMD_RESULT record;
    // The item list is passed by reference and each send appends the pair ("SVR.NoUserDefinedMsg",
    // ""). The second send therefore carries two closing pairs, and the caller's list ends with
    // three entries.
    processors.SendUserDefinedMsg("P1", 10001, style, 2, {}, items, record);
    processors.SendUserDefinedMsg("P1", 10001, style, 2, {}, items, record);

    const std::vector<DRIVER_CALL> calls = Host().CallsOf(20);
    ASSERT_EQ(calls.size(), 2u);
    // args[5] is the item list written as text.
    EXPECT_EQ(calls[1].args[5], "[(key,value),(SVR.NoUserDefinedMsg,),(SVR.NoUserDefinedMsg,)]");
    EXPECT_EQ(items.size(), 3u);
}

TEST_F(ProcessorDriverTest, WinImageSetTopNamesTheSignalTypeAndSucceedsWhateverTheDriverAnswers)
{
    CProcessorMgr& processors = BindTestDriver();
    // The driver's status is set here, yet the call still returns kDone.
    Host().answers.status = kDriverStatus;
    uint32_t style = 0x21;
    DEVICE_CMD_RESULT record;

    // Style 0x21 is written in decimal as "33", and signal type 12345 matches no known type, so it
    // goes out as UNKNOWN.
    EXPECT_EQ(processors.WinImageSetTop("P1", 10001, style, 2, 12345, record), kDone);

    EXPECT_THAT(ArgumentsOf(Host().CallsOf(20)),
        ElementsAre(ElementsAre("P1", "10001", "33", "2", "{}",
            "[(WinImageSetTop,),(type,UNKNOWN),(SVR.NoUserDefinedMsg,)]")));
}

namespace {

struct IMAGE_STOP_CASE {
    const char* name;
    bool listed; // the driver lists "WinImageStop" among its window commands
    bool setActive;
    bool sendAnyway;
    uint32_t style;
    // The style sent and the caller's style afterwards; nothing sent when empty.
    std::optional<uint32_t> sent;
};

void PrintTo(const IMAGE_STOP_CASE& c, std::ostream* out)
{
    *out << c.name;
}

class WinImageStopTest : public ProcessorDriverTest, public testing::WithParamInterface<IMAGE_STOP_CASE> {};

} // namespace

TEST_P(WinImageStopTest, ALeadingDriverGetsTheActiveBitOthersTheListAsItIsOrNothing)
{
    const IMAGE_STOP_CASE& c = GetParam();
    CProcessorMgr& processors = BindTestDriver();
    // The listed name is in lower case, so the match ignores case.
    Host().answers.commands = {"Other", c.listed ? "winimagestop" : "WinImageStart"};
    Host().answers.status = kDriverStatus;
    uint32_t style = c.style;
    DEVICE_CMD_RESULT record = CallerRecord();

    EXPECT_EQ(processors.WinImageStop("P1", 10001, 2, 5, c.setActive, 7, style, c.sendAnyway, record), kDone);

    // Every case first asks slot 9 for the window command list, with the arguments "Window" and
    // "0".
    EXPECT_THAT(ArgumentsOf(Host().CallsOf(9)), ElementsAre(ElementsAre("P1", "Window", "0")));
    const std::vector<DRIVER_CALL> sends = Host().CallsOf(20);
    // Listed cases set or clear the 0x20 bit according to setActive: 0x01 becomes 0x21, and 0x21
    // becomes 0x01. An unlisted case with sendAnyway sends the style unchanged. Otherwise nothing
    // is sent, the caller's style stays as it was, and the record's status is set to kDone.
    if (c.sent) {
        ASSERT_EQ(sends.size(), 1u);
        // Collect channel 5 and signal type 7 show up as "(CollectChannel,5)" and "(type,HDMI)".
        EXPECT_EQ(sends[0].args, std::vector<std::string>({"P1", "10001", std::to_string(*c.sent), "2", "{}",
                                     "[(CollectChannel,5),(type,HDMI),(SVR.NoUserDefinedMsg,)]"}));
        EXPECT_EQ(style, *c.sent);
    } else {
        EXPECT_TRUE(sends.empty());
        EXPECT_EQ(record.status, kDone);
        EXPECT_EQ(style, c.style);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WinImageStopTest,
    testing::Values(IMAGE_STOP_CASE{"ListedActivates", true, true, false, 0x01, 0x21},
        IMAGE_STOP_CASE{"ListedDeactivates", true, false, false, 0x21, 0x01},
        IMAGE_STOP_CASE{"UnlistedSentAnyway", false, false, true, 0x21, 0x21},
        IMAGE_STOP_CASE{"UnlistedNotSent", false, true, false, 0x01, std::nullopt}),
    [](const testing::TestParamInfo<IMAGE_STOP_CASE>& info) { return std::string(info.param.name); });

TEST_F(ProcessorDriverTest, TheChannelCountIsTheNumberTheDriverWritesForTheCollectChannel)
{
    CProcessorMgr& processors = BindTestDriver();
    for (const auto& [written, count] : {std::pair{"4", 4}, {"", 0}, {" 12x", 12}}) {
        // Resetting between iterations leaves CallsOf(24) holding only this iteration's call.
        Host().Reset();
        Host().answers.channelCounts = written;
        // The count is read like a leading number: "4" gives 4, "" gives 0, and " 12x" gives 12
        // because the leading space is skipped and the trailing text ignored.
        EXPECT_EQ(processors.GetChannelCounts("P1", 3), count) << written;
        EXPECT_THAT(ArgumentsOf(Host().CallsOf(24)),
            ElementsAre(ElementsAre("P1", "{CollectChannel=3}", "[(ChannelCounts,)]")));
    }
}

TEST_F(ProcessorDriverTest, ShowAllWinIsWhetherTheDriverListsItInAnyCase)
{
    CProcessorMgr& processors = BindTestDriver();
    Host().answers.commands = {"Other", "showallwin"};
    EXPECT_TRUE(processors.ShowAllWin("P1"));
    Host().answers.commands = {"Other"};
    EXPECT_FALSE(processors.ShowAllWin("P1"));
    EXPECT_THAT(ArgumentsOf(Host().CallsOf(9)),
        ElementsAre(ElementsAre("P1", "Window", "0"), ElementsAre("P1", "Window", "0")));
}
