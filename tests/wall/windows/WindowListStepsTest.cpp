/*
 * Tests the list-level window steps: releasing and occupying a working set's routes through a fake
 * path finder, completing a working set's result into a result list, building reopen and close
 * entries, putting windows back into the wall window manager, extracting windows whose roads use
 * deleted resources, and filtering mode windows. The fake finder writes each call it gets into a
 * shared journal, so most tests prove which finder calls happened, and in what order, by comparing
 * the journal's strings. The push tests count sends seen by capturing bridge hooks to show how
 * many sends each list change makes.
 */
#include "wall/windows/WindowListSteps.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/operations/ModeWindowRoads.h"
#include "wall/support/CapturingBridgeHooks.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/WindowBuilders.h"
#include "wall/windows/WindowResults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// Fixture in which the test and the fake finder share one journal; finder_ is declared after
// journal_ so that journal_ already exists when finder_ is built from it.
class WindowListStepsTest : public ::testing::Test {
protected:
    // A window whose road passes matrix M from input 1 to output 2.
    static WINDOW_PTR RoutedWindow(int id)
    {
        WINDOW_PTR window = MakeWindow(id);
        // The finder keys its use counts by hop name and output channel, so this road makes
        // UseCount("M", 2) the value to watch.
        window->spathroad.push_back(MakeRoad("S", "P", 0, {MakeTypedHop("M", RT_MATRIX, 1, 2)}));
        return window;
    }

    CALL_JOURNAL journal_;
    CFakePathFinder finder_{journal_};
};

TEST_F(WindowListStepsTest, AWindowThatHoldsNoChannelsLeavesTheFinderAlone)
{
    auto workingSet = MakeWindowWorkingSet(RoutedWindow(1), false);
    // With flagA false, neither step may reach the finder.
    workingSet->window->flagA = false;
    ReleaseWindowRoutes(finder_, *workingSet);
    OccupyWindowRoutes(finder_, *workingSet);

    workingSet->window->flagA = true;
    // flagA is true again, so only the uninitialised finder keeps the steps from calling it.
    finder_.initialised = false;
    ReleaseWindowRoutes(finder_, *workingSet);
    OccupyWindowRoutes(finder_, *workingSet);

    EXPECT_TRUE(journal_.empty());
}

TEST_F(WindowListStepsTest, ReleasingGivesTheProcessorRoutingBackAndFreesTheRoadsIntoTheReleaseRecord)
{
    auto workingSet = MakeWindowWorkingSet(RoutedWindow(1), false);

    // Occupying journals two calls: OccupyRoutes1 with the occupy record, then OccupyRoutes2 with
    // no record; releasing journals only OccupyRoutes1 with the release record.
    OccupyWindowRoutes(finder_, *workingSet);
    EXPECT_EQ(finder_.UseCount("M", 2), 1);
    ReleaseWindowRoutes(finder_, *workingSet);

    EXPECT_THAT(journal_, ElementsAre("OccupyRoutes1 occupy 1 record", "OccupyRoutes2 occupy 0 -",
                                      "OccupyRoutes1 release 1 record"));
    // The release drops the count for M output 2 back to zero.
    EXPECT_EQ(finder_.UseCount("M", 2), 0);
    // Both maps are keyed by device, then output channel, and hold the input channels: M output 2
    // fed from input 1, recorded once when occupying and once when releasing.
    EXPECT_EQ(workingSet->controllerSwitches, (SPATH_SWITCH_MAP{{"M", {{2, {1}}}}}));
    EXPECT_EQ(workingSet->controllerReleases, (SPATH_SWITCH_MAP{{"M", {{2, {1}}}}}));
}

// Builds one device result with an action name and a server-module status code.
DEVICE_CMD_RESULT DeviceResult(const char* action, uint32_t code)
{
    DEVICE_CMD_RESULT result;
    result.action = action;
    result.status = RESULT_STATUS(MODULE_SERVER, code);
    return result;
}

