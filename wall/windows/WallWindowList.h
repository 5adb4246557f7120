#pragma once

#include "wall/windows/WindowScoped.h"

#include <functional>
#include <set>

class CWall;

// Steps on a wall's own window list. The caller holds the list's lock exclusively.

// When the working set still holds its window: the window, holding its channels as given, goes back to the end
// of the wall's list, which pushes.
void RestoreWallWindow(INNER_ZOLT_WINDOW_SCOPED& workingSet, CWall& wall, bool holding);
// Takes every window of the types off the wall and hands it to the step; the list pushes once at the end.
void ExtractWallWindowsByType(CWall& wall, const std::set<int>& types, const std::function<void(WINDOW_PTR)>& step);
