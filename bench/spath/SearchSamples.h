#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Times and walk levels of single searches of one row and scale, gathered over every run of the program and
// printed to standard error (the program's log) when it ends: the p50 and p99 of all searches, then of the
// searches that found a road and of those that failed apart, each level p50 against the one of the scale before
// (the scales double).
class CSearchSamples {
public:
    void Add(double time, uint64_t levels, bool found = true);

    struct SAMPLE {
        double time;
        uint64_t levels;
        bool found;
    };
    const std::vector<SAMPLE>& Samples() const { return samples_; }

private:
    std::vector<SAMPLE> samples_;
};

CSearchSamples& SearchSamples(const std::string& row, int64_t scale);

// The time the calling thread has run, in microseconds: other programs on a shared machine do not count.
double ThreadCpuMicroseconds();
