#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Times and walk levels of single searches of one row and scale, gathered over every run of the program and
// printed to standard error (the program's log) as p50 and p99 when it ends.
class CSearchSamples {
public:
    void Add(double time, uint64_t levels, bool found = true);
    const std::vector<double>& Times() const { return times_; }
    // One line: the percentiles, and the median against the one of the smallest scale.
    void Print(double ratioToSmallest) const;

private:
    std::vector<double> times_;
    std::vector<uint64_t> levels_;
    size_t found_ = 0;
};

CSearchSamples& SearchSamples(const std::string& row, int64_t scale);
