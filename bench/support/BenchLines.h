#pragma once

#include "bench/support/BenchRow.h"

#include <cstdint>
#include <map>
#include <ostream>

// The medians of one row in nanoseconds per run, by size; a size that failed has none.
struct BENCH_MEDIANS {
    std::map<int64_t, double> project;
    std::map<int64_t, double> baseline;
    // The median of the ratios of runs taken one after the other, by size; where a size has none, the ratio is
    // that of the medians.
    std::map<int64_t, double> pairedRatio;
};

// One tab-separated line per size of the row, the fields scripts/bench puts in its table and results.json:
// name, size, project ns, baseline ns, ratio, growth, goal, verdict, the size and both times as shown, the
// baseline's growth and the growth against the baseline's (the row's growth divided by its baseline's), which
// the growth goal judges. Growth stands on the last size only (with growthPerSize on every size after the first);
// a number that was not measured is empty and makes the verdict "error".
void PrintBenchLines(std::ostream& out, const BENCH_ROW& row, const BENCH_MEDIANS& medians);
