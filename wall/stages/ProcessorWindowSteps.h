#pragma once

#include "wall/stages/WindowImageSteps.h"
#include "wall/windows/WindowScoped.h"

class CMultiWall;
class CWall;

// Sends each processor part of the window (parts of processor devices only): its parameter list while the count
// map holds a positive count for its processor (lowering it), its message pairs when it was opened there, and
// every terminal's pairs; without force, empty pairs are not sent. A move's old processors are skipped (the move
// already sent them). Results go to the working set's own list.
void ApplyProcessorWindowParts(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet,
                               PROCESSOR_COUNT_MAP& counts, bool force);
// The same for a processor window with the shown bit cleared while it is sent, so the window stays hidden.
void ApplyProcessorWindowHidden(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet,
                                PROCESSOR_COUNT_MAP& counts);
// The device step of a window that got a new source in place: a cube window collects its cubes again and loads
// their channel parameters for the new signal (looked up while the count map holds a count for the interface); a
// processor window sends its parts.
void ApplyResourcedWindow(CWall& wall, INNER_ZOLT_WINDOW_SCOPED& workingSet, PROCESSOR_COUNT_MAP& counts);
