#pragma once

#include "spath/graph/SPathNode.h"
#include "spath/graph/SPathSets.h"

class CSPathDevice;

// End tests of the upstream walks: when a node counts as the sought source. An absent set is empty.

// An output of a label box whose (device, channel) is not taken yet.
struct SPathLabelBoxTarget {
    const SPATH_PORT_SET* taken = nullptr;

    bool IsReached(const SPATH_NODE& node) const;
};

// An output of a decoder, or of a device with an input that may carry several streams (named through input
// and signalType; the inputs found unable to are added to singleStream).
struct SPathDecoderTarget {
    const SPATH_PORT_SET* taken = nullptr;
    SPATH_PORT_SET* singleStream = nullptr;

    bool IsReached(const SPATH_NODE& node, int& input, int& signalType) const;
};

// One given output; device names the target's device.
struct SPathNodeTarget {
    const SPATH_NODE* node = nullptr;

    bool IsReached(const SPATH_NODE& candidate, CSPathDevice*& device) const;
};
