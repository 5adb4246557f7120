#pragma once

#include "cubedrv/frames/CubeDriverTypes.h"
#include "cubedrv/frames/CubeFrame.h"

#include <cstdint>

// Writes the first pair of a channel-parameter list into a one-parameter frame of the newer engines: byte 9
// the sub-code of the property, bytes 10 and 11 its value; then the checksum. Offsets travel as sign and
// magnitude (0x80 in byte 10 for a negative value), other numbers high byte first, names by their codes.
// False, with bytes 9 to 11 untouched and no checksum, when no encoder has the name; an empty list only
// gets its checksum.
bool ApplyChannelValueEncoders(const CHANNEL_PARAM_LIST& list, CubeFrame& frame, int32_t generation,
    uint32_t subIndex, uint32_t inputType);

// Fills the encoder table once, however many threads ask; ApplyChannelValueEncoders calls it.
void FillChannelValueEncoders();
