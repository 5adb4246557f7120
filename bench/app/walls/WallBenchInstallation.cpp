/*
 * Builds four bench walls of cubes over fake neighbours. Routing comes either from a route finder
 * that knows only each cube's place, or from the real signal-path finder over a matching database.
 * One CMultiWall is shared by a CWall per wall resource. RandomWindow draws window requests over
 * those walls, and SleptFor totals the clock's recorded sleeps.
 */
#include "bench/app/walls/WallBenchInstallation.h"

#include "app/bindings/PathFinderNeighbour.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/support/WallResources.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/SourcePoint.h"

#include <mutex>
#include <numeric>

namespace {

// The cube's place on its wall by oid, and a use count per cube input.
class CCubeRouteFinder : public IWallPathFinder {
public:
    // Keyed by cube oid and holding {row, column}, which is the reverse of the {column, row} order
    // in the wall resource's lsp.
    std::map<std::string, std::pair<int, int>> places;

    void lock() override { mutex_.lock(); }
    void unlock() override { mutex_.unlock(); }
    bool IsInitialised() override { return true; }
    // Counts each road's destination (oid, channel) up on occupy and down on release; a fully
    // released pair stays in the map at zero.
    RESULT_STATUS OccupyRoutes1(const std::list<SPATH_ROAD>& roads, SwitchPlan*, bool release) override
    {
        for (const SPATH_ROAD& road : roads)
            uses_[{road.dest.oid, road.dest.channel}] += release ? -1 : 1;
        return RESULT_STATUS(MODULE_SPATH, 0);
    }
    RESULT_STATUS OccupyRoutes2(const SPATH_ROAD_VIEW_LIST&, SwitchPlan*, bool) override
    {
        return RESULT_STATUS(MODULE_SPATH, 0);
    }
    // The cycles add no pictures and move no processor windows, which occupy through these.
    RESULT_STATUS OccupyRoutes3(const SPATH_ROAD_POINTER_LIST&, SwitchPlan*, bool) override
    {
        return RESULT_STATUS(MODULE_SPATH, 0);
    }
    // Both calls delegate to OccupyRoutes3 with the release flag, and OccupyRoutes3 only returns
    // success.
    RESULT_STATUS SPathOccupyRoutes(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record) override
    {
        return OccupyRoutes3(roads, record, false);
    }
    RESULT_STATUS SPathReleaseRoutes(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record) override
    {
        return OccupyRoutes3(roads, record, true);
    }
    RESULT_STATUS FindRoutes(const std::list<SPATH_SOURCE>& sources, const SPATH_SCOPE_SET& scope, bool,
                             std::list<SPATH_ROAD>& routes) override
    {
        return FindMarkedRoutes(sources, scope, 0, routes);
    }
    RESULT_STATUS FindRoutesAlt(const std::list<SPATH_SOURCE>&, const SPATH_TARGET_MAP&, bool,
                                std::list<SPATH_ROAD>&) override
    {
        return RESULT_STATUS(MODULE_SPATH, 0x1003);
    }
    // One road from the first source to input 3 of every cube of the scope.
    RESULT_STATUS FindMarkedRoutes(const std::list<SPATH_SOURCE>& sources, const SPATH_SCOPE_SET& scope, uint8_t,
                                   std::list<SPATH_ROAD>& routes) override
    {
        if (sources.empty())
            return RESULT_STATUS(MODULE_SPATH, 0x1004);
        // places.at throws for any scope cube not placed in the constructor. The cube input packs
        // row, column and channel 3; for example, row 2, column 5 gives (2 << 24) | (5 << 16) | 3
        // = 33882115.
        for (const std::string& cube : scope) {
            const auto& [row, column] = places.at(cube);
            const int input = (row << 24) | (column << 16) | 3;
            // Only the first source is used, and its endpoint channel is 0.
            routes.push_back(SPATH_ROAD{MakeEndpoint(sources.front().name, RT_SIGNAL, 0),
                                        MakeEndpoint(cube, RT_UNIT, input), {}});
        }
        return RESULT_STATUS(MODULE_SPATH, 0);
    }
    RESULT_STATUS FindMarkedRoutesAlt(const std::list<SPATH_SOURCE>& sources, const SPATH_TARGET_MAP& targets,
                                      uint8_t, std::list<SPATH_ROAD>& routes) override
    {
        // Forwards to FindRoutesAlt, so the marked variant fails with the same code.
        return FindRoutesAlt(sources, targets, false, routes);
    }
    RESULT_STATUS CheckDeviceRule(const std::string&, const std::string&) override
    {
        return RESULT_STATUS(MODULE_SERVER, 0);
    }
    void TraceOutputSource(const std::string&, int, std::list<SPATH_ROAD>&) override {}

private:
    std::mutex mutex_;
    std::map<std::pair<std::string, int>, int> uses_;
};

class CDroppingBroadcaster : public IWallBroadcaster {
public:
    // Clearing the list drops every message and leaves the caller's list empty.
    void PostMessages(VMSG_LIST& messages) override { messages.clear(); }
};

std::string SignalOid(int index)
{
    return "KOLM_SIGNAL.s" + std::to_string(index);
}

} // namespace

