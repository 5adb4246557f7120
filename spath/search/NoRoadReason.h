#pragma once

#include "model/records/ResourceRecords.h"
#include "model/records/WallRecords.h"

#include <map>
#include <string>
#include <utility>

// The window that holds each (device identifier, output) on the wall.
using OUTPUT_HOLDERS = std::map<std::pair<std::string, int>, int>;

// Why a window of the signal finds no road to the wall's cubes under the rectangle (wall units), read from the channels
// stored for the cubes and the devices upstream of them: for the first cube without a free road, either an output on
// the way that carries another input (and the window holding it), or the cube input that is wired to a deleted device
// or lacks a source, with the way to connect one; where the way to its inputs is free, the window in holders whose road
// ends in the cube. Empty when every cube has a free road as far as the stored channels tell, or when a device on the
// way is of a kind whose channels are not read here.
std::string ExplainNoRoad(
    const WALL_RESOURCE& wall, const ZOLT_RESOURCE& signal, const WND_RECT& rect, const OUTPUT_HOLDERS& holders);
