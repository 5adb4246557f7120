/*
 * Reduces window roads to the forms that scenes keep, and orders scene windows. ForEachNewSource
 * keeps one road per source oid and channel, or, for a road without a source, per first hop, with
 * a processor's pseudo outputs counted as one. ReduceWindowRoads and BuildModeWindowRoads add
 * destinations depending on the window type. BuildModeWindowRoads also counts distinct destination
 * devices and loop hops, and SortModeWindows orders scene windows by those counts.
 */
#include "wall/operations/ModeWindowRoads.h"

#include "model/helpers/TypedName.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/walls/PseudoOutports.h"
#include "wall/walls/WindowTypeGroups.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

// A processor's pseudo outputs count as one.
int HopOutport(const SPATH_ROUTING& hop)
{
    // Any processor outport at or above FIRST_PSEUDO_OUTPORT maps to -1, so first hops that differ
    // only in pseudo output count as one.
    return hop.type == RT_PROCESSOR && static_cast<uint32_t>(hop.outport) >= FIRST_PSEUDO_OUTPORT ? -1 : hop.outport;
}

bool HasSource(const SPATH_ROAD& road)
{
    return road.src.type != 0;
}

// Calls made(road that made it, new road) for each road that brings a source not seen before: a road with a
// source gives a road with that source, one without a source but with hops a road holding that first hop.
template <class Made>
void ForEachNewSource(const std::list<SPATH_ROAD>& roads, std::list<SPATH_ROAD>& out, Made made)
{
    // The sets are separate, so a road with a source never suppresses a road without one.
    std::set<std::pair<std::string, int>> sources;
    std::set<std::tuple<std::string, int, int>> firstHops;
    for (const SPATH_ROAD& road : roads) {
        if (HasSource(road)) {
            if (!sources.emplace(road.src.oid, road.src.channel).second)
                continue;
            out.emplace_back().src = road.src;
        } else if (!road.routing.empty()) {
            const SPATH_ROUTING& hop = road.routing.front();
            if (!firstHops.emplace(hop.oid, hop.inport, HopOutport(hop)).second)
                continue;
            out.emplace_back().routing.push_back(hop);
        } else {
            // A road with neither source nor hops adds nothing, and the callback is not called for
            // it.
            continue;
        }
        made(road, out.back());
    }
}

} // namespace

void ReduceWindowRoads(const std::list<SPATH_ROAD>& roads, int windowType, std::list<SPATH_ROAD>& out)
{
    if (!IsCubeWindowType(windowType) && !IsProcessorWindowType(windowType)) {
        for (const SPATH_ROAD& road : roads) {
            SPATH_ROAD& made = out.emplace_back();
            if (HasSource(road))
                made.src = road.src;
            made.dest = road.dest;
            if (road.routing.empty())
                continue;
            if (!HasSource(road))
                made.routing.push_back(road.routing.front());
            // A one-hop road without a source gets that hop twice, as first and as last.
            made.routing.push_back(road.routing.back());
        }
        return;
    }
    bool first = true;
    ForEachNewSource(roads, out, [&](const SPATH_ROAD& road, SPATH_ROAD& made) {
        // std::exchange hands the destination only to the first new road.
        if (std::exchange(first, false))
            made.dest = road.dest;
    });
    // first still true means no road brought a new source or hop, for example when every road
    // lacked both; then the last road is copied whole.
    if (first && !roads.empty())
        out.push_back(roads.back());
}

void BuildModeWindowRoads(const std::list<SPATH_ROAD>& roads, int windowType, std::list<SPATH_ROAD>& out, int& loop,
                          int& cube)
{
    const bool keepsDestination = !IsCubeWindowType(windowType) && !IsProcessorWindowType(windowType);
    ForEachNewSource(roads, out, [&](const SPATH_ROAD& road, SPATH_ROAD& made) {
        if (keepsDestination)
            made.dest = road.dest;
    });
    std::set<std::string_view> destinations;
    loop = 0;
    for (const SPATH_ROAD& road : roads) {
        const std::string_view destination = SplitTypedName(road.dest.oid);
        destinations.insert(destination);
        const auto loops = std::count_if(road.routing.begin(), road.routing.end(), [&](const SPATH_ROUTING& hop) {
            // A cube-interface hop counts as a loop when its oid does not contain the road's
            // destination device name.
            return hop.type == RT_UNITINTERFACE && hop.oid.find(destination) == std::string::npos;
        });
        // loop is the most loop hops on any one road, not their sum.
        loop = std::max(loop, static_cast<int>(loops));
    }
    cube = static_cast<int>(destinations.size());
}

void AppendModeWindow(const INNER_ZOLT_WINDOW& window, std::list<MODE_WINDOW>& modeWindows)
{
    MODE_WINDOW& mode = modeWindows.emplace_back();
    // The base part is copied whole, and its roads are then replaced by the built ones.
    static_cast<ZOLT_BASE_WINDOW&>(mode) = window;
    mode.spathroad.clear();
    BuildModeWindowRoads(window.spathroad, window.type, mode.spathroad, mode.loop, mode.cube);
}

void SortModeWindows(std::list<MODE_WINDOW>& modeWindows)
{
    const auto last = [](const MODE_WINDOW& window) { return window.loop == 1 && window.cube != 0; };
    // std::list::sort is a stable merge sort.
    modeWindows.sort([&](const MODE_WINDOW& a, const MODE_WINDOW& b) {
        // Windows with cube counts 2 and 5 and a loop-1 window with cube count 3 end up as 5, 2,
        // 3; windows that both go last keep their order.
        if (last(a) != last(b))
            return last(b);
        return !last(a) && a.cube > b.cube;
    });
}

void AppendModeWindows(const WINDOW_REF_LIST& windows, std::list<MODE_WINDOW>& modeWindows)
{
    for (const INNER_ZOLT_WINDOW* window : windows) {
        if (window->type != WT_DAP && window->type != WT_DVP)
            AppendModeWindow(*window, modeWindows);
    }
}
