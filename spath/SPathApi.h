#pragma once

// What the wall code uses of the signal-path finder.

#include "spath/graph/SPathFinder.h"
#include "spath/graph/SwitchPlan.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

// Where a window's signal comes from: a signal, or an output of a route-graph device.
struct SPATH_SOURCE {
    std::string name;
    // Output channel of the source device; -1 for none or any.
    int32_t channel = -1;
    // 0: start at any output of the source device; 1: start exactly at `channel`.
    uint8_t mode = 0;
    // Resource type of the source.
    int32_t type = 0;
};

// The display devices that a window's roads must reach.
using SPATH_SCOPE_SET = std::set<std::string>;
// The display devices with the input channel of each that must carry the signal.
using SPATH_TARGET_MAP = std::map<std::string, int32_t>;
