#include "model/WindowTypes.h"
#include "wall/WallOpen.h"
#include "wall/WindowClose.h"
#include "wall/support/OpenWallBed.h"

#include <gtest/gtest.h>

#include <shared_mutex>
#include <thread>

namespace {

using B = COpenWallBed;

// Two operators open and close windows on one wall at once: every open gets its own id and handle, and what the
// wall and the finder hold at the end is what the last opens left.
TEST(OpenWallWindowsThreadTest, TwoThreadsOpeningAndClosingOnOneWallKeepIdsAndChannelsApart)
{
    B bed;
    bed.Route("KOLM_SIGNAL.a", B::kP1, 1, 1);
    bed.Route("KOLM_SIGNAL.b", B::kP2, 2, 2);
    const auto run = [&bed](const std::string& signal, WND_RECT rect, int rounds) {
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

} // namespace
