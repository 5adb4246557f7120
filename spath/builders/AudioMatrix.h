#pragma once

#include "spath/graph/SPathNodes.h"

// Moves the processor's audio into a matrix "Audio|<oid>": AUDIO inputs leave the processor for the matrix, EP
// inputs appear on both (channels 1 to 8 of an EP input carry video into the processor, from 9 on audio into
// the matrix), every output is mirrored at 0xF100 | its low byte and AUDIO outputs leave the processor.
// Channels left without signal types are dropped. A processor without AUDIO inputs gets no matrix.
void BuildAudioMatrix(SPathNodeList& nodes, MySPathDevice<SPathProcessor>& processor);
