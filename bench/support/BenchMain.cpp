// The main of every benchmark program: registers both sides of each row at each size, runs them with the
// medians of 5 repetitions in random order, so that both sides see the same load, and prints the row lines.
// Times are the process's CPU time (user and system), so that other programs on a shared machine do not
// count; a baseline that states its time itself (a device's delay) keeps that time.
#include "bench/support/BenchLines.h"
#include "bench/support/BenchRow.h"

#include <malloc.h>

#include <exception>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Keeps the median time of every benchmark, by "name/size"; shows progress on standard error.
class MedianCollector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string key = run.run_name.function_name + "/" + run.run_name.args;
            ran_.insert(run.run_name.function_name);
            const bool manual = run.run_name.time_type == "manual_time";
            const double time = manual ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            if (run.error_occurred) {
                std::cerr << key << ": " << run.error_message << '\n';
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[key] = time;
                std::cerr << key << ": " << time << " ns\n";
            } else if (run.run_type == Run::RT_Iteration) {
                // A single repetition has no median of its own.
                medians_.try_emplace(key, time);
            }
        }
    }

    // The medians of one side of a row, by size.
    std::map<int64_t, double> Side(const std::string& name, const std::vector<int64_t>& sizes) const
    {
        std::map<int64_t, double> bySize;
        for (const int64_t size : sizes) {
            const auto found = medians_.find(name + "/" + std::to_string(size));
            if (found != medians_.end())
                bySize[size] = found->second;
        }
        return bySize;
    }

    // False for a row side that a filter left out.
    bool Ran(const std::string& name) const { return ran_.count(name) > 0; }

private:
    std::map<std::string, double> medians_;
    std::set<std::string> ran_;
};

void Register(const std::string& name, const BENCH_FUNCTION& function, const std::vector<int64_t>& sizes, bool manual)
{
    // A fixture or baseline that fails marks its line instead of ending the program.
    const auto guarded = [function](benchmark::State& state) {
        try {
            function(state);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    };
    benchmark::internal::Benchmark* benchmark = benchmark::RegisterBenchmark(name.c_str(), guarded);
    for (const int64_t size : sizes)
        benchmark->Arg(size);
    benchmark->Unit(benchmark::kNanosecond);
    if (manual)
        benchmark->UseManualTime();
}

} // namespace

int main(int argc, char** argv)
{
    // Freed memory stays with the process, as in a server that has run for a while: otherwise every large
    // document or list pays the kernel again for the pages the previous iteration gave back.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    // Defaults first, so that options on the command line (a --benchmark_filter, say) still override them.
    std::vector<char*> args{argv[0]};
    std::string defaults[] = {"--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
        "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.2"};
    for (std::string& option : defaults)
        args.push_back(option.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    const std::vector<BENCH_ROW> rows = CollectBenchRows();
    for (const BENCH_ROW& row : rows) {
        Register(row.name + "|project", row.project, row.sizes, false);
        Register(row.name + "|baseline", row.baseline, row.sizes, row.manualBaseline);
    }
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    for (const BENCH_ROW& row : rows) {
        if (!collector.Ran(row.name + "|project") && !collector.Ran(row.name + "|baseline"))
            continue;
        const BENCH_MEDIANS medians{collector.Side(row.name + "|project", row.sizes),
            collector.Side(row.name + "|baseline", row.sizes)};
        PrintBenchLines(std::cout, row, medians);
    }
    return 0;
}
