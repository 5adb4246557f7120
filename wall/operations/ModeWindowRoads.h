#pragma once

#include "model/records/RoadRecords.h"
#include "model/records/WindowRecords.h"
#include "wall/walls/WallWndMgr.h"

#include <list>

// A window's roads reduced to one road per distinct source (a source is its oid and channel; a road without one
// counts by its first hop), as window records and scenes keep them.

// Cube and processor windows: one road per distinct source, the first carrying its road's destination; when none
// results, the last road. Other windows: every road, with its source, its destination and its last hop, behind
// the first hop for a road without a source.
void ReduceWindowRoads(const std::list<SPATH_ROAD>& roads, int windowType, std::list<SPATH_ROAD>& out);
// One road per distinct source (with its destination only for windows that are neither cube nor processor
// windows), the number of distinct destination devices (after the type's bar) as the cube count, and as the loop
// count the most cube-interface hops on one road that do not belong to its own destination.
void BuildModeWindowRoads(const std::list<SPATH_ROAD>& roads, int windowType, std::list<SPATH_ROAD>& out, int& loop,
                          int& cube);
// A scene window made from the window, its roads and counts from BuildModeWindowRoads, at the end of the list.
void AppendModeWindow(const INNER_ZOLT_WINDOW& window, std::list<MODE_WINDOW>& modeWindows);
// Orders scene windows for opening, keeping the order of equals: by cube count, most first; windows on one loop
// with cubes go last.
void SortModeWindows(std::list<MODE_WINDOW>& modeWindows);
// AppendModeWindow for each window but the WT_DAP and WT_DVP ones.
void AppendModeWindows(const WINDOW_REF_LIST& windows, std::list<MODE_WINDOW>& modeWindows);
