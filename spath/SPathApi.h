#pragma once

// What the wall code uses of the signal-path finder.

#include "model/RoadRecords.h"
#include "spath/graph/SPathFinder.h"
#include "spath/graph/SwitchPlan.h"

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <string_view>

// The pseudo device that stands for a free channel of any preview device.
inline constexpr std::string_view kAutoSelectPreviewDevice = "?AutoSelectSingalPreview?";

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

// Stamps the source on every road: the identifier and channel of the source as a signal, and its signal type,
// which also goes to the first hop's input, or to the destination of a road without hops.
void SetRoadsSource(std::list<SPATH_ROAD>& roads, int signalType, const SPATH_SOURCE& source);

// A device channel as the wall keys its maps: by name (byte-wise), then channel, then flag.
struct SPATH_CHANNEL_KEY {
    std::string_view name;
    uint32_t channel = 0;
    uint8_t flag = 0;
};
bool CompareChannelKey(const SPATH_CHANNEL_KEY& left, const SPATH_CHANNEL_KEY& right);
