#pragma once

#include "cubedrv/frames/CubeDriverTypes.h"
#include "cubedrv/frames/CubeFrame.h"

#include <cstdint>

// Writes the pairs of a channel-parameter list into one frame of an LCD panel, through the process-wide
// setter table, and sets the checksum. Each pair sets the command byte and its value byte, and, where its
// row says so, the value mask in byte 14 and the channel in byte 7; so with several pairs the command and
// mask of the last one stand. A name outside the table answers false at once, without a checksum.
bool ApplyQYRLCDParamList(const CHANNEL_PARAM_LIST& list, CubeFrame& frame, uint8_t channel);

// Fills the setter table once, however many threads ask; ApplyQYRLCDParamList calls it.
void FillQYRLCDParamSetters();
