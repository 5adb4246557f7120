/*
 * Tests a working set's ownership and its switch maps. A working set destroys any window it still
 * owns when it goes. The fake finder sorts each hop of a road into the map for that hop's resource
 * type, the occupy maps or the release maps depending on the flag. Reset helpers clear some maps
 * and keep others. Cancel helpers remove what appears both switched and released. The maps are
 * keyed by device name, then output channel, and hold input channels.
 */
#include "wall/windows/WindowScoped.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/WindowBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

TEST(WindowScopedTest, AWorkingSetDeletesWhatItStillHolds)
{
    WINDOW_PTR kept = MakeWindow(1);
    WINDOW_PTR dropped = MakeWindow(2);
    // The counter shared_ptr serves as a lifetime probe for each window.
    const std::weak_ptr<int> keptAlive = kept->counter;
    const std::weak_ptr<int> droppedAlive = dropped->counter;

    std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED> keeping = std::make_unique<MOVE_ZOLT_WINDOW_SCOPED>(
        std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>(), std::move(kept), nullptr);
    std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED> dropping = std::make_unique<NEW_ZOLT_WINDOW_SCOPED>(
        std::move(dropped), std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>());

    // A window taken out first outlives its working set; one left inside goes with it.
    WINDOW_PTR takenOut = std::move(keeping->window);
    keeping.reset();
    dropping.reset();
    EXPECT_FALSE(keptAlive.expired());
    EXPECT_TRUE(droppedAlive.expired());
    EXPECT_EQ(takenOut->id, 1);
}

TEST(WindowScopedTest, TheFinderRecordsIntoTheWorkingSetsOwnMaps)
{
    CALL_JOURNAL journal;
    CFakePathFinder finder(journal);
    INNER_ZOLT_WINDOW_SCOPED workingSet(nullptr, nullptr);
    const std::list<SPATH_ROAD> roads{MakeTypedRoad(
        MakeEndpoint("KOLM_SIGNAL.S", RT_SIGNAL, 0), MakeEndpoint("out", RT_BHPROCDISPLAY, 0),
        {MakeTypedHop("M", RT_MATRIX, 1, 2), MakeTypedHop("Audio|P", RT_MATRIX, 3, 4),
         MakeTypedHop("N", RT_NDECOLLATOR, 0x10005, 6), MakeTypedHop("I", RT_UNITINTERFACE, 7, 8),
         MakeTypedHop("L", RT_UNITLOOP, 9, 10), MakeTypedHop("Q", RT_UNITNDECOLLATOR, 11, 12)})};

    // With false, the finder records occupation into the occupy record and the switch maps.
    finder.OccupyRoutes1(roads, &workingSet.occupyRecord, false);
    EXPECT_THAT(workingSet.controllerSwitches,
                ElementsAre(Pair("M", ElementsAre(Pair(2, ElementsAre(1)))),
                            Pair("N", ElementsAre(Pair(6, ElementsAre(0x10005))))));
    EXPECT_THAT(workingSet.processorSwitches, ElementsAre(Pair("P", ElementsAre(Pair(4, ElementsAre(3))))));
    EXPECT_THAT(workingSet.innerSwitches, ElementsAre(Pair("I", ElementsAre(Pair(8, ElementsAre(7))))));
    EXPECT_THAT(workingSet.loopSwitches, ElementsAre(Pair("L", ElementsAre(Pair(10, ElementsAre(9))))));
    EXPECT_THAT(workingSet.quarterPictureSwitches, ElementsAre(Pair("Q", ElementsAre(Pair(12, ElementsAre(11))))));
    ASSERT_TRUE(workingSet.signalChannels);
    EXPECT_THAT(*workingSet.signalChannels, ElementsAre(Pair("N", ElementsAre(5))));
    // Occupying leaves the release maps untouched.
    EXPECT_THAT(workingSet.controllerReleases, IsEmpty());

    // With true, the same road is released into the release maps.
    finder.OccupyRoutes1(roads, &workingSet.releaseRecord, true);
    EXPECT_THAT(workingSet.controllerReleases, ElementsAre(Pair("M", ElementsAre(Pair(2, ElementsAre(1)))),
                                                           Pair("N", ElementsAre(Pair(6, ElementsAre(0x10005))))));
    EXPECT_THAT(workingSet.processorReleases, ElementsAre(Pair("P", ElementsAre(Pair(4, ElementsAre(3))))));
    EXPECT_THAT(workingSet.innerReleases, ElementsAre(Pair("I", ElementsAre(Pair(8, ElementsAre(7))))));
    EXPECT_THAT(workingSet.loopReleases, ElementsAre(Pair("L", ElementsAre(Pair(10, ElementsAre(9))))));
    EXPECT_THAT(workingSet.quarterPictureReleases, ElementsAre(Pair("Q", ElementsAre(Pair(12, ElementsAre(11))))));
    // None of these hop types fills the auxiliary or second-controller maps.
    EXPECT_THAT(workingSet.auxiliarySwitches, IsEmpty());
    EXPECT_THAT(workingSet.secondControllerSwitches, IsEmpty());
    // The release brings M output 2's use count back to zero.
    EXPECT_EQ(finder.UseCount("M", 2), 0);
}

