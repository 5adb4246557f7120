#pragma once

#include "spath/graph/SPathNode.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

// (device sequence, channel) pairs seen by a walk along the current switches; a pair seen again stops it.
using SPathSeenChannels = std::set<std::pair<uint64_t, int>>;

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

    // Whether the current switches bring the signal's audio to the input: the first live source device
    // decides; a signal of that name before it answers yes.
    bool FindAudioSource(std::string_view audio, const std::string& signalName);
    bool FindAudioSource(std::string_view audio, const std::string& signalName, SPathSeenChannels& seen);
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
