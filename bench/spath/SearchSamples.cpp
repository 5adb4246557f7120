#include "bench/spath/SearchSamples.h"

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

// Prints every row at the end of the program, by row and then scale, with the ratios between scales.
class CSampleTable {
public:
    ~CSampleTable()
    {
        std::string row;
        double firstMedian = 0;
        for (const auto& [key, samples] : samples_) {
            if (key.first != row) {
                row = key.first;
                firstMedian = 0;
            }
            const double median = Percentile(samples.Times(), 0.5);
            if (firstMedian == 0)
                firstMedian = median;
            std::cerr << "spath_installation " << row << " at " << key.second << "%: ";
            samples.Print(firstMedian > 0 ? median / firstMedian : 0);
        }
    }

    std::map<std::pair<std::string, int64_t>, CSearchSamples> samples_;
};

CSampleTable table;

} // namespace

void CSearchSamples::Add(double time, uint64_t levels, bool found)
{
    found_ += found ? 1 : 0;
    times_.push_back(time);
    levels_.push_back(levels);
}

void CSearchSamples::Print(double ratioToSmallest) const
{
    std::cerr << "p50 " << Percentile(times_, 0.5) << " p99 " << Percentile(times_, 0.99) << ", levels (devices "
              << "for the graph build) p50 " << Percentile(levels_, 0.5) << " p99 " << Percentile(levels_, 0.99)
              << ", p50 x" << ratioToSmallest << " of the smallest size, " << found_ << " of " << times_.size() << " found\n";
}

CSearchSamples& SearchSamples(const std::string& row, int64_t scale)
{
    return table.samples_[{row, scale}];
}
