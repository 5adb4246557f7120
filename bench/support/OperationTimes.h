#pragma once

#include <chrono>
#include <vector>

// The wall-clock times of single operations in microseconds, for the percentiles that a row's log shows beside
// its medians.
using MICROSECONDS = std::vector<double>;

template <class Work>
double Microseconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// One line on standard error: the count, mean, median, p99 and maximum of the times and the goal; nothing when
// there are no times.
void PrintOperationTimes(const char* name, MICROSECONDS values, double goalMicroseconds);