TEST_F(WindowListStepsTest, ACompletedResultTakesTheGatheredDeviceResultsInOrder)
{
    auto workingSet = MakeWindowWorkingSet(MakeWindow(4), false);
    workingSet->statusTree->statustree.push_back(DeviceResult("SwitchChannel", 0));
    workingSet->deviceResults = {DeviceResult("WinImageStop", 0), DeviceResult("WinImageShow", 1)};

    // With no result list, the status tree stays in the working set and keeps only its one node.
    CompleteWindowResult(*workingSet, nullptr);
    ASSERT_NE(workingSet->statusTree, nullptr);
    EXPECT_EQ(workingSet->statusTree->statustree.size(), 1u);

    WND_STATUSTREE_LIST results;
    // With a list, the status tree moves out of the working set into it, the gathered device
    // results are appended after the existing node in their order, and the status becomes server
    // code 1, which only the WinImageShow result carries.
    CompleteWindowResult(*workingSet, &results);
    EXPECT_EQ(workingSet->statusTree, nullptr);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front()->status, RESULT_STATUS(MODULE_SERVER, 1));
    std::vector<std::string> nodes;
    for (const DEVICE_CMD_RESULT& node : results.front()->statustree)
        nodes.push_back(node.action + ":" + std::to_string(node.status.code));
    EXPECT_THAT(nodes, ElementsAre("SwitchChannel:0", "WinImageStop:0", "WinImageShow:1"));
}

TEST_F(WindowListStepsTest, ReopenEntriesAreNumberedInOrderAndCloseEntriesCarryACopy)
{
    OWNED_WINDOW_LIST windows;
    for (int id : {5, 3, 8})
        windows.push_back(MakeWindow(id));
    WORKING_SET_LIST entries;

    // Every window leaves the list; each becomes a reopen entry whose handle is the window id and
    // whose index counts from 1 in list order, so 5, 3, 8 give 5#1, 3#2, 8#3.
    AppendReopenEntries(windows, entries);
    // A close entry with replace set gets index 0, status server code 0 and a copy of the window
    // in its status tree.
    MakeCloseEntry(MakeWindow(9), entries, true);

    std::vector<std::string> described;
    for (const auto& entry : entries)
        described.push_back(std::to_string(entry->statusTree->handle) + "#" + std::to_string(entry->statusTree->index) +
                            (entry->replace ? " replace" : "") +
                            (dynamic_cast<NEW_ZOLT_WINDOW_SCOPED*>(entry.get()) ? " reopen" : ""));
    EXPECT_THAT(described, ElementsAre("5#1 reopen", "3#2 reopen", "8#3 reopen", "9#0 replace"));
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(entries.back()->statusTree->status, RESULT_STATUS(MODULE_SERVER, 0));
    ASSERT_NE(entries.back()->statusTree->window, nullptr);
    EXPECT_EQ(entries.back()->statusTree->window->wndrect, (WND_RECT{0, 0, 100, 100}));
}

TEST_F(WindowListStepsTest, EachCloseEntryIsReleasedBeforeTheCallersTwoSteps)
{
    WORKING_SET_LIST entries;
    MakeCloseEntry(RoutedWindow(1), entries, false);
    MakeCloseEntry(RoutedWindow(2), entries, false);

    // Each entry is finished before the next starts: its two finder calls, then the close step,
    // then the message step.
    ReleaseAndCloseEntries(
        finder_, entries,
        [&](INNER_ZOLT_WINDOW_SCOPED& entry) { journal_.push_back("close " + std::to_string(entry.window->id)); },
        [&](INNER_ZOLT_WINDOW_SCOPED& entry) { journal_.push_back("message " + std::to_string(entry.window->id)); });

    EXPECT_THAT(journal_, ElementsAre("OccupyRoutes2 occupy 0 -", "OccupyRoutes1 release 1 record", "close 1",
                                      "message 1", "OccupyRoutes2 occupy 0 -", "OccupyRoutes1 release 1 record",
                                      "close 2", "message 2"));
}

class WindowListPushTest : public ::testing::Test {
protected:
    // hooks_ counts the sends made while list_ changes.
    CapturingBridgeHooks hooks_;
    CWallWndMgr list_;
};

TEST_F(WindowListPushTest, AWindowPutBackHoldsItsChannelsAsToldAndGoesToTheEnd)
{
    list_.AddWindow(MakeWindow(1));
    auto workingSet = MakeWindowWorkingSet(MakeWindow(2), false);
    INNER_ZOLT_WINDOW* window = workingSet->window.get();
    const size_t pushes = hooks_.SendCount();

    // The window's ownership moves into the list, so the raw pointer taken above is what lets the
    // test check flagA afterwards.
    PutWindowBack(list_, *workingSet, false);

    EXPECT_EQ(workingSet->window, nullptr);
    EXPECT_EQ(IdsOf(list_.Windows()), "1,2");
    // flagA takes the value passed to PutWindowBack, here false.
    EXPECT_FALSE(window->flagA);
    EXPECT_EQ(hooks_.SendCount() - pushes, 1u);
}

