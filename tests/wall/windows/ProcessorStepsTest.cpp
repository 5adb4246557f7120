/*
 * Tests the processor channel steps against fake processors that write each call to a journal and
 * answer from scriptedStatuses. Switching and releasing give one result per processor channel, and
 * a part switch maps its sources onto channels by signal type.
 */
#include "wall/windows/ProcessorSteps.h"

#include "wall/support/OfflineDebugScope.h"
#include "wall/support/WallTestBed.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

class ProcessorStepsTest : public ::testing::Test {
protected:
    CWallTestBed bed_;
    CMultiWall& multiWall_ = bed_.multiWall;
    CALL_JOURNAL& journal_ = bed_.fakes.journal;
    std::list<DEVICE_CMD_RESULT> results_;
};

TEST_F(ProcessorStepsTest, EachProcessorChannelGetsItsOwnResult)
{
    bed_.fakes.processors->scriptedStatuses = {RESULT_STATUS(MODULE_SERVER, 0)};
    // Calls run in ascending processor id, then channel, not in the order the maps are written,
    // and the release comes after every switch.
    SwitchProcessorChannels(multiWall_, {{"P2", {{1, {4}}}}, {"P1", {{3, {1, 2}}, {0, {5}}}}}, results_);
    ReleaseProcessorChannels(multiWall_, {{"P1", {{3, {1}}}}}, results_);
    EXPECT_THAT(journal_, ElementsAre("SwitchChannel P1 0 5", "SwitchChannel P1 3 1,2", "SwitchChannel P2 1 4",
                                      "ReleaseChannel P1 3 1"));
    ASSERT_EQ(results_.size(), 4u);
    std::vector<RESULT_STATUS> statuses;
    for (const DEVICE_CMD_RESULT& result : results_) {
        EXPECT_EQ(result.type, 0x1001);
        statuses.push_back(result.status);
    }
    // The first call answers as scripted, the others as processors without a driver.
    EXPECT_THAT(statuses, ElementsAre(RESULT_STATUS(MODULE_SERVER, 0), RESULT_STATUS(MODULE_SERVER, 0x1001),
                                      RESULT_STATUS(MODULE_SERVER, 0x1001), RESULT_STATUS(MODULE_SERVER, 0x1001)));
}

TEST_F(ProcessorStepsTest, OfflineDebugProcessorsReportSuccess)
{
    // While the scope lives, a processor answers success with no scripted status.
    const OfflineDebugScope offline;
    SwitchProcessorChannels(multiWall_, {{"P1", {{3, {1}}}}}, results_);
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_EQ(results_.front().status, RESULT_STATUS(MODULE_SERVER, 0));
}

TEST_F(ProcessorStepsTest, DpAndDualLinkSourcesTakeAChannelEach)
{
    const struct {
        int signalType;
        int channel;
        std::set<int> sources;
        std::vector<std::string> calls;
    } cases[] = {
        {9, 0x0102, {7, 8}, {"SwitchChannel P 259 7", "SwitchChannel P 260 8"}},
        {8, 0x0301, {7}, {"SwitchChannel P 768 7"}},
        {3, 0x0102, {7, 8}, {"SwitchChannel P 258 7,8"}},
        {9, -1, {7, 8}, {}},
        {9, 0x0102, {}, {}},
    };
    // Under type 9 the channel's low byte n becomes 2n - 1 for the first source and 2n for the
    // second, so 0x0102 gives 259 and 260; under type 8 it becomes n - 1, so 0x0301 gives 768; the
    // high byte stays. Type 3 keeps 0x0102, 258, and sends both sources in one call. Channel -1 or
    // no sources make no call.
    for (const auto& partCase : cases) {
        journal_.clear();
        DEVICE_CMD_RESULT result;
        SwitchProcessorPartChannel(multiWall_, "P", partCase.channel, partCase.sources, result, partCase.signalType);
        EXPECT_EQ(journal_, partCase.calls) << partCase.signalType << " " << partCase.channel;
    }
}

TEST_F(ProcessorStepsTest, ASourceWhoseChannelLeavesTheLowByteIsNotSwitched)
{
    // n = 0: the first source would go to -1. n = 0x80 with two sources: the second would go to 0x100.
    DEVICE_CMD_RESULT below;
    // Type 8 at n = 0: source 7 is skipped and only 8 is switched, at 0x0100, yet the result
    // carries status 0x3007.
    SwitchProcessorPartChannel(multiWall_, "P", 0x0100, {7, 8}, below, 8);
    EXPECT_THAT(journal_, ElementsAre("SwitchChannel P 256 8"));
    EXPECT_EQ(below.status, RESULT_STATUS(MODULE_SERVER, 0x3007));

    journal_.clear();
    bed_.fakes.processors->scriptedStatuses = {RESULT_STATUS(MODULE_SERVER, 0)};
    DEVICE_CMD_RESULT above;
    // Type 9 at n = 0x80: source 7 goes to 0x02FF, 767, and source 8 is skipped, so the result
    // shows 0x3007 although the one call was scripted to answer 0.
    SwitchProcessorPartChannel(multiWall_, "P", 0x0280, {7, 8}, above, 9);
    EXPECT_THAT(journal_, ElementsAre("SwitchChannel P 767 7"));
    EXPECT_EQ(above.status, RESULT_STATUS(MODULE_SERVER, 0x3007));
}

} // namespace
