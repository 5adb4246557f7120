#pragma once

#include "spath/graph/SPathNode.h"

#include <map>
#include <set>

// A channel of a route-graph device.
struct link_channel {
    std::set<int> support;
    // Input links: how many routes the input may carry by its rule (0 or less, no limit).
    int limit = 0;
    bool wide = false;

    virtual ~link_channel() = default;
    // The first signal type carried, 0 when none.
    int SmallestSignalType() const { return support.empty() ? 0 : *support.begin(); }
};

// An input and every upstream source that can feed it.
struct inport_link_channel : link_channel {
    std::set<SPATH_NODE> sources;
};

struct outport_link_channel : link_channel {
    // Inputs that may be switched to the output; empty means any.
    std::set<int> availableInputs;
};

// An output and its use. It outlives a rebuild of its device; an output that leaves the device is flagged
// stale, so that holders of the old link look it up again.
struct dynamic_outport_link : outport_link_channel {
    int useCount = 0;
    int currentInput = -1;
    // Decoders: uses per input.
    std::map<int, int> inputCounts;
    bool stale = false;
};
