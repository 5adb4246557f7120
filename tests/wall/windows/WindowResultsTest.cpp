/*
 * Tests how window operation results are judged and built. It covers when a result counts as ok,
 * which status a failing result is left with, how a move result picks its status, and how
 * TakeWindowsForMove takes windows out of a wall's list. When every requested id is found and none
 * is locked, the move writes no results. Otherwise it writes a result per window and puts the
 * taken windows back at the end of the list.
 */
#include "wall/windows/WindowResults.h"

#include "wall/support/CapturingBridgeHooks.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/Wall.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>

namespace {

DEVICE_CMD_RESULT ResultsDeviceResult(uint32_t code)
{
    DEVICE_CMD_RESULT result;
    result.status = RESULT_STATUS(MODULE_SERVER, code);
    return result;
}

// "handle:code" per result, the code in hex, with "+copy" for a result that carries a window copy.
std::string DescribeResults(const WND_STATUSTREE_LIST& results)
{
    std::ostringstream text;
    const char* separator = "";
    for (const auto& result : results)
        text << std::exchange(separator, " ") << result->handle << ":" << std::hex << result->status.code << std::dec
             << (result->window ? "+copy" : "");
    return text.str();
}

TEST(WindowResultsTest, AResultIsOkOnlyWithStatusZeroAndDeviceCodesZeroOrOne)
{
    const struct {
        uint32_t statusCode;
        std::vector<uint32_t> deviceCodes;
        bool ok;
        RESULT_STATUS after;
    } cases[] = {
        {0, {0, 1, 0x1001}, false, RESULT_STATUS(MODULE_SERVER, 0x1001)},
        {1, {}, false, RESULT_STATUS(MODULE_SERVER, 1)},
        {1, {0}, false, RESULT_STATUS(MODULE_SERVER, 1)},
        {0, {0, 1}, true, RESULT_STATUS(MODULE_SERVER, 0)},
        {0, {}, true, RESULT_STATUS(MODULE_SERVER, 0)},
    };
    for (const auto& resultCase : cases) {
        WND_OPRESULT_WINDOW_STATUSTREE result;
        result.status = RESULT_STATUS(MODULE_SERVER, resultCase.statusCode);
        for (uint32_t code : resultCase.deviceCodes)
            result.statustree.push_back(ResultsDeviceResult(code));
        EXPECT_EQ(IsWindowResultOk(result), resultCase.ok) << resultCase.statusCode;
        EXPECT_EQ(result.status, resultCase.after) << resultCase.statusCode;
    }
}

TEST(WindowResultsTest, TheFirstFailingDeviceResultGivesItsCodeAndClass)
{
    WND_OPRESULT_WINDOW_STATUSTREE result;
    result.status = RESULT_STATUS(MODULE_SERVER, 0);
    // Codes 1 and 0 pass, so 0x1012 is the first failure; 0x1001 after it is ignored.
    result.statustree = {ResultsDeviceResult(1), ResultsDeviceResult(0), ResultsDeviceResult(0x1012), ResultsDeviceResult(0x1001)};
    result.statustree.begin()->status.module = MODULE_CUBESDK;
    std::next(result.statustree.begin(), 2)->status.module = MODULE_CUBESDK;

    EXPECT_FALSE(IsWindowResultOk(result));
    // The status takes the module as well as the code of that failing device result.
    EXPECT_EQ(result.status, RESULT_STATUS(MODULE_CUBESDK, 0x1012));
}

TEST(WindowResultsTest, AMoveResultTakesTheLastFailedRouteSearchAndLeavesTheWorkingSet)
{
    WND_STATUSTREE_LIST results;
    for (const bool searchFailed : {true, false}) {
        MOVE_ZOLT_WINDOW_SCOPED move(std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>(), MakeWindow(7), nullptr);
        if (searchFailed)
            move.routeStatuses = {RESULT_STATUS(MODULE_SPATH, 0x1004), RESULT_STATUS(MODULE_SERVER, 0x3007)};
        AppendMoveResult(move, RESULT_STATUS(MODULE_SERVER, 0), results);
        // Either way the status tree has moved out of the working set.
        EXPECT_EQ(move.statusTree, nullptr);
    }
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results.front()->status, RESULT_STATUS(MODULE_SERVER, 0x3007));
    EXPECT_EQ(results.back()->status, RESULT_STATUS(MODULE_SERVER, 0));
}

class TakeWindowsForMoveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts with windows 1, 2 and 3 in the wall's list.
        for (int id : {1, 2, 3})
            wall_.Windows().AddWindow(MakeWindow(id));
    }

    CapturingBridgeHooks hooks_;
    CWallTestBed bed_;
    CWall wall_{bed_.multiWall};
    OWNED_WINDOW_LIST taken_;
    WND_STATUSTREE_LIST results_;
};

TEST_F(TakeWindowsForMoveTest, EveryIdFoundAndNoneLockedWritesNoResult)
{
    std::set<int> ids{1, 3};
    EXPECT_TRUE(TakeWindowsForMove(taken_, wall_, ids, results_));
    EXPECT_EQ(IdsOf(taken_), "1,3");
    EXPECT_EQ(IdsOf(wall_.Windows().Windows()), "2");
    EXPECT_TRUE(results_.empty());
    // The found ids are removed from the set passed in.
    EXPECT_TRUE(ids.empty());
}

TEST_F(TakeWindowsForMoveTest, AnUnknownIdSendsEveryTakenWindowBackToTheEnd)
{
    std::set<int> ids{1, 2, 9};
    const size_t pushesBefore = hooks_.SendCount();

    EXPECT_FALSE(TakeWindowsForMove(taken_, wall_, ids, results_));

    EXPECT_TRUE(taken_.empty());
    // Windows 1 and 2 were taken, then returned behind 3.
    EXPECT_EQ(IdsOf(wall_.Windows().Windows()), "3,1,2");
    // The unknown id 9 gets code 0x3001, and each returned window gets 0x3009.
    EXPECT_EQ(DescribeResults(results_), "9:3001 1:3009 2:3009");
    // Once when taken, once when put back.
    EXPECT_EQ(hooks_.SendCount() - pushesBefore, 2u);
}

TEST_F(TakeWindowsForMoveTest, ALockedWindowStaysWithACopyAndTheOthersGoBack)
{
    // Marks window 3, the last in the list, as locked and shown.
    wall_.Windows().Windows().back()->style = WINDOW_STYLE_LOCKED | WINDOW_STYLE_SHOWN;
    std::set<int> ids{2, 3};

    EXPECT_FALSE(TakeWindowsForMove(taken_, wall_, ids, results_));

    // The locked window never leaves its place; window 2 is taken and put back at the end.
    EXPECT_EQ(IdsOf(wall_.Windows().Windows()), "1,3,2");
    // The locked window's result carries a window copy and code 0x3000.
    EXPECT_EQ(DescribeResults(results_), "3:3000+copy 2:3009");
}

} // namespace
