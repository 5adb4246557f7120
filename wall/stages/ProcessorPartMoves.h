#pragma once

#include "wall/windows/WindowScoped.h"

#include <set>
#include <string>

class CWall;

// A move on the processors: builds the parts of the old position and of the new one, moves the window on each
// processor that showed it before (relative to that processor's output; a part whose output the wall does not
// list, or whose rectangle comes out empty, is marked not opened), then closes it on the old processors that the
// new position leaves. A destination part's message pairs, else the first terminal's pairs, go into its
// parameters. Processors of the skip set are left alone. Results go to the window's result.
void MoveProcessorWindowParts(const std::set<std::string>& skipped, MOVE_ZOLT_WINDOW_SCOPED& workingSet, CWall& wall,
                              bool withParameters);
// After the move: opens the window on the processors of the new position that did not show it (on an output the
// wall does not list, with an all-zero rectangle), and on such terminals whose outputs are listed.
void OpenProcessorWindowParts(CWall& wall, MOVE_ZOLT_WINDOW_SCOPED& workingSet);
