#pragma once

#include "cubedrv/qov3/QOV3ChannelRecord.h"
#include "cubedrv/qov3/QOV3LoadStream.h"

// The frames (command 0x10) that load a record into an engine: at protocol generation 0 fixed frames per
// record, at later generations (and for SDI inputs always) the packed stream. None for the stream
// offsets, which travel in an item of their own, or for an input without a record.
QOV3_LOAD_FRAMES BuildQOV3LoadFrames(int32_t generation, uint32_t subIndex, uint32_t inputType,
    const QOV3_CHANNEL_RECORD& record);
