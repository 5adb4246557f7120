#include "model/vocabulary/WindowTypes.h"
#include "wall/operations/WallOpen.h"
#include "wall/support/OpenWallBed.h"
#include "wall/support/WallResources.h"
#include "wall/windows/WindowClose.h"

#include <gtest/gtest.h>

#include <functional>
#include <shared_mutex>
#include <thread>

namespace {

using B = COpenWallBed;

// Opens a window of the signal the given number of times, closing each but the last.
void OpenAndClose(B& bed, const std::string& signal, WND_RECT rect, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        std::list<INNER_CREATE_WND_PARAM> params{B::Param(WT_DSP, rect, signal)};
        WND_STATUSTREE_LIST results;
        std::shared_lock guard(bed.wall->Lock());
        OpenWallWindows(params, *bed.wall, bed.user, results);
        if (round + 1 == rounds || results.empty() || results.front()->status.code != 0)
            continue;
        std::set<int> ids{results.front()->handle};
        CloseWallWindows({}, {}, *bed.wall, ids, results);
    }
}

// Two operators open and close windows on one wall at once: every open gets its own id and handle, and what the
// wall and the finder hold at the end is what the last opens left.
TEST(OpenWallWindowsThreadTest, TwoThreadsOpeningAndClosingOnOneWallKeepIdsAndChannelsApart)
{
    B bed;
    bed.Route("KOLM_SIGNAL.a", B::kP1, 1, 1);
    bed.Route("KOLM_SIGNAL.b", B::kP2, 2, 2);
    const auto run = [&bed](const std::string& signal, WND_RECT rect, int rounds) {
        OpenAndClose(bed, signal, rect, rounds);
    };
    std::thread first(run, "KOLM_SIGNAL.a", WND_RECT{0, 100, 100, 100}, 20);
    std::thread second(run, "KOLM_SIGNAL.b", WND_RECT{100, 100, 100, 100}, 20);
    first.join();
    second.join();
    std::shared_lock guard(bed.wall->Windows().Lock());
    ASSERT_EQ(bed.wall->Windows().Windows().size(), 2u);
    EXPECT_NE(bed.wall->Windows().Windows().front()->devhandle, bed.wall->Windows().Windows().back()->devhandle);
    EXPECT_EQ(bed.Ledger(), "1:1,2:1");
}

// An open asks the wall map for its processors' models while it holds the finder; a wall being added holds the map
// while its set-up clears windows through the finder. Neither waits for the other, and the open still lands.
TEST(OpenWallWindowsThreadTest, OpeningWhileAWallIsAddedKeepsOneLockOrder)
{
    B bed;
    bed.Route("KOLM_SIGNAL.a", B::kP1, 1, 1);
    std::thread opening(OpenAndClose, std::ref(bed), "KOLM_SIGNAL.a", WND_RECT{0, 100, 100, 100}, 20);
    std::thread adding([&bed] {
        for (int round = 0; round < 20; ++round)
            bed.bed.multiWall.OnWallsAdded({MakeWallResource("KOLM_VWALL.w2", 1, 1 + round % 2)});
    });
    opening.join();
    adding.join();
    EXPECT_FALSE(bed.WallIds().empty());
    EXPECT_EQ(bed.Ledger(), "1:1");
    EXPECT_NE(bed.bed.multiWall.GetWall("KOLM_VWALL.w2"), nullptr);
}

} // namespace
