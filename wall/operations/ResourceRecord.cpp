/*
 * Gives an existing window a new source without rebuilding its whole route. MakeResourceRecord
 * splits the window's roads into tails that start at source points, plus single-hop views of every
 * other hop. ResourceRoadsInPlace then joins each new road that ends at a source point with the
 * tails stored there. It updates occupancy in the finder and swaps the joined roads into the
 * window. The record must be made first; the second call empties it.
 */
#include "wall/operations/ResourceRecord.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/walls/MultiWall.h"

namespace {

bool IsSourcePointHop(const SPATH_ROUTING& hop, bool dvsReplaced)
{
    // A DVS hop counts as a source point only when the options report DVS as replaced.
    return hop.type == RT_UNITINTERFACE || hop.type == RT_PROCESSOR || hop.type == RT_BHPROCDISTRIBUTOR ||
           (hop.type == RT_DVS && dvsReplaced);
}

} // namespace

void MakeResourceRecord(CMultiWall& multiWall, WND_RESOURCE_RECORD& record, INNER_ZOLT_WINDOW& window)
{
    record = WND_RESOURCE_RECORD{};
    // This working set has no window of its own; it only carries the occupy record for the joined
    // roads.
    record.workingSet = std::make_unique<NEW_ZOLT_WINDOW_SCOPED>(nullptr, nullptr);
    record.window = &window;
    const bool dvsReplaced = multiWall.Options().DvsReplaced();
    for (const SPATH_ROAD& road : window.spathroad) {
        for (auto hop = road.routing.begin(); hop != road.routing.end(); ++hop) {
            if (!IsSourcePointHop(*hop, dvsReplaced)) {
                // Each view points into window.spathroad, so it stays valid only while those roads
                // do.
                record.processorRouting.push_back(SPATH_ROAD_VIEW{&road.src, &road.dest, {&*hop}});
                continue;
            }
            // Every source-point hop gets its own tail. Example: a road with hops [P, D, X] to
            // screen S stores [P, D, X] under P and [D, X] under D, while X goes to the processor
            // routing.
            const SOURCE_POINT point{hop->oid, hop->inport, true, hop->type};
            record.sourcePoints.insert(point);
            record.sourcePointMap[point][{road.dest.oid, road.dest.channel}] =
                OLD_ROAD_TAIL{road.dest, std::list<SPATH_ROUTING>(hop, road.routing.end())};
        }
    }
}

void ResourceRoadsInPlace(CMultiWall& multiWall, const std::list<SPATH_ROAD>& newRoads, WND_RESOURCE_RECORD& record)
{
    std::list<SPATH_ROAD> joined;
    for (const SPATH_ROAD& road : newRoads) {
        // New roads are looked up by destination oid and channel; a road that ends at no source
        // point is dropped.
        const auto tails = record.sourcePointMap.find(SOURCE_POINT{road.dest.oid, road.dest.channel});
        if (tails == record.sourcePointMap.end())
            continue;
        for (const auto& [destination, tail] : tails->second) {
            // Each stored tail yields one joined road. Example: a new road with hops [A] ends at
            // P, and P holds tails to S1 and S2; the result is two roads, [A, P…] to S1 and [A,
            // P…] to S2.
            SPATH_ROAD& made = joined.emplace_back(SPATH_ROAD{road.src, tail.dest, road.routing});
            made.routing.insert(made.routing.end(), tail.hops.begin(), tail.hops.end());
        }
    }

    INNER_ZOLT_WINDOW& window = *record.window;
    IWallPathFinder& finder = *multiWall.Neighbours().finder;
    if (finder.IsInitialised()) {
        if (window.flagA) {
            finder.OccupyRoutes2(record.processorRouting, nullptr, false);
            finder.OccupyRoutes1(window.spathroad, nullptr, true);
        }
        finder.OccupyRoutes1(joined, &record.workingSet->occupyRecord, false);
    }
    // The views are cleared before the roads they point into are replaced.
    record.sourcePointMap.clear();
    record.processorRouting.clear();
    record.sourcePoints.clear();
    // The window's processor routing looks into the roads it had; it cannot outlive them.
    window.entries.clear();
    window.spathroad = std::move(joined);
}
