/*
 * Keeps the row sources that the registration macros add during static initialisation, and
 * flattens them into the list of rows that main asks for once every source has been added.
 */
#include "bench/support/BenchRow.h"

#include <utility>

namespace {

std::vector<BENCH_ROW_SOURCE>& Sources()
{
    // Filled by static initialisers of the program's files, whatever their order.
    static std::vector<BENCH_ROW_SOURCE> sources;
    return sources;
}

} // namespace

bool AddBenchRows(BENCH_ROW_SOURCE source)
{
    Sources().push_back(std::move(source));
    return true;
}

BENCH_FUNCTION FixedCostPerItem(double seconds)
{
    return [seconds](benchmark::State& state) {
        // With 1000 items of SERIAL_FRAME_SECONDS_9600, each iteration reports 1000 × 160/9600 ≈
        // 16.7 s without doing any work.
        for (auto _ : state)
            state.SetIterationTime(seconds * static_cast<double>(state.range(0)));
    };
}

std::vector<BENCH_ROW> CollectBenchRows()
{
    std::vector<BENCH_ROW> rows;
    for (const BENCH_ROW_SOURCE& source : Sources()) {
        for (BENCH_ROW& row : source())
            rows.push_back(std::move(row));
    }
    return rows;
}