TEST(WindowScopedTest, ResettingEmptiesTheMapsAFailedSearchFills)
{
    INNER_ZOLT_WINDOW_SCOPED workingSet(nullptr, nullptr);
    const SPATH_SWITCH_MAP entry{{"D", {{1, {2}}}}};
    for (SPATH_SWITCH_MAP* map :
         {&workingSet.controllerSwitches, &workingSet.innerSwitches, &workingSet.loopSwitches,
          &workingSet.processorSwitches, &workingSet.auxiliarySwitches, &workingSet.quarterPictureSwitches,
          &workingSet.secondControllerSwitches, &workingSet.controllerReleases, &workingSet.innerReleases,
          &workingSet.loopReleases, &workingSet.processorReleases, &workingSet.auxiliaryReleases,
          &workingSet.quarterPictureReleases, &workingSet.secondControllerReleases})
        *map = entry;
    workingSet.signalChannels = std::make_shared<SPATH_ACCEPTED_MAP>(SPATH_ACCEPTED_MAP{{"P", {1}}});

    // Clears only the controller, inner, loop, processor and auxiliary switch maps; the other
    // switch maps, the signal channels and all release maps keep their entries.
    ResetOccupyMaps(workingSet);
    for (const SPATH_SWITCH_MAP* map : {&workingSet.controllerSwitches, &workingSet.innerSwitches,
                                        &workingSet.loopSwitches, &workingSet.processorSwitches,
                                        &workingSet.auxiliarySwitches})
        EXPECT_THAT(*map, IsEmpty());
    EXPECT_EQ(workingSet.quarterPictureSwitches, entry);
    EXPECT_EQ(workingSet.secondControllerSwitches, entry);
    EXPECT_EQ(workingSet.signalChannels->size(), 1u);
    EXPECT_EQ(workingSet.controllerReleases, entry);

    // Clears the matching five release maps and leaves the quarter-picture and second-controller
    // releases.
    ResetReleaseMaps(workingSet);
    for (const SPATH_SWITCH_MAP* map : {&workingSet.controllerReleases, &workingSet.innerReleases,
                                        &workingSet.loopReleases, &workingSet.processorReleases,
                                        &workingSet.auxiliaryReleases})
        EXPECT_THAT(*map, IsEmpty());
    EXPECT_EQ(workingSet.quarterPictureReleases, entry);
    EXPECT_EQ(workingSet.secondControllerReleases, entry);
}

TEST(WindowScopedTest, CancellingLeavesOnlyWhatIsNewlySwitchedOrReallyFreed)
{
    SPATH_SWITCH_MAP switches{{"A", {{1, {5}}}}, {"B", {{2, {6}}}}};
    SPATH_SWITCH_MAP releases{{"A", {{1, {5}}}}, {"C", {{3, {7}}}}};
    // Device A is both switched and released, so it drops from both maps.
    CancelCommonSwitches(switches, releases);
    EXPECT_EQ(switches, (SPATH_SWITCH_MAP{{"B", {{2, {6}}}}}));
    EXPECT_EQ(releases, (SPATH_SWITCH_MAP{{"C", {{3, {7}}}}}));

    // Only the common members go; a channel keeps what differs.
    switches = {{"A", {{1, {5, 8}}, {4, {9}}}}};
    releases = {{"A", {{1, {5}}, {4, {10}}}}};
    // Output 1 loses only the common input 5 and keeps 8; output 4 holds different inputs in each
    // map, so it stays on both sides.
    CancelCommonSwitches(switches, releases);
    EXPECT_EQ(switches, (SPATH_SWITCH_MAP{{"A", {{1, {8}}, {4, {9}}}}}));
    EXPECT_EQ(releases, (SPATH_SWITCH_MAP{{"A", {{4, {10}}}}}));

    auto noted = std::make_shared<SPATH_ACCEPTED_MAP>(SPATH_ACCEPTED_MAP{{"P", {1, 2}}, {"Q", {3}}});
    auto freed = std::make_shared<SPATH_ACCEPTED_MAP>(SPATH_ACCEPTED_MAP{{"P", {2}}, {"Q", {3}}, {"R", {4}}});
    // A null freed map leaves the noted channels as they were.
    CancelCommonChannels(noted, nullptr);
    EXPECT_EQ(noted->size(), 2u);
    // P's channel 2 and Q's channel 3 cancel; Q, left empty, drops from noted; R appears only in
    // freed and stays.
    CancelCommonChannels(noted, freed);
    EXPECT_EQ(*noted, (SPATH_ACCEPTED_MAP{{"P", {1}}}));
    EXPECT_EQ(*freed, (SPATH_ACCEPTED_MAP{{"R", {4}}}));
}

} // namespace
