#pragma once

// What the wall code uses of the signal-path finder.

#include "model/RoadRecords.h"
#include "spath/graph/SPathFinder.h"
#include "spath/graph/SPathRoads.h"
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

// Occupy or release a window's roads: use counts, the switches recorded into the plan (which may be null) and
// the rules told who feeds what. The caller holds the finder's lock and has seen it initialised; always
// 0x80001:0.
RESULT_STATUS SPathOccupyRoutes(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* plan);
RESULT_STATUS SPathReleaseRoutes(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* plan);
// Appends the roads that end at that input of the device, as CSPathVistor::TraceOutputSource does: an
// unknown device appends nothing, and every output passed on the way is taken over once more.
void SPathTraceOutputSource(const std::string& deviceName, int input, std::list<SPATH_ROAD>& roads);
