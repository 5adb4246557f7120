#pragma once

#include "spath/graph/SPathRoads.h"

// Empties the source of every road (identifier, type, channel -1, signal type 0); the model stays.
void ClearRoadSources(SPATH_ROAD_LIST& roads);
