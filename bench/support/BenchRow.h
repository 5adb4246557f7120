#pragma once

// How a benchmark program adds its rows to the table of scripts/bench.
//
// A row times the project's code against a raw baseline that does the same work with the same library, side
// by side in one run, at each of its sizes. Both functions build their fixture before the timing loop and
// handle state.range(0) items (the size) in every iteration:
//
//     void SaveSignals(benchmark::State& state)    { ...; for (auto _ : state) SaveResourceListByType(...); }
//     void SaveSignalsRaw(benchmark::State& state) { ...; for (auto _ : state) { ...pugixml calls... } }
//     KORVANEL_BENCH_ROW({.name = "xml save signals", .project = SaveSignals, .baseline = SaveSignalsRaw,
//                         .minRatio = 0.8});
//
// ratio  = baseline time / project time: 1 is as fast as the raw code, 0.5 takes twice as long.
// growth = project time at the last size / at the first: 10 for linear work from 1,000 to 10,000 items.
// A line is "ok" when its ratio reaches minRatio and, where it has one, its growth divided by the baseline's own
// growth stays within maxGrowth (1.3: the project grows at most 30% faster than the raw code).
// Rows known only at run time (one per seeded script, say) come from a generator: KORVANEL_BENCH_ROWS(Fn),
// Fn answering a std::vector<BENCH_ROW>. Each bench/<folder>/ builds one program (korvanel_bench_program in
// bench/CMakeLists.txt) whose main is the shared one: it runs every row, keeps the median CPU time of 5 runs
// per side and size, and prints a line per row and size for scripts/bench to put in its table and results.json.
// Store fixtures: bench/support/BenchResourceDb.h (a Resource.db made by the store's creation function, shared
// per kind and size, and changes timed inside a transaction that is rolled back untimed).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using BENCH_FUNCTION = std::function<void(benchmark::State&)>;

struct BENCH_ROW {
    std::string name;
    BENCH_FUNCTION project;
    BENCH_FUNCTION baseline;
    std::vector<int64_t> sizes{1000, 10000};
    double minRatio = 0;  // 0: no ratio goal
    double maxGrowth = 0; // against the baseline's growth; 0: no growth goal
    // Shows the times per item of this name ("switch") instead of per run.
    std::string perItem{};
    // The baseline gives its time with state.SetIterationTime: a fixed cost such as a device's delay.
    bool manualBaseline = false;
    // The project's work runs partly in another process (a script worker): its wall time counts, not this
    // process's CPU time.
    bool wallTime = false;
    // Growth on every size after the first, against the size before (per doubling where the sizes double),
    // instead of on the last size against the first.
    bool growthPerSize = false;
};

using BENCH_ROW_SOURCE = std::function<std::vector<BENCH_ROW>()>;

// A baseline that is a fixed cost per item, such as a device's delay or a frame's time on the line: state.range(0)
// items of that many seconds each (the row sets manualBaseline).
BENCH_FUNCTION FixedCostPerItem(double seconds);

// The time of one 16-byte frame on a serial line at 9600 baud, 8N1: 160 bits.
inline constexpr double SERIAL_FRAME_SECONDS_9600 = 160.0 / 9600.0;

// Keeps the source until main asks for the rows; answers true for the registration macros.
bool AddBenchRows(BENCH_ROW_SOURCE source);
std::vector<BENCH_ROW> CollectBenchRows();

#define KORVANEL_BENCH_JOIN2(a, b) a##b
#define KORVANEL_BENCH_JOIN(a, b) KORVANEL_BENCH_JOIN2(a, b)
#define KORVANEL_BENCH_ROWS(...) \
    [[maybe_unused]] static const bool KORVANEL_BENCH_JOIN(benchRows, __COUNTER__) = AddBenchRows(__VA_ARGS__)
#define KORVANEL_BENCH_ROW(...) \
    KORVANEL_BENCH_ROWS([] { return std::vector<BENCH_ROW>{BENCH_ROW __VA_ARGS__}; })
