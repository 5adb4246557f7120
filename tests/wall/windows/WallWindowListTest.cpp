/*
 * Tests the wall's window list operations: releasing all windows, handing windows of given types
 * to a step, restoring a window from its working set, capturing windows into a scene and sorting
 * scene windows. CapturingBridgeHooks counts pushes, and each call that changes the list is
 * expected to push once however many windows it touches.
 */
#include "wall/windows/WallWindowList.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/operations/ModeWindowRoads.h"
#include "wall/support/CapturingBridgeHooks.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/WallResources.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/Wall.h"
#include "wall/windows/WindowResults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using ::testing::ElementsAre;

// A window of the type at the rectangle, its road from signal S through matrix M (output 2) to the display D.
WINDOW_PTR Window(int id, int type, WND_RECT rect = {0, 0, 100, 100})
{
    WINDOW_PTR window = MakeWindow(id);
    window->type = type;
    window->wndrect = rect;
    window->spathroad = {MakeTypedRoad(MakeEndpoint("S", RT_SIGNAL, 0), MakeEndpoint("D", RT_BHPROCDISPLAY, 0),
                                       {MakeTypedHop("M", RT_MATRIX, 1, 2)})};
    return window;
}

// A wall of 2 x 3 cells of 100 x 100 pixels.
class WallWindowListTest : public ::testing::Test {
protected:
    // The capture cases below show this wall as 300 pixels wide and 200 high.
    WallWindowListTest() : wall_(bed_.SetUpWall(MakeWallResource("w1", 2, 3))) {}

    // Counts pushes made since a SendCount taken earlier.
    size_t PushesSince(size_t before) const { return hooks_.SendCount() - before; }

    CapturingBridgeHooks hooks_;
    CWallTestBed bed_;
    std::unique_ptr<CWall> wall_;
    // Binds to the list of wall_, so it must stay declared after wall_.
    CWallWndMgr& list_ = wall_->Windows();
};

TEST_F(WallWindowListTest, ReleasingAllWindowsGivesBackTheirChannelsFreesThemAndPushesOnce)
{
    CFakePathFinder& finder = *bed_.fakes.finder;
    std::vector<std::weak_ptr<int>> alive;
    for (int id : {1, 2}) {
        WINDOW_PTR window = Window(id, WT_DSP);
        // Each occupation raises the use count of M output 2, which reaches 2 for the two windows.
        finder.OccupyRoutes1(window->spathroad, nullptr, false);
        // The weak_ptr to each window's counter expires once no shared_ptr to it remains.
        alive.push_back(window->counter);
        list_.AddWindow(std::move(window));
    }
    // A window that gave its channels back already is not released again.
    WINDOW_PTR released = Window(3, WT_DSP);
    released->flagA = false;
    list_.AddWindow(std::move(released));
    ASSERT_EQ(finder.UseCount("M", 2), 2);
    const size_t pushes = hooks_.SendCount();

    ReleaseAllWallWindows(*wall_);

    // The count drops from 2 to 0 and no lower, the third window giving nothing back.
    EXPECT_EQ(finder.UseCount("M", 2), 0);
    EXPECT_TRUE(list_.Windows().empty());
    for (const std::weak_ptr<int>& window : alive)
        EXPECT_TRUE(window.expired());
    EXPECT_EQ(PushesSince(pushes), 1u);
}

TEST_F(WallWindowListTest, WindowsOfTheTypesGoToTheStepWithOnePush)
{
    // Each window's id is its type value, so the handed ids name the types taken.
    for (int type : {WT_LSP, WT_DSP, WT_MDEVICE, WT_DNP})
        list_.AddWindow(Window(type, type));
    const size_t pushes = hooks_.SendCount();
    std::vector<int> handed;

    ExtractWallWindowsByType(*wall_, {WT_DSP, WT_DNP}, [&](WINDOW_PTR window) { handed.push_back(window->id); });

    // The step gets windows in list order; the LSP and MDEVICE windows remain.
    EXPECT_THAT(handed, ElementsAre(WT_DSP, WT_DNP));
    EXPECT_EQ(IdsOf(list_.Windows()), "1,5");
    EXPECT_EQ(PushesSince(pushes), 1u);
}

