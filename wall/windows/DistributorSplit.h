#pragma once

#include "model/records/RoadRecords.h"
#include "model/records/WallGeometry.h"

#include <list>
#include <set>
#include <string>

class CWall;

// A piece of a window shown through one distributor channel.
struct DISTRIBUTOR_PIECE {
    WND_RECT rect;
    int channel = 0;
};
using DISTRIBUTOR_PIECE_LIST = std::list<DISTRIBUTOR_PIECE>;

// A road seen through its trailing processor and processor-display hops, last hop first.
SPATH_ROAD_VIEW ProcessorTailView(const SPATH_ROAD& road);

// For a processor window fed through a distributor on two or four channels, appends the part of each road whose
// channel feeds a piece of the window over the road's display device. Nothing when a road has no distributor.
void SplitWindowOverDistributor(const std::list<SPATH_ROAD>& roads, const CWall& wall, const WND_RECT& rect,
                                SPATH_ROAD_VIEW_LIST& parts);
// Two channels make halves, four make quarters (left to right, then top to bottom), in ascending channel order;
// any other number makes none.
void SplitRectByChannels(const std::set<int>& channels, const WND_RECT& rect, DISTRIBUTOR_PIECE_LIST& pieces);
// The cell of the processor device filed under the key; false when the wall has none.
bool GetDeviceCellRect(const CWall& wall, const std::string& key, WND_RECT& rect);
// Adds the channel of every piece that overlaps the rectangle.
void CollectOverlappingPieceChannels(const DISTRIBUTOR_PIECE_LIST& pieces, const WND_RECT& rect, std::set<int>& channels);
