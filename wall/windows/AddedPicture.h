#pragma once

#include "wall/walls/WallNeighbours.h"
#include "wall/windows/WindowScoped.h"

// A picture that the processor did not take is given back: the channels occupied for it are released, those let go
// of for it are occupied again, and the window gets back the roads it had. The caller holds the finder's lock.
void GiveBackAddedPicture(IWallPathFinder& finder, NEW_ZOLT_WINDOW_SCOPED& workingSet);