TEST_F(WallWindowListTest, ARestoredWindowHoldsItsChannelsAsToldAndGoesToTheEnd)
{
    list_.AddWindow(Window(1, WT_DSP));
    for (const bool holding : {false, true}) {
        auto workingSet = MakeWindowWorkingSet(Window(holding ? 3 : 2, WT_DSP), false);
        INNER_ZOLT_WINDOW* window = workingSet->window.get();
        // flagA starts opposite to holding, so the check after the restore shows it was set.
        window->flagA = !holding;
        const size_t pushes = hooks_.SendCount();

        RestoreWallWindow(*workingSet, *wall_, holding);

        EXPECT_EQ(window->flagA, holding);
        EXPECT_EQ(list_.Windows().back().get(), window);
        EXPECT_EQ(PushesSince(pushes), 1u);
        // A working set whose window went already leaves the list alone.
        RestoreWallWindow(*workingSet, *wall_, holding);
        EXPECT_EQ(PushesSince(pushes), 1u);
    }
    EXPECT_EQ(IdsOf(list_.Windows()), "1,2,3");
}

TEST_F(WallWindowListTest, CapturedWindowsKeepApplicationAndCommandWindowsOnlyInsideTheWallWithASource)
{
    struct CAPTURE_CASE {
        int type;
        WND_RECT rect;
        const char* command;
        bool sourced;
        bool captured;
    };
    // DVP and DAP windows are dropped when they stick out of the wall by one pixel to the right,
    // bottom or left, carry a command or have no source; the LSP window outside the wall and the
    // DSP window with a command and no source are kept.
    const std::vector<CAPTURE_CASE> cases{
        {WT_DVP, {0, 0, 300, 200}, "", true, true},
        {WT_DVP, {1, 0, 300, 200}, "", true, false},
        {WT_DAP, {0, 1, 300, 200}, "", true, false},
        {WT_DAP, {-1, 0, 100, 100}, "", true, false},
        {WT_LSP, {1, 0, 300, 200}, "", true, true},
        {WT_DVP, {0, 0, 100, 100}, "run", true, false},
        {WT_DVP, {0, 0, 100, 100}, "", false, false},
        {WT_DSP, {0, 0, 100, 100}, "run", false, true},
    };
    int id = 0;
    for (const CAPTURE_CASE& captureCase : cases) {
        WINDOW_PTR window = Window(++id, captureCase.type, captureCase.rect);
        window->styletext = captureCase.command;
        if (!captureCase.sourced)
            window->spathroad.front().src.oid.clear();
        list_.AddWindow(std::move(window));
    }
    MODE_WINDOW_SET mode;
    mode.window.emplace_back();

    // The capture replaces the entry already in mode.window rather than adding to it.
    wall_->CaptureWindows(mode);

    std::vector<int> captured;
    for (const MODE_WINDOW& window : mode.window)
        captured.push_back(window.type);
    EXPECT_THAT(captured, ElementsAre(WT_DVP, WT_LSP, WT_DSP));
    const MODE_WINDOW& first = mode.window.front();
    EXPECT_EQ(first.cube, 1);
    ASSERT_EQ(first.spathroad.size(), 1u);
    EXPECT_EQ(first.spathroad.front().src.oid, "S");
    // Processor windows keep no destination in a scene.
    EXPECT_TRUE(first.spathroad.front().dest.oid.empty());
}

TEST_F(WallWindowListTest, AWallWithoutItsRecordCapturesNothing)
{
    CWall bare(bed_.multiWall);
    bare.Windows().AddWindow(Window(1, WT_DSP));
    MODE_WINDOW_SET mode;
    mode.window.emplace_back();

    // A wall built straight from the multi-wall, not through SetUpWall, also clears mode.window
    // and captures none of its windows.
    bare.CaptureWindows(mode);

    EXPECT_TRUE(mode.window.empty());
}

TEST(SortModeWindowsTest, MostCubesFirstAndWindowsOnOneLoopWithCubesLastKeepingTheOrderOfEquals)
{
    // (loop, cube, id)
    const std::vector<std::array<int, 3>> windows{{1, 2, 1}, {0, 1, 2}, {0, 3, 3}, {1, 0, 4}, {2, 1, 5}, {1, 1, 6},
                                                  {0, 3, 7}};
    std::list<MODE_WINDOW> modeWindows;
    for (const auto& [loop, cube, id] : windows) {
        MODE_WINDOW& window = modeWindows.emplace_back();
        window.loop = loop;
        window.cube = cube;
        window.z_order = id;
    }

    // Window 4 is on loop 1 but has cube 0, so it sorts among the rest, while windows 1 and 6, on
    // loop 1 with cubes, go last. The rest go by falling cube, equals keeping their order: 3 and 7
    // with cube 3, then 2 and 5 with 1, then 4.
    SortModeWindows(modeWindows);

    std::vector<int> order;
    for (const MODE_WINDOW& window : modeWindows)
        order.push_back(window.z_order);
    EXPECT_THAT(order, ElementsAre(3, 7, 2, 5, 4, 1, 6));
}

} // namespace
