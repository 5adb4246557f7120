#pragma once

#include "model/records/WallGeometry.h"

#include <list>
#include <string>
#include <string_view>

// Clear areas of a scene in one text column: per area "left,top,width,height," and then "/".
std::string AreasToText(const std::list<WND_RECT>& areas);
// Each segment gives at most four numbers (a missing one 0, one that is no number 0); an area without
// width or height is dropped.
std::list<WND_RECT> TextToAreas(std::string_view text);
