// spath_mesh: a failing signal search from the last layer of a layered mesh of W 16x16 matrices per layer (each
// output of a layer feeding every matrix of the next, the sought signal attached nowhere), for 3, 6 and 12 layers,
// with free outputs, restricted outputs and every second layer fed through the hub. The growth on each line is
// the time against the line before: the ratio per doubling of the layers. The row names give the walk levels
// per search. No raw code does this search: the baseline is the bare work of its answer, a hand-written walk
// up the graph that visits every device feeding the start device once.
#include "bench/support/BenchRow.h"
#include "spath/graph/SPathFinder.h"
#include "spath/search/WalkBounds.h"
#include "tests/spath/FakeHost.h"
#include "tests/spath/MeshGraph.h"
#include "tests/spath/SearchContainers.h"

#include <deque>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr RESULT_STATUS NO_ROAD(MODULE_SPATH, 0x1003);
const std::vector<int64_t> LAYERS{3, 6, 12};

// The process's route graph holding only the mesh, with host functions over an empty store, while it lives.
class MeshGraph {
public:
    MeshGraph(int layers, int width, SPathMeshKind kind) : host_(store_)
    {
        StartFresh();
        AddMesh(visitor, layers, width, kind);
        start = visitor.FindDevice(MeshMatrix(layers, 1));
    }
    ~MeshGraph()
    {
        StartFresh();
        CSPathFinder::GetInstance().debugLog.reset();
    }
    MeshGraph(const MeshGraph&) = delete;
    MeshGraph& operator=(const MeshGraph&) = delete;

    // One failing search; the walk levels it took.
    uint64_t Search(SPathSearchContainers& containers, const SPathSignalTarget& target)
    {
        containers.Clear();
        SPathWalkLevelCount() = 0;
        if (visitor.SeekSignalRoads(containers.DriveFrom(start), target) != NO_ROAD)
            throw std::runtime_error("the search did not fail as expected");
        return SPathWalkLevelCount();
    }

    CSPathVistor& visitor = CSPathVistor::GetInstance();
    std::shared_ptr<CSPathDevice> start;

private:
    void StartFresh()
    {
        visitor.Reset();
        visitor.rootDevice.reset();
        visitor.Init();
    }

    CFakeResourceStore store_;
    CFakeHost host_;
};

void Search(benchmark::State& state, int width, SPathMeshKind kind)
{
    MeshGraph mesh(static_cast<int>(state.range(0)), width, kind);
    SPathSearchContainers containers;
    const SPathSignalTarget target = containers.SignalTarget("S");
    for (auto _ : state)
        benchmark::DoNotOptimize(mesh.Search(containers, target));
}

// Every device upstream of the start device, each visited once through its inputs' sources.
void WalkUpstream(benchmark::State& state, int width, SPathMeshKind kind)
{
    MeshGraph mesh(static_cast<int>(state.range(0)), width, kind);
    for (auto _ : state) {
        std::set<std::string> seen{mesh.start->name};
        std::deque<std::shared_ptr<CSPathDevice>> queue{mesh.start};
        while (!queue.empty()) {
            const std::shared_ptr<CSPathDevice> device = queue.front();
            queue.pop_front();
            for (const auto& [input, link] : device->inports) {
                for (const SPATH_NODE& source : link.sources) {
                    if (!seen.insert(source.name).second)
                        continue;
                    if (std::shared_ptr<CSPathDevice> feeder = mesh.visitor.FindDevice(source.name))
                        queue.push_back(std::move(feeder));
                }
            }
        }
        benchmark::DoNotOptimize(seen.size());
    }
}

std::string KindName(SPathMeshKind kind)
{
    switch (kind) {
    case SPathMeshKind::Free:
        return "free";
    case SPathMeshKind::Restricted:
        return "restricted";
    case SPathMeshKind::ThroughHub:
        return "through hub";
    }
    return "";
}

// "levels a/b/c": the walk levels of one search for each layer count.
std::string LevelText(int width, SPathMeshKind kind)
{
    std::string text = "levels";
    for (const int64_t layers : LAYERS) {
        MeshGraph mesh(static_cast<int>(layers), width, kind);
        SPathSearchContainers containers;
        const uint64_t levels = mesh.Search(containers, containers.SignalTarget("S"));
        text += (layers == LAYERS.front() ? " " : "/") + std::to_string(levels);
    }
    return text;
}

std::vector<BENCH_ROW> MeshRows()
{
    std::vector<BENCH_ROW> rows;
    for (const SPathMeshKind kind : {SPathMeshKind::Free, SPathMeshKind::Restricted, SPathMeshKind::ThroughHub}) {
        for (const int width : {8, 16}) {
            rows.push_back({.name = "spath_mesh " + KindName(kind) + " W=" + std::to_string(width) + " ("
                    + LevelText(width, kind) + ")",
                .project = [width, kind](benchmark::State& state) { Search(state, width, kind); },
                .baseline = [width, kind](benchmark::State& state) { WalkUpstream(state, width, kind); },
                .sizes = LAYERS, .minRatio = 0.02, .growthPerSize = true});
        }
    }
    return rows;
}

} // namespace

KORVANEL_BENCH_ROWS(MeshRows);
