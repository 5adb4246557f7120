// Opening, moving and closing windows on four cube walls, each preloaded with 100 windows of one or 2 x 2 cubes
// (fixed seed): every cycle opens one window on each wall, moves it one cube to the right (to the left from the
// last column) and back, and closes it again by its id. A cube window lies within one cube, so the 2 x 2 ones are
// refused by the placement check; their opens are counted apart, and so are the moves that leave a window where it
// was. The goal is at most 1 ms per operation, so the baseline is that time per operation. The first row routes
// through an in-memory ledger, the second through the process's finder over a Resource.db in a temporary folder,
// where an open or a move that finds no free road also counts apart. The log ends with the count, mean, median,
// p99 and maximum of each operation in microseconds and the sleeps the clock recorded, which are not waited.

#include "bench/app/walls/WallBenchInstallation.h"
#include "bench/support/BenchRow.h"
#include "bench/support/OperationTimes.h"
#include "wall/operations/WallOpen.h"
#include "wall/operations/WallWindowMoves.h"
#include "wall/windows/WindowClose.h"

#include <cstdio>
#include <random>
#include <shared_mutex>

namespace {

constexpr int kPreloaded = 100;
constexpr double kGoalSeconds = 1e-3;
// At most one open, two moves and one close on each of the four walls.
constexpr int kOperationsPerCycle = 16;

struct OPERATION_TIMES {
    MICROSECONDS open;
    // Opens that opened nothing: a cube window lies within one cube, so the placement refuses the 2 x 2 ones.
    MICROSECONDS refused;
    MICROSECONDS move;
    // Moves that left the window where it was.
    MICROSECONDS failedMove;
    MICROSECONDS close;
};

OPERATION_TIMES& Times(bool realFinder);

// The new window's id, -1 when it did not open.
int OpenOne(CWall& wall, const INNER_CREATE_WND_PARAM& window)
{
    std::list<INNER_CREATE_WND_PARAM> params{window};
    WND_STATUSTREE_LIST results;
    std::shared_lock guard(wall.Lock());
    const RESULT_STATUS status = OpenWallWindows(params, wall, INNER_ONLINE_USER_RESOURCE(1), results);
    return status.code == 0 && !results.empty() ? results.front()->handle : -1;
}

// True when the window moved.
bool MoveOne(CWall& wall, int id, const WND_RECT& rect)
{
    std::list<ZOLT_WINDOW> requests(1);
    requests.front().id = id;
    requests.front().wndrect = rect;
    WND_STATUSTREE_LIST results;
    std::shared_lock guard(wall.Lock());
    return MoveWallWindows(results, wall, requests).code == 0;
}

// The window one cube to the right, or to the left when it ends at the wall's last column.
WND_RECT NextCube(WND_RECT rect)
{
    constexpr int unit = CWallBenchInstallation::kUnitWidth;
    const bool lastColumn = rect.left + rect.width + unit > CWallBenchInstallation::kColumns * unit;
    rect.left += lastColumn ? -unit : unit;
    return rect;
}

void CloseOne(CWall& wall, int id)
{
    std::set<int> ids{id};
    WND_STATUSTREE_LIST results;
    std::shared_lock guard(wall.Lock());
    CloseWallWindows({}, {}, wall, ids, results);
}

void OpenAndCloseOn(benchmark::State& state, bool realFinder)
{
    CWallBenchInstallation installation(realFinder);
    std::mt19937 random(66);
    for (const auto& wall : installation.Walls()) {
        for (int window = 0; window < kPreloaded; ++window)
            OpenOne(*wall, installation.RandomWindow(random));
    }
    installation.ForgetCalls();
    OPERATION_TIMES& times = Times(realFinder);
    for (auto _ : state) {
        for (int64_t cycle = 0; cycle < state.range(0); ++cycle) {
            for (const auto& wall : installation.Walls()) {
                const INNER_CREATE_WND_PARAM window = installation.RandomWindow(random);
                int id = -1;
                const double open = Microseconds([&] { id = OpenOne(*wall, window); });
                (id < 0 ? times.refused : times.open).push_back(open);
                if (id < 0)
                    continue;
                for (const WND_RECT& rect : {NextCube(window.wndrect), window.wndrect}) {
                    bool moved = false;
                    const double move = Microseconds([&] { moved = MoveOne(*wall, id, rect); });
                    (moved ? times.move : times.failedMove).push_back(move);
                }
                times.close.push_back(Microseconds([&] { CloseOne(*wall, id); }));
            }
            installation.ForgetCalls();
        }
    }
    std::fprintf(stderr, "recorded sleeps: %lld ms (not waited)\n",
                 static_cast<long long>(installation.SleptFor().count()));
}

void OpenAndClose(benchmark::State& state)
{
    OpenAndCloseOn(state, false);
}

void OpenAndCloseOnRealFinder(benchmark::State& state)
{
    OpenAndCloseOn(state, true);
}

void PrintStatistics(const char* name, const MICROSECONDS& values)
{
    PrintOperationTimes(name, values, kGoalSeconds * 1e6);
}

// The figures of every run, printed when the program ends.
struct STATISTICS {
    OPERATION_TIMES times;
    OPERATION_TIMES realFinderTimes;
    ~STATISTICS()
    {
        PrintStatistics("open", times.open);
        PrintStatistics("refused open", times.refused);
        PrintStatistics("move", times.move);
        PrintStatistics("failed move", times.failedMove);
        PrintStatistics("close", times.close);
        PrintStatistics("real finder open", realFinderTimes.open);
        PrintStatistics("real finder refused open", realFinderTimes.refused);
        PrintStatistics("real finder move", realFinderTimes.move);
        PrintStatistics("real finder failed move", realFinderTimes.failedMove);
        PrintStatistics("real finder close", realFinderTimes.close);
    }
} statistics;

OPERATION_TIMES& Times(bool realFinder)
{
    return realFinder ? statistics.realFinderTimes : statistics.times;
}

} // namespace

KORVANEL_BENCH_ROW({.name = "wall_windows open, move and close (4 walls, 100 windows each)", .project = OpenAndClose,
    .baseline = FixedCostPerItem(kGoalSeconds * kOperationsPerCycle), .sizes = {100, 1000}, .minRatio = 1,
    .perItem = "cycle", .manualBaseline = true});
KORVANEL_BENCH_ROW({.name = "wall_windows open, move and close on the real finder (4 walls, 100 windows each)",
    .project = OpenAndCloseOnRealFinder, .baseline = FixedCostPerItem(kGoalSeconds * kOperationsPerCycle),
    .sizes = {100, 1000}, .minRatio = 1, .perItem = "cycle", .manualBaseline = true});
