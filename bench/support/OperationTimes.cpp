/*
 * Sorts its own copy of the times and prints their summary on standard error.
 */
#include "bench/support/OperationTimes.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

void PrintOperationTimes(const char* name, MICROSECONDS values, double goalMicroseconds)
{
    if (values.empty())
        return;
    std::sort(values.begin(), values.end());
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    const auto at = [&values](double share) {
        // The index is the share times the count, clamped to the last index: with 10 values, p99
        // gives index 9 and the median gives index 5, the upper of the two middle values.
        return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
    };
    std::fprintf(stderr, "%-24s count %zu  mean %.1f us  median %.1f us  p99 %.1f us  max %.1f us  goal %.0f us\n",
                 name, values.size(), mean, at(0.5), at(0.99), values.back(), goalMicroseconds);
}
