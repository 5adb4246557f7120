#pragma once

#include "spath/SPathApi.h"
#include "spath/graph/SPathNode.h"
#include "spath/graph/SPathSets.h"

#include <memory>
#include <utility>

class CSPathDevice;
struct dynamic_outport_link;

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

// An output of the anchor's device at the channel of the held output choice; device names the anchor's device.
struct SPathSiblingTarget {
    const SPATH_NODE* anchor = nullptr;
    const std::pair<int, std::shared_ptr<dynamic_outport_link>>* choice = nullptr;

    bool IsReached(const SPATH_NODE& node, CSPathDevice*& device) const;
};

// One channel of one device.
struct SPathPortTarget {
    CSPathDevice* device = nullptr;
    int channel = -1;

    bool IsReached(const SPATH_NODE& node, CSPathDevice*& named) const;
};

// A window's source at its channel: an output of the source device when there is one, or a signal that matches
// the source's name.
struct SPathSignalTarget {
    CSPathDevice* device = nullptr;
    const SPATH_SOURCE* source = nullptr;

    bool IsReached(const SPATH_NODE& node, CSPathDevice*& named) const;
};
