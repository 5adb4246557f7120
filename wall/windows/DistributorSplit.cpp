/*
 * Works out which roads of a processor window fed through a distributor actually reach a display.
 * SplitWindowOverDistributor files each road under its destination, together with the distributor
 * hop's output port. It then cuts the window rectangle into halves or quarters, one per port. A
 * road is kept only when its port's piece overlaps the wall cell of the destination's processor
 * display. ProcessorTailView reduces each kept road to its trailing run of processor and
 * processor-display hops.
 */
#include "wall/windows/DistributorSplit.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/walls/RectOverlap.h"
#include "wall/walls/Wall.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

SPATH_ROAD_VIEW ProcessorTailView(const SPATH_ROAD& road)
{
    SPATH_ROAD_VIEW view{&road.src, &road.dest, {}};
    for (auto hop = road.routing.rbegin(); hop != road.routing.rend(); ++hop) {
        // The walk stops at the first other hop from the end. For example, hops matrix, processor,
        // display give the view display, processor.
        if (hop->type != RT_PROCESSOR && hop->type != RT_BHPROCDISPLAY)
            break;
        view.routing.push_back(&*hop);
    }
    return view;
}

void SplitRectByChannels(const std::set<int>& channels, const WND_RECT& rect, DISTRIBUTOR_PIECE_LIST& pieces)
{
    if (channels.size() != 2 && channels.size() != 4)
        return;
    // Halving is unsigned, so an odd size drops its last unit. For example, width 1921 gives
    // halves of 960, and the right half starts at left + 960.
    const int halfWidth = static_cast<int>(static_cast<uint32_t>(rect.width) / 2u);
    const int halfHeight = static_cast<int>(static_cast<uint32_t>(rect.height) / 2u);
    std::vector<WND_RECT> rects;
    if (channels.size() == 2) {
        rects = {{rect.left, rect.top, halfWidth, rect.height}, {rect.left + halfWidth, rect.top, halfWidth, rect.height}};
    } else {
        rects = {{rect.left, rect.top, halfWidth, halfHeight},
                 {rect.left + halfWidth, rect.top, halfWidth, halfHeight},
                 {rect.left, rect.top + halfHeight, halfWidth, halfHeight},
                 {rect.left + halfWidth, rect.top + halfHeight, halfWidth, halfHeight}};
    }
    // Pieces take channels in ascending order. For example, {5, 2} puts channel 2 on the left and
    // 5 on the right.
    auto channel = channels.begin();
    for (const WND_RECT& piece : rects)
        pieces.push_back({piece, *channel++});
}

bool GetDeviceCellRect(const CWall& wall, const std::string& key, WND_RECT& rect)
{
    const CWall::DISPLAY_DEV_PTR device = wall.FindProcessorDisplay(key);
    const std::shared_ptr<WALL_RESOURCE>& resource = wall.GetWallResource();
    if (!device || !resource)
        return false;
    // The cell is the grid position times the unit size. For example, column 2 with unitwidth 1920
    // gives left 3840.
    rect = {device->column * resource->unitwidth, device->row * resource->unitheight, resource->unitwidth,
            resource->unitheight};
    return true;
}

void CollectOverlappingPieceChannels(const DISTRIBUTOR_PIECE_LIST& pieces, const WND_RECT& rect, std::set<int>& channels)
{
    for (const DISTRIBUTOR_PIECE& piece : pieces) {
        if (RectsOverlap(piece.rect, rect))
            channels.insert(piece.channel);
    }
}

void SplitWindowOverDistributor(const std::list<SPATH_ROAD>& roads, const CWall& wall, const WND_RECT& rect,
                                SPATH_ROAD_VIEW_LIST& parts)
{
    // Each destination's roads with the distributor channel that carries them.
    std::map<std::string, std::list<std::pair<const SPATH_ROAD*, int>>> byDestination;
    std::set<int> channels;
    for (const SPATH_ROAD& road : roads) {
        const auto distributor = std::find_if(road.routing.begin(), road.routing.end(),
                                              [](const SPATH_ROUTING& hop) { return hop.type == RT_BHPROCDISTRIBUTOR; });
        // A single road without a distributor abandons the whole split, and parts is left
        // unchanged.
        if (distributor == road.routing.end())
            return;
        byDestination[road.dest.oid].emplace_back(&road, distributor->outport);
        channels.insert(distributor->outport);
    }
    // With fewer than two distinct ports there is nothing to split. Three ports also yield no
    // pieces, so no parts.
    if (channels.size() < 2)
        return;
    DISTRIBUTOR_PIECE_LIST pieces;
    SplitRectByChannels(channels, rect, pieces);
    for (const auto& [destination, filed] : byDestination) {
        WND_RECT cell;
        // Destinations are visited in key order. Parts appended for earlier destinations stay when
        // a later one has no cell.
        if (!GetDeviceCellRect(wall, destination, cell))
            return;
        std::set<int> shown;
        CollectOverlappingPieceChannels(pieces, cell, shown);
        for (const auto& [road, channel] : filed) {
            // Roads whose port's piece misses the destination's cell are left out.
            if (shown.count(channel))
                parts.push_back(ProcessorTailView(*road));
        }
    }
}
