/*
 * Stops a wall's protection thread: the stop event is set before the join so that the thread can
 * end and the join can return.
 */
#include "cubesdk/tables/WallScreenProtect.h"

void StopScreenProtect(WALL_SCREEN_PROTECT& wall)
{
    std::lock_guard lock(wall.lock);
    if (wall.stopEvent)
        wall.stopEvent->Set();
    if (wall.thread.joinable())
        wall.thread.join();
    wall.stopEvent.reset();
}
