// The route search on a large installation (bench/spath/InstallationGraph.h) at half, the named and double size:
// building the route graph, single-cube windows opened and occupied one after another until the outputs run
// out, searches that fail, whole-wall windows, and the occupation and release of every window's roads. Each row
// sets the finder against a plain breadth-first search over the same records; the growth column compares double
// with half size. Per-search times (the thread's CPU time) and walk levels (p50, p99), of all searches and of the
// found and the failed ones apart, go to the program's log at its end.
#include "bench/spath/InstallationGraph.h"
#include "bench/spath/RawInstallation.h"
#include "bench/spath/SearchSamples.h"
#include "bench/support/BenchRow.h"
#include "model/vocabulary/ResourceTypes.h"
#include "spath/SPathApi.h"
#include "spath/graph/SPathVistor.h"
#include "spath/search/WalkBounds.h"


namespace {

const std::vector<int64_t> kScales{50, 100, 200};
constexpr int kMostRounds = 4;

// Each cube of the walls with the next signal of the list from the given one on, wall by wall.
template <class Visit>
void ForEachWindow(const std::vector<std::vector<std::string>>& walls, const std::vector<std::string>& signals,
                   const Visit& visit, size_t next = 0)
{
    for (const std::vector<std::string>& wall : walls)
        for (const std::string& cube : wall)
            visit(cube, signals[next++ % signals.size()]);
}

// One search, timed and counted in walk levels.
RESULT_STATUS TimedSearch(const std::string& row, int64_t scale, const std::string& signal,
                          const SPATH_SCOPE_SET& scope, SPATH_ROAD_LIST& roads)
{
    SPathWalkLevelCount() = 0;
    const double start = ThreadCpuMicroseconds();
    const RESULT_STATUS status = SPathFindRoutes({{signal, -1, 0, RT_SIGNAL}}, roads, scope, 0, 0);
    SearchSamples(row, scale).Add(ThreadCpuMicroseconds() - start, SPathWalkLevelCount(), status.Succeeded());
    return status;
}

void Build(benchmark::State& state)
{
    const CInstallation installation(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const double start = ThreadCpuMicroseconds();
        installation.BuildGraph();
        // The graph build's "levels" are the devices it made.
        SearchSamples("graph build (ms)", state.range(0))
            .Add((ThreadCpuMicroseconds() - start) / 1000, CSPathVistor::GetInstance().devices.size());
    }
}

void BuildRaw(benchmark::State& state)
{
    const CInstallation installation(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildRawUpstream(installation.Records()));
}

// Rounds over every cube, each window with the next signal, occupied at once, until a round finds nothing.
void SingleCubeWindows(benchmark::State& state)
{
    const CInstallation installation(static_cast<int>(state.range(0)));
    installation.BuildGraph();
    CSPathVistor& visitor = CSPathVistor::GetInstance();
    const std::vector<std::string>& signals = installation.ConnectedSignals();
    for (auto _ : state) {
        SPATH_ROAD_LIST occupied;
        size_t searches = 0;
        for (int round = 0, found = 1; round < kMostRounds && found > 0; ++round) {
            found = 0;
            ForEachWindow(
                installation.Walls(), signals,
                [&](const std::string& cube, const std::string& signal) {
                    ++searches;
                    SPATH_ROAD_LIST roads;
                    if (TimedSearch("single-cube window (us)", state.range(0), signal, {cube}, roads).Failed())
                        return;
                    ++found;
                    CSPathVistor::OccupyRoutes1(visitor, roads, nullptr, false);
                    occupied.splice(occupied.end(), roads);
                },
                searches);
        }
        state.PauseTiming();
        CSPathVistor::OccupyRoutes1(visitor, occupied, nullptr, true);
        state.ResumeTiming();
    }
}

void SingleCubeWindowsRaw(benchmark::State& state)
{
    const CInstallation installation(static_cast<int>(state.range(0)));
    const RAW_UPSTREAM upstream = BuildRawUpstream(installation.Records());
    const std::vector<std::string>& signals = installation.ConnectedSignals();
    for (auto _ : state)
        ForEachWindow(installation.Walls(), signals, [&](const std::string& cube, const std::string& signal) {
            benchmark::DoNotOptimize(FindRawPath(upstream, cube, signal));
        });
}

// Signals that reach no matrix, one window on each cube of the first wall.
void FailingSearches(benchmark::State& state)
{
    const CInstallation installation(static_cast<int>(state.range(0)));
    installation.BuildGraph();
    for (auto _ : state)
        ForEachWindow({installation.Walls().front()}, installation.LooseSignals(),
                      [&](const std::string& cube, const std::string& signal) {
                          SPATH_ROAD_LIST roads;
                          TimedSearch("failing search (us)", state.range(0), signal, {cube}, roads);
                      });
}

void FailingSearchesRaw(benchmark::State& state)
{
    const CInstallation installation(static_cast<int>(state.range(0)));
    const RAW_UPSTREAM upstream = BuildRawUpstream(installation.Records());
    for (auto _ : state)
        ForEachWindow({installation.Walls().front()}, installation.LooseSignals(),
                      [&](const std::string& cube, const std::string& signal) {
                          benchmark::DoNotOptimize(FindRawPath(upstream, cube, signal));
                      });
}

// One window over every cube of a wall, for each wall; nothing is occupied.
void WholeWallWindows(benchmark::State& state)
{
    const CInstallation installation(static_cast<int>(state.range(0)));
    installation.BuildGraph();
    const std::vector<std::string>& signals = installation.ConnectedSignals();
    for (auto _ : state) {
        size_t next = 0;
        for (const std::vector<std::string>& wall : installation.Walls()) {
            SPATH_ROAD_LIST roads;
            TimedSearch("whole-wall window (us)", state.range(0), signals[next++ % signals.size()],
                        {wall.begin(), wall.end()}, roads);
        }
    }
}

void WholeWallWindowsRaw(benchmark::State& state)
{
    const CInstallation installation(static_cast<int>(state.range(0)));
    const RAW_UPSTREAM upstream = BuildRawUpstream(installation.Records());
    const std::vector<std::string>& signals = installation.ConnectedSignals();
    for (auto _ : state) {
        size_t next = 0;
        for (const std::vector<std::string>& wall : installation.Walls()) {
            const std::string& signal = signals[next++ % signals.size()];
            for (const std::string& cube : wall)
                benchmark::DoNotOptimize(FindRawPath(upstream, cube, signal));
        }
    }
}

// The roads of one window per cube, found once.
SPATH_ROAD_LIST WindowRoads(const CInstallation& installation)
{
    SPATH_ROAD_LIST all;
    ForEachWindow(installation.Walls(), installation.ConnectedSignals(),
                  [&](const std::string& cube, const std::string& signal) {
                      SPATH_ROAD_LIST roads;
                      if (SPathFindRoutes({{signal, -1, 0, RT_SIGNAL}}, roads, {cube}, 0, 0).Succeeded())
                          all.splice(all.end(), roads);
                  });
    return all;
}

void OccupyRelease(benchmark::State& state)
{
    const CInstallation installation(static_cast<int>(state.range(0)));
    installation.BuildGraph();
    const SPATH_ROAD_LIST roads = WindowRoads(installation);
    CSPathVistor& visitor = CSPathVistor::GetInstance();
    for (auto _ : state) {
        CSPathVistor::OccupyRoutes1(visitor, roads, nullptr, false);
        CSPathVistor::OccupyRoutes1(visitor, roads, nullptr, true);
    }
}

void OccupyReleaseRaw(benchmark::State& state)
{
    const CInstallation installation(static_cast<int>(state.range(0)));
    installation.BuildGraph();
    const SPATH_ROAD_LIST roads = WindowRoads(installation);
    std::map<std::pair<std::string, int>, int> uses;
    for (auto _ : state) {
        CountRawUses(uses, roads, 1);
        CountRawUses(uses, roads, -1);
    }
}

} // namespace

KORVANEL_BENCH_ROW({.name = "spath_installation graph build", .project = Build, .baseline = BuildRaw,
    .sizes = kScales});
KORVANEL_BENCH_ROW({.name = "spath_installation single-cube windows", .project = SingleCubeWindows,
    .baseline = SingleCubeWindowsRaw, .sizes = kScales, .minRatio = 0.05});
KORVANEL_BENCH_ROW({.name = "spath_installation failing searches", .project = FailingSearches,
    .baseline = FailingSearchesRaw, .sizes = kScales, .minRatio = 0.05});
KORVANEL_BENCH_ROW({.name = "spath_installation whole-wall windows", .project = WholeWallWindows,
    .baseline = WholeWallWindowsRaw, .sizes = kScales, .minRatio = 0.05});
KORVANEL_BENCH_ROW({.name = "spath_installation occupy-release", .project = OccupyRelease,
    .baseline = OccupyReleaseRaw, .sizes = kScales});
