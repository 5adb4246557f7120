#pragma once

#include "model/records/RoadRecords.h"
#include "spath/graph/SPathNode.h"

#include <memory>

class CSPathDevice;

// One step of a walk: a source node and the hop it becomes. A reserved step holds the node's output for the
// hop's input until it is reserved again or destroyed.
struct SPATH_STEP {
    // The node's device must be present.
    explicit SPATH_STEP(const SPATH_NODE& source);
    SPATH_STEP(const std::shared_ptr<CSPathDevice>& device, int channel, std::shared_ptr<dynamic_outport_link> link);
    ~SPATH_STEP();
    SPATH_STEP(const SPATH_STEP&) = delete;
    SPATH_STEP& operator=(const SPATH_STEP&) = delete;

    // Moves the hold to the input.
    void Reserve(int input);

    std::unique_ptr<SPATH_NODE> node;
    std::shared_ptr<SPATH_ROUTING> hop;
    bool reserved = false;
};
