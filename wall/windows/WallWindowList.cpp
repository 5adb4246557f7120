/*
 * Moves windows on and off a wall's own list: it puts a working set's window back, pulls windows
 * of given types out for a caller's step, and drops every window after releasing its routes. Each
 * change ends with a single NotifyModeData.
 */
#include "wall/windows/WallWindowList.h"

#include "wall/walls/Wall.h"
#include "wall/windows/WindowListSteps.h"

void RestoreWallWindow(INNER_ZOLT_WINDOW_SCOPED& workingSet, CWall& wall, bool holding)
{
    // A working set whose window has already moved on has nothing to restore.
    if (workingSet.window)
        PutWindowBack(wall.Windows(), workingSet, holding);
}

void ExtractWallWindowsByType(CWall& wall, const std::set<int>& types, const std::function<void(WINDOW_PTR)>& step)
{
    OWNED_WINDOW_LIST& windows = wall.Windows().Windows();
    for (auto it = windows.begin(); it != windows.end();) {
        if (types.count((*it)->type)) {
            WINDOW_PTR window = std::move(*it);
            it = windows.erase(it);
            // The window is off the list before the step runs.
            step(std::move(window));
        } else {
            ++it;
        }
    }
    wall.Windows().NotifyModeData();
}

void ReleaseAllWallWindows(CWall& wall)
{
    IWallPathFinder& finder = *wall.Neighbours().finder;
    OWNED_WINDOW_LIST& windows = wall.Windows().Windows();
    // Routes are released without a record before the list is emptied.
    for (const WINDOW_PTR& window : windows)
        ReleaseWindowRoutes(finder, *window, nullptr);
    windows.clear();
    wall.Windows().NotifyModeData();
}
