#pragma once

#include "model/records/WallGeometry.h"

// Two rectangles overlap when their centres are closer than half their summed widths and half their summed
// heights, in unsigned 32-bit arithmetic as the wall canvas computes it.
bool RectsOverlap(const WND_RECT& a, const WND_RECT& b);