CWallBenchInstallation::CWallBenchInstallation(bool realFinder)
{
    auto finder = std::make_shared<CCubeRouteFinder>();
    for (int signal = 0; signal < kSignals; ++signal)
        fakes_.resources->Put(MakeSignal(SignalOid(signal)));
    std::vector<std::shared_ptr<WALL_RESOURCE>> resources;
    std::vector<std::vector<std::string>> cubes;
    // Each cube oid joins the wall index and the row-major cell index; wall 1, row 0, column 3
    // gives KOLM_UNIT.w1c3.
    for (int wall = 0; wall < 4; ++wall) {
        auto resource = MakeWallResource("KOLM_VWALL.w" + std::to_string(wall), kRows, kColumns, kUnitWidth,
                                         kUnitHeight);
        cubes.emplace_back();
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const std::string cube =
                    "KOLM_UNIT.w" + std::to_string(wall) + "c" + std::to_string(row * kColumns + column);
                auto record = MakeCube(cube, {0, 0});
                record->unitwidth = kUnitWidth;
                record->unitheight = kUnitHeight;
                fakes_.resources->Put(record);
                resource->lsp.push_back({cube, {column, row}});
                finder->places[cube] = {row, column};
                cubes.back().push_back(cube);
            }
        }
        resources.push_back(resource);
    }
    WALL_NEIGHBOURS neighbours = fakes_.Bind();
    // The neighbours from Bind are kept except for finder and broadcaster, which are replaced
    // here.
    neighbours.finder = finder;
    if (realFinder) {
        std::vector<std::string> signals;
        for (int signal = 0; signal < kSignals; ++signal)
            signals.push_back(SignalOid(signal));
        // The real finder's database receives the same signal oids and, for each wall, the same
        // cubes in row-major cell order, so its KOLM_VWALL.w<n> walls line up with the ones built
        // here.
        realFinder_ = std::make_unique<CWallBenchFinder>(signals, cubes, kColumns);
        neighbours.finder = std::make_shared<CPathFinderNeighbour>();
    }
    neighbours.broadcaster = std::make_shared<CDroppingBroadcaster>();
    multiWall_ = std::make_unique<CMultiWall>(neighbours);
    for (const auto& resource : resources) {
        // Every CWall is built on *multiWall_, so that wall must exist first.
        walls_.push_back(std::make_unique<CWall>(*multiWall_));
        walls_.back()->SetUp(resource);
    }
    ForgetCalls();
}

CWallBenchInstallation::~CWallBenchInstallation()
{
    // The walls are cleared explicitly, before the CMultiWall they were built on is destroyed with
    // the other members.
    walls_.clear();
}

INNER_CREATE_WND_PARAM CWallBenchInstallation::RandomWindow(std::mt19937& random) const
{
    // Half the windows cover one cube and half cover a 2 x 2 block of cubes.
    const int cubes = std::uniform_int_distribution<int>(0, 1)(random) == 0 ? 1 : 2;
    INNER_CREATE_WND_PARAM param;
    param.type = WT_LSP;
    // The start cell is drawn from 0 to kColumns - cubes (and 0 to kRows - cubes), so the window
    // never runs past the wall's right or bottom edge.
    param.wndrect.left = std::uniform_int_distribution<int>(0, kColumns - cubes)(random) * kUnitWidth;
    param.wndrect.top = std::uniform_int_distribution<int>(0, kRows - cubes)(random) * kUnitHeight;
    param.wndrect.width = cubes * kUnitWidth;
    param.wndrect.height = cubes * kUnitHeight;
    const int signal = std::uniform_int_distribution<int>(0, kSignals - 1)(random);
    // A signal is a source of no particular channel.
    param.spathroad.push_back(SPATH_ROAD{MakeEndpoint(SignalOid(signal), RT_SIGNAL, -1), {}, {}});
    return param;
}

std::chrono::milliseconds CWallBenchInstallation::SleptFor() const
{
    // Returns zero when the clock recorded no sleeps.
    const std::vector<std::chrono::milliseconds> sleeps = clock_.Sleeps();
    return std::accumulate(sleeps.begin(), sleeps.end(), std::chrono::milliseconds(0));
}
