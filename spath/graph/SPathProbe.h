#pragma once

#include "spath/graph/SPathNode.h"

#include <memory>
#include <set>

class CSPathDevice;

// A source of one input as the searches list them: the input, its first signal type and the source node.
struct SPATH_CANDIDATE {
    int input = -1;
    int signalType = 0;
    const SPATH_NODE* source = nullptr;
};

// Lets a search start at one input of a device as if a signal were plugged into it: while the probe lives,
// that input's only source is a temporary signal, and afterwards it has its own sources again.
class SPATH_PROBE {
public:
    SPATH_PROBE(const std::shared_ptr<CSPathDevice>& target, int input);
    ~SPATH_PROBE();
    SPATH_PROBE(const SPATH_PROBE&) = delete;
    SPATH_PROBE& operator=(const SPATH_PROBE&) = delete;

    std::shared_ptr<CSPathDevice> signal;
    SPATH_CANDIDATE candidate;
    std::unique_ptr<SPATH_NODE> sourceNode;
    // The input's own sources while the probe lives.
    std::set<SPATH_NODE> swapSet;
    std::shared_ptr<CSPathDevice> target;
    int input;
};
