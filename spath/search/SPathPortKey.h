#pragma once

#include "spath/graph/SPathNode.h"
#include "spath/graph/SPathSets.h"

// A path node with one of its device's channels: the key of the walks' (device, channel) sets.
struct SPATH_PORT_KEY : SPATH_NODE {
    SPATH_PORT_KEY(const SPATH_NODE& node, int port) : SPATH_NODE(node), port(port) {}

    SPATH_DEVICE_PORT ToPair() const { return {GetDevicePtr(), port}; }

    int port;
};
