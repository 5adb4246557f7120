/*
 * Tests the steps that release or switch a window's device paths. Each map goes from a device oid
 * to a key and its packed values. The steps walk them in a fixed order, cubes first, then
 * processors, and journal one command per entry, recording results in the window's status tree.
 * The test bed supplies a fake journal; each test sets the window type and the maps, then compares
 * the journaled commands.
 */
#include "wall/stages/WindowPathSteps.h"

#include "model/vocabulary/WindowTypes.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"
#include "wall/windows/WindowResults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using ::testing::ElementsAre;

// Cube (0, 1), input byte 2; the maps key it by 3, a loop input 5 by 6.
constexpr int kPackedCubeInput = 0 << 24 | 1 << 16 | 2;

// Builds a working set whose window carries handle 10005 and the given type.
std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED> WorkingSet(int type)
{
    WINDOW_PTR window = MakeWindow(1);
    window->type = type;
    window->devhandle = 10005;
    return MakeWindowWorkingSet(std::move(window), false);
}

TEST(WindowPathStepsTest, ControllersAreReleasedOncePerWorkingSet)
{
    CWallTestBed bed;
    auto workingSet = WorkingSet(WT_DSP);
    workingSet->controllerReleases = {{"M", {{2, {1}}}}};
    WORKING_SET_LIST list;
    list.push_back(std::move(workingSet));

    // Releasing the single set first leaves nothing for the list call, so only one
    // ReleaseControllers is journaled.
    ReleaseWindowControllers(bed.multiWall, *list.front());
    ReleaseWindowControllers(bed.multiWall, list);

    EXPECT_THAT(bed.fakes.journal, ElementsAre("ReleaseControllers 1 M:2=1;"));
}

TEST(WindowPathStepsTest, ReleasingGoesFromTheCubesToTheProcessorsSignalChannels)
{
    const struct {
        int type;
        bool withChannels;
        std::vector<std::string> sent;
    } cases[] = {
        {WT_DSP, true,
         {"ReleaseInner w1 0,1 3 2", "ReleaseLoop w1 0,1 6 5", "ReleaseChannel P 4 7", "ReleaseControllers 1 M:2=1;",
          "ReleaseSignalChannels P:4;"}},
        {WT_MDEVICE, false, {"ReleaseInner w1 0,1 3 2", "ReleaseLoop w1 0,1 6 5", "ReleaseControllers 1 M:2=1;",
                             "ReleaseSignalChannels P:4;"}},
        {WT_LSP, true,
         {"ReleaseInner w1 0,1 3 2", "ReleaseLoop w1 0,1 6 5", "ReleaseChannel P 4 7", "ReleaseControllers 1 M:2=1;"}},
    };
    // Processor channels are released only with withChannels set. Signal channels are released for
    // WT_DSP and WT_MDEVICE but not for WT_LSP. Controllers are released in all three cases.
    for (const auto& releaseCase : cases) {
        CWallTestBed bed;
        auto workingSet = WorkingSet(releaseCase.type);
        workingSet->innerReleases = {{"C", {{3, {kPackedCubeInput}}}}};
        // Loop input 5 on cube (0,1) under key 6, printed as "0,1 6 5".
        workingSet->loopReleases = {{"C", {{6, {0 << 24 | 1 << 16 | 5}}}}};
        workingSet->processorReleases = {{"P", {{4, {7}}}}};
        workingSet->controllerReleases = {{"M", {{2, {1}}}}};
        workingSet->signalChannelReleases = std::make_shared<SPATH_ACCEPTED_MAP>(SPATH_ACCEPTED_MAP{{"P", {4}}});

        ReleaseWindowPaths(bed.multiWall, *workingSet, "w1", releaseCase.withChannels);

        EXPECT_EQ(bed.fakes.journal, releaseCase.sent) << releaseCase.type;
        // Every device call but the controllers' leaves a result in the window's result.
        EXPECT_EQ(workingSet->statusTree->statustree.size(), releaseCase.sent.size() - 1) << releaseCase.type;
        // Results go to the status tree, so deviceResults stays empty.
        EXPECT_TRUE(workingSet->deviceResults.empty());
    }
}

TEST(WindowPathStepsTest, SwitchingGoesFromTheCubesThroughTheQuarterPicturesToTheProcessors)
{
    CWallTestBed bed;
    auto workingSet = WorkingSet(WT_LSP);
    workingSet->innerSwitches = {{"C", {{3, {kPackedCubeInput}}}}};
    workingSet->loopSwitches = {{"C", {{6, {0 << 24 | 1 << 16 | 5}}}}};
    // These two entries send no command; they leave rowscreen and columnscreen at 2.
    workingSet->quarterPictureSwitches = {{"C", {{241, {1}}, {242, {1}}}}};
    workingSet->processorSwitches = {{"P", {{4, {7, 8}}}}};

    SwitchWindowPaths(bed.multiWall, *workingSet, "w1");

    EXPECT_THAT(bed.fakes.journal,
                ElementsAre("SwitchInner w1 0,1 10005 3 2", "SwitchLoop w1 0,1 6 5", "SwitchChannel P 4 7,8"));
    EXPECT_EQ(workingSet->window->rowscreen, 2);
    EXPECT_EQ(workingSet->window->columnscreen, 2);
    // One status entry for each of the three commands.
    EXPECT_EQ(workingSet->statusTree->statustree.size(), 3u);
}

} // namespace
