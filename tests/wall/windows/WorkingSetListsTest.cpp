/*
 * Tests ordering and splitting of working-set lists. It covers a stable sort on the order key read
 * as unsigned, and splitting by success, where successes go into an ordered set or list and
 * failures to a list carrying their device status. It also covers closing on devices only for a
 * working set whose result holds no device results.
 */
#include "wall/windows/WorkingSetLists.h"

#include "wall/support/WindowBuilders.h"
#include "wall/windows/WindowResults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// A working set of window id with the order key; a failed one has a device result with code 0x1001.
std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED> OrderedWorkingSet(int id, int orderKey, bool ok = true)
{
    auto workingSet = MakeWindowWorkingSet(MakeWindow(id), false);
    workingSet->orderKey = orderKey;
    if (!ok)
        workingSet->statusTree->statustree.emplace_back().status = RESULT_STATUS(MODULE_SERVER, 0x1001);
    return workingSet;
}

std::vector<int> Ids(const WORKING_SET_LIST& workingSets)
{
    std::vector<int> ids;
    for (const auto& workingSet : workingSets)
        ids.push_back(workingSet->window->id);
    return ids;
}

TEST(WorkingSetListsTest, TheSortIsStableAndReadsTheOrderKeyUnsigned)
{
    WORKING_SET_LIST workingSets;
    for (const auto& [id, key] : std::vector<std::pair<int, int>>{{1, 3}, {2, -1}, {3, 1}, {4, 3}, {5, 0}})
        workingSets.push_back(OrderedWorkingSet(id, key));

    SortByOrderKey(workingSets);

    // Read as unsigned, -1 is the largest key, so id 2 sorts last; ids 1 and 4 share key 3 and
    // keep their list order.
    EXPECT_THAT(Ids(workingSets), ElementsAre(5, 3, 1, 4, 2));
}

TEST(WorkingSetListsTest, SuccessfulWorkingSetsJoinTheOrderedSetBehindTheirEquals)
{
    WORKING_SETS_BY_ORDER succeeded;
    succeeded.emplace(2, OrderedWorkingSet(10, 2));
    WORKING_SET_LIST workingSets;
    workingSets.push_back(OrderedWorkingSet(1, 2));
    workingSets.push_back(OrderedWorkingSet(2, 1, false));
    workingSets.push_back(OrderedWorkingSet(3, -1));
    workingSets.push_back(OrderedWorkingSet(4, 1));
    WORKING_SET_LIST failed;

    // Successes join the ordered set: key 1 (id 4), then key 2 behind the existing id 10 (id 1),
    // then -1 read unsigned (id 3); the input list is drained.
    SplitBySuccess(workingSets, succeeded, failed);

    std::vector<int> order;
    for (const auto& [key, workingSet] : succeeded)
        order.push_back(workingSet->window->id);
    EXPECT_THAT(order, ElementsAre(4, 10, 1, 3));
    EXPECT_THAT(Ids(failed), ElementsAre(2));
    EXPECT_TRUE(workingSets.empty());
    // The failed one carries its device result's status.
    EXPECT_EQ(failed.front()->statusTree->status, RESULT_STATUS(MODULE_SERVER, 0x1001));

    WORKING_SET_LIST closes;
    closes.push_back(OrderedWorkingSet(5, 0, false));
    closes.push_back(OrderedWorkingSet(6, 0));
    WORKING_SET_LIST closed;
    // The list overload appends successes to the list, and failures after those already in failed.
    SplitBySuccess(closes, closed, failed);
    EXPECT_THAT(Ids(closed), ElementsAre(6));
    EXPECT_THAT(Ids(failed), ElementsAre(2, 5));
}

TEST(WorkingSetListsTest, AWindowWhoseResultHoldsDeviceResultsIsNotClosedAgain)
{
    std::vector<int> closed;
    const auto close = [&](INNER_ZOLT_WINDOW_SCOPED& workingSet) { closed.push_back(workingSet.window->id); };

    // Only the working set with no device results is closed.
    CloseOnDevicesOnce(*OrderedWorkingSet(1, 0), close);
    CloseOnDevicesOnce(*OrderedWorkingSet(2, 0, false), close);

    EXPECT_THAT(closed, ElementsAre(1));
}

} // namespace
