/*
 * Tests the window id generator: each range counts up from its first id and wraps back to it, ids
 * put in a range's freed set are reused smallest first before the counter moves, and concurrent
 * callers never share an id. The tests reach a range's state through Range() to set its counter
 * and freed ids directly.
 */
#include "wall/walls/WndIDGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace {

struct RANGE_CASE {
    WND_ID_RANGE_INDEX range;
    uint32_t first;
    uint32_t lastBeforeWrap;
};

// Names a parameter in gtest output by its range index alone.
void PrintTo(const RANGE_CASE& range, std::ostream* out)
{
    *out << "range " << range.range;
}

class WndIDGeneratorRangeTest : public ::testing::TestWithParam<RANGE_CASE> {};

TEST_P(WndIDGeneratorRangeTest, CountsUpFromItsFirstIdAndWrapsBackToItWithoutTheLimitOrTheWrapStart)
{
    const RANGE_CASE& range = GetParam();
    CWndIDGenerator generator;
    EXPECT_EQ(generator.NextId(range.range), range.first);
    EXPECT_EQ(generator.NextId(range.range), range.first + 1);
    EXPECT_EQ(generator.NextId(range.range), range.first + 2);

    // Since current holds the last id handed out, setting it to lastBeforeWrap - 1 makes the next
    // call return lastBeforeWrap; in the window range that is 0xFFFFFFFE, after which comes 1, so
    // 0xFFFFFFFF and 0 are never handed out.
    generator.Range(range.range).current = range.lastBeforeWrap - 1;
    EXPECT_EQ(generator.NextId(range.range), range.lastBeforeWrap);
    EXPECT_EQ(generator.NextId(range.range), range.first);
    EXPECT_EQ(generator.NextId(range.range), range.first + 1);
}

INSTANTIATE_TEST_SUITE_P(Ranges, WndIDGeneratorRangeTest,
                         ::testing::Values(RANGE_CASE{WND_ID_RANGE_WINDOW, 1, 0xFFFFFFFE},
                                           RANGE_CASE{WND_ID_RANGE_WALL_HANDLE, 10000, 0x1FFFFE},
                                           RANGE_CASE{WND_ID_RANGE_SPECIAL_HANDLE, 0xE00001, 0xEFFFFE}));

TEST(WndIDGeneratorTest, FreedIdsComeBackSmallestFirstWithoutMovingTheCounter)
{
    CWndIDGenerator generator;
    EXPECT_EQ(generator.NextId(WND_ID_RANGE_WALL_HANDLE), 10000u);
    // 12 is listed before 7, yet 7 comes back first; the counter stays at 10000, so the first new
    // id after the freed ones is 10001.
    generator.Range(WND_ID_RANGE_WALL_HANDLE).freed = {12, 7};

    EXPECT_EQ(generator.NextId(WND_ID_RANGE_WALL_HANDLE), 7u);
    EXPECT_EQ(generator.NextId(WND_ID_RANGE_WALL_HANDLE), 12u);
    EXPECT_EQ(generator.NextId(WND_ID_RANGE_WALL_HANDLE), 10001u);
}

TEST(WndIDGeneratorTest, ThreadsTakingIdsAtOnceNeverGetTheSameIdTwice)
{
    constexpr int kThreads = 8;
    constexpr int kIdsEach = 10000;
    CWndIDGenerator generator;
    std::vector<std::vector<uint32_t>> taken(kThreads + 2);
    std::vector<std::thread> threads;
    // Threads 8 and 9 map to range indices 1 and 2; each thread appends only to its own slot of
    // taken, which is sized up front, so the vectors need no lock.
    for (int thread = 0; thread < kThreads + 2; ++thread) {
        // Two more threads keep the other ranges busy meanwhile.
        const auto range = thread < kThreads ? WND_ID_RANGE_WINDOW
                                             : static_cast<WND_ID_RANGE_INDEX>(thread - kThreads + 1);
        threads.emplace_back([&, thread, range] {
            for (int i = 0; i < kIdsEach; ++i)
                taken[thread].push_back(generator.NextId(range));
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    std::set<uint32_t> windowIds;
    for (int thread = 0; thread < kThreads; ++thread)
        windowIds.insert(taken[thread].begin(), taken[thread].end());
    EXPECT_EQ(windowIds.size(), size_t{kThreads * kIdsEach});
    // With ids starting at 1, 80000 distinct ids whose largest is 80000 must be exactly 1 to
    // 80000, none skipped.
    EXPECT_EQ(*windowIds.rbegin(), uint32_t{kThreads * kIdsEach});
    EXPECT_EQ(std::set<uint32_t>(taken[kThreads].begin(), taken[kThreads].end()).size(), size_t{kIdsEach});
    EXPECT_EQ(std::set<uint32_t>(taken[kThreads + 1].begin(), taken[kThreads + 1].end()).size(), size_t{kIdsEach});
}

} // namespace
