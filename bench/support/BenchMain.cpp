// The main of every benchmark program: runs both sides of each row at each size 5 times, alternating, so that
// both sides see the same state of the machine, and prints the row lines: the medians of those runs and the
// median of their ratios run by run.
// Times are the process's CPU time (user and system), so that other programs on a shared machine do not
// count; a baseline that states its time itself (a device's delay) keeps that time, and a project whose work runs
// partly in another process (a script worker) takes the wall time.
#include "bench/support/BenchLines.h"
#include "bench/support/BenchRow.h"

#include <malloc.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Keeps the time of every run, by "name/size"; shows progress on standard error.
class MedianCollector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string key = run.run_name.function_name + "/" + run.run_name.args;
            ran_.insert(run.run_name.function_name);
            const bool wall = run.run_name.time_type == "manual_time" || run.run_name.time_type == "real_time";
            const double time = wall ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            if (run.error_occurred) {
                std::cerr << key << ": " << run.error_message << '\n';
            } else if (run.run_type == Run::RT_Iteration) {
                times_[key].push_back(time);
                std::cerr << key << ": " << time << " ns\n";
            }
        }
    }

    // The median times of one side of a row, by size.
    std::map<int64_t, double> Side(const std::string& name, const std::vector<int64_t>& sizes) const
    {
        std::map<int64_t, double> bySize;
        for (const int64_t size : sizes) {
            const auto found = times_.find(name + "/" + std::to_string(size));
            if (found != times_.end())
                bySize[size] = Median(found->second);
        }
        return bySize;
    }

    // By size, the median of baseline / project over the runs of both sides in the order they ran: the runs
    // alternate, so each pair saw the same state of the machine.
    std::map<int64_t, double> PairedRatios(const std::string& row, const std::vector<int64_t>& sizes) const
    {
        std::map<int64_t, double> bySize;
        for (const int64_t size : sizes) {
            const auto project = times_.find(row + "|project/" + std::to_string(size));
            const auto baseline = times_.find(row + "|baseline/" + std::to_string(size));
            if (project == times_.end() || baseline == times_.end())
                continue;
            std::vector<double> ratios;
            for (size_t run = 0; run < std::min(project->second.size(), baseline->second.size()); ++run) {
                if (project->second[run] > 0)
                    ratios.push_back(baseline->second[run] / project->second[run]);
            }
            if (!ratios.empty())
                bySize[size] = Median(ratios);
        }
        return bySize;
    }

    // False for a row side that a filter left out.
    bool Ran(const std::string& name) const { return ran_.count(name) > 0; }

private:
    static double Median(std::vector<double> times)
    {
        std::sort(times.begin(), times.end());
        const size_t middle = times.size() / 2;
        return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    }

    std::map<std::string, std::vector<double>> times_;
    std::set<std::string> ran_;
};

// Both sides of a row alternate this many times at each size.
constexpr int kRunsPerSide = 5;

enum class TIMED { Cpu, Wall, Manual };

void Register(const std::string& name, const BENCH_FUNCTION& function, int64_t size, TIMED timed)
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
    benchmark->Arg(size);
    benchmark->Unit(benchmark::kNanosecond);
    if (timed == TIMED::Manual)
        benchmark->UseManualTime();
    else if (timed == TIMED::Wall)
        benchmark->UseRealTime();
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
    std::string defaults[] = {"--benchmark_min_time=0.2"};
    for (std::string& option : defaults)
        args.push_back(option.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    const std::vector<BENCH_ROW> rows = CollectBenchRows();
    // In the order of registration: the machine's speed drifts over seconds, and each side's runs are taken
    // between the other's.
    for (const BENCH_ROW& row : rows) {
        for (const int64_t size : row.sizes) {
            for (int run = 0; run < kRunsPerSide; ++run) {
                Register(row.name + "|project", row.project, size, row.wallTime ? TIMED::Wall : TIMED::Cpu);
                Register(row.name + "|baseline", row.baseline, size, row.manualBaseline ? TIMED::Manual : TIMED::Cpu);
            }
        }
    }
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    for (const BENCH_ROW& row : rows) {
        if (!collector.Ran(row.name + "|project") && !collector.Ran(row.name + "|baseline"))
            continue;
        const BENCH_MEDIANS medians{collector.Side(row.name + "|project", row.sizes),
            collector.Side(row.name + "|baseline", row.sizes), collector.PairedRatios(row.name, row.sizes)};
        PrintBenchLines(std::cout, row, medians);
    }
    return 0;
}