TEST_F(WindowListPushTest, WindowsOfAMapJoinTheListInIdOrderEachWithItsPush)
{
    std::map<int, WINDOW_PTR> windows;
    for (int id : {7, 2, 5})
        windows[id] = MakeWindow(id);

    // The map iterates in key order, so ids 7, 2, 5 join as 2, 5, 7, with one send each.
    AddWindowsInIdOrder(windows, list_);

    EXPECT_EQ(IdsOf(list_.Windows()), "2,5,7");
    EXPECT_EQ(hooks_.SendCount(), 3u);
}

TEST_F(WindowListPushTest, ExtractionTakesEachWindowOfADeletedDeviceOnceResourceByResource)
{
    WINDOW_PTR twoRoads = MakeWindow(1);
    // Both roads end at the same device, so this window must be taken only once.
    twoRoads->spathroad = {MakeRoad("S1", "KOLM_MDEVICE|m1", 1), MakeRoad("S2", "KOLM_MDEVICE|m1", 2)};
    WINDOW_PTR throughHop = MakeWindow(2);
    // The hop is written "X" while the deleted resource is "x"; extraction still matches it, so
    // letter case is ignored.
    throughHop->spathroad = {MakeRoad("S1", "P", 0, {MakeHop("KOLM_MATRIX|X")})};
    WINDOW_PTR untouched = MakeWindow(3);
    untouched->spathroad = {MakeRoad("S1", "P")};
    for (WINDOW_PTR* window : {&twoRoads, &throughHop, &untouched})
        list_.AddWindow(std::move(*window));
    const size_t pushes = hooks_.SendCount();
    WORKING_SET_LIST entries;

    const std::list<ZOLT_RESOURCE_PTR> deleted = {std::make_shared<ZOLT_RESOURCE>("M1", RT_MDEVICE, "m1"),
                                                  std::make_shared<ZOLT_RESOURCE>("x", RT_MATRIX, "x")};
    // Returns true when at least one window was taken out.
    EXPECT_TRUE(list_.ExtractWindowsOfResources(deleted, entries));

    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.front()->window->id, 1);
    EXPECT_EQ(entries.back()->window->id, 2);
    EXPECT_FALSE(entries.front()->replace);
    EXPECT_EQ(IdsOf(list_.Windows()), "3");
    // One send for each extracted window.
    EXPECT_EQ(hooks_.SendCount() - pushes, 2u);

    WORKING_SET_LIST none;
    // No road names "Q", so nothing is taken and the call returns false; "p" matches window 3's
    // "P" destination and empties the list.
    EXPECT_FALSE(list_.ExtractWindowsOfDevices({"Q"}, none));
    EXPECT_TRUE(list_.ExtractWindowsOfDevices({"p"}, none));
    EXPECT_TRUE(list_.Windows().empty());
}

TEST(AppendModeWindowsTest, ApplicationAndCommandWindowsAreLeftOut)
{
    OWNED_WINDOW_LIST owned;
    WINDOW_REF_LIST windows;
    for (int type : {WT_LSP, WT_DAP, WT_MDEVICE, WT_DVP}) {
        // The type doubles as the window id.
        owned.push_back(MakeWindow(type));
        owned.back()->type = type;
        owned.back()->spathroad = {MakeRoad("S1", "KOLM_UNITWND|C1"), MakeRoad("S1", "C2")};
        windows.push_back(owned.back().get());
    }
    std::list<MODE_WINDOW> modeWindows;

    // Only WT_LSP and WT_MDEVICE windows become mode windows; WT_DAP and WT_DVP are left out.
    AppendModeWindows(windows, modeWindows);

    ASSERT_EQ(modeWindows.size(), 2u);
    EXPECT_EQ(modeWindows.front().type, WT_LSP);
    EXPECT_EQ(modeWindows.back().type, WT_MDEVICE);
    for (const MODE_WINDOW& mode : modeWindows) {
        // For these windows, each with two roads from S1, cube comes out as 2 and loop as 0, and
        // the rectangle is copied.
        EXPECT_EQ(mode.cube, 2);
        EXPECT_EQ(mode.loop, 0);
        EXPECT_EQ(mode.wndrect, (WND_RECT{0, 0, 100, 100}));
    }
}

} // namespace
