#include "bench/spath/SearchSamples.h"

#include <time.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <utility>

namespace {

template <class Value>
Value Percentile(std::vector<Value> values, double share)
{
    if (values.empty())
        return Value{};
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

// The searches of one kind: all of them, those that found a road, those that failed.
enum class Kind { All, Found, Failed };

struct GROUP {
    std::vector<double> times;
    std::vector<uint64_t> levels;
};

GROUP GroupOf(const CSearchSamples& samples, Kind kind)
{
    GROUP group;
    for (const CSearchSamples::SAMPLE& sample : samples.Samples()) {
        if (kind == Kind::All || sample.found == (kind == Kind::Found)) {
            group.times.push_back(sample.time);
            group.levels.push_back(sample.levels);
        }
    }
    return group;
}

// "p50 t p99 t, levels p50 l p99 l" and the level p50 against the scale before (empty: none), when both have one.
void PrintGroup(const char* name, const GROUP& group, const GROUP& before)
{
    std::cerr << "  " << name << ' ' << group.times.size() << ": p50 " << Percentile(group.times, 0.5) << " p99 "
              << Percentile(group.times, 0.99) << ", levels p50 " << Percentile(group.levels, 0.5) << " p99 "
              << Percentile(group.levels, 0.99);
    if (!before.levels.empty() && !group.levels.empty()) {
        const uint64_t from = Percentile(before.levels, 0.5);
        const uint64_t to = Percentile(group.levels, 0.5);
        std::cerr << ", level p50 x" << (from > 0 ? std::to_string(static_cast<double>(to) / from) : "-")
                  << " of the scale before";
    }
    std::cerr << '\n';
}

// Prints every row at the end of the program, by row and then scale.
class CSampleTable {
public:
    ~CSampleTable()
    {
        const CSearchSamples* before = nullptr;
        std::string row;
        for (const auto& [key, samples] : samples_) {
            if (key.first != row) {
                row = key.first;
                before = nullptr;
            }
            std::cerr << "spath_installation " << row << " at " << key.second << "% (thread CPU time):\n";
            for (const auto& [kind, name] : {std::pair{Kind::All, "all"}, std::pair{Kind::Found, "found"},
                                             std::pair{Kind::Failed, "failed"}}) {
                const GROUP group = GroupOf(samples, kind);
                // Found and failed apart only where the row has both.
                if (kind != Kind::All && group.times.size() == samples.Samples().size())
                    break;
                PrintGroup(name, group, before ? GroupOf(*before, kind) : GROUP{});
            }
            before = &samples;
        }
    }

    std::map<std::pair<std::string, int64_t>, CSearchSamples> samples_;
};

CSampleTable table;

} // namespace

void CSearchSamples::Add(double time, uint64_t levels, bool found)
{
    samples_.push_back({time, levels, found});
}

CSearchSamples& SearchSamples(const std::string& row, int64_t scale)
{
    return table.samples_[{row, scale}];
}

double ThreadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}
