#pragma once

#include "platform/ResultStatus.h"
#include "wall/windows/WindowScoped.h"

#include <list>

class CMultiWall;

// Prepares a move: the source points where the route search starts, the roads that can stay and, for a window
// fed through a distributor, its processor tails. The per-output flag tells that the new position lies on a
// processor built per output. 0x10001:0x3012 for a per-output move of a window that does not hold its channels,
// 0x10001:0x3003 when no source point is found; only on success does the working set take the window.
RESULT_STATUS PrepareMoveWorkingSet(CMultiWall& multiWall, MOVE_ZOLT_WINDOW_SCOPED& workingSet, WINDOW_PTR& window,
                                    bool perOutput);
// Puts the old roads' heads back in front of the roads found from the source points, adds the kept roads and
// orders the roads by source: the window's sources first, in their order. Roads that start at no source point
// stay as found; an empty result leaves the roads as they are.
void RebuildMoveRoads(MOVE_ZOLT_WINDOW_SCOPED& workingSet, std::list<SPATH_ROAD>& roads);
