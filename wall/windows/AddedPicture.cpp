/*
 * Undoes an added picture on a working set. It releases the picture's routes, cuts the window's
 * roads back to their earlier count, puts the earlier sources back and occupies those roads again.
 * The finder is only touched when it is initialised.
 */
#include "wall/windows/AddedPicture.h"

#include "spath/graph/SPathRoads.h"

#include <algorithm>

void GiveBackAddedPicture(IWallPathFinder& finder, NEW_ZOLT_WINDOW_SCOPED& workingSet)
{
    const bool routed = finder.IsInitialised();
    if (routed)
        finder.SPathReleaseRoutes(RoadPointers(workingSet.pictureRoads), nullptr);
    // In place: the window's processor routing looks into its roads.
    std::list<SPATH_ROAD>& roads = workingSet.window->spathroad;
    // min keeps this from growing the list when it already has fewer roads than were recorded.
    roads.resize(std::min(roads.size(), workingSet.roadsBeforePicture));
    SPATH_ROAD_POINTER_LIST restored;
    for (const auto& [road, source] : workingSet.sourcesBeforePicture) {
        road->src = source;
        restored.push_back(road);
    }
    if (routed && !restored.empty())
        finder.SPathOccupyRoutes(restored, nullptr);
    // Clearing both records means a second call gives back nothing more.
    workingSet.sourcesBeforePicture.clear();
    workingSet.pictureRoads.clear();
}
