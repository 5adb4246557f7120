#pragma once

// What the wall code uses of the signal-path finder.

#include "model/records/RoadRecords.h"
#include "spath/graph/SPathFinder.h"
#include "spath/graph/SPathRoads.h"
#include "spath/graph/SwitchPlan.h"
#include "spath/search/StartKeys.h"

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <string_view>

class CSPathVistor;
struct SPATH_SEARCH_SETS;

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

    // Second pass of a search with several sources or with the enable mark: the roads from this source to the
    // outputs (LinkOutputTargets) or inputs (LinkInputTargets) at which the first pass's roads start. The sets'
    // pass-through pairs are the excluded (device, output) pairs, its refused pairs the excluded (device, input)
    // pairs; the holds of the roads found go to its steps. 0x80001:0x1003 for an unknown device in mode 1 and
    // for a mode other than 0 or 1.
    RESULT_STATUS LinkOutputTargets(CSPathVistor& visitor, const SPATH_START_KEY_SET& keys, SPATH_ROAD_LIST& roads,
                                    const SPATH_SEARCH_SETS& sets) const;
    RESULT_STATUS LinkInputTargets(CSPathVistor& visitor, const SPATH_START_KEY_SET& keys, SPATH_ROAD_LIST& roads,
                                   const SPATH_SEARCH_SETS& sets) const;
};

// The display devices that a window's roads must reach.
using SPATH_SCOPE_SET = std::set<std::string>;
// The display devices with the input channel of each that must carry the signal.
using SPATH_TARGET_MAP = std::map<std::string, int32_t>;

// The roads of a window from its sources to its display devices (the scope), or to given inputs of them (the
// target map), as the window's routing list needs them. One source: the single-source search (the marked one
// with enableMark), with the audio handling that audioWindow asks for; two or more: the search with several
// sources; none: 0x80001:0x1004 with the routes untouched. Every failure leaves no road. The caller holds the
// finder's lock and has seen it initialised; the holds that a search takes are released before it returns.
RESULT_STATUS SPathFindRoutes(const std::list<SPATH_SOURCE>& sources, SPATH_ROAD_LIST& routes,
                              const SPATH_SCOPE_SET& scope, uint8_t enableMark, uint8_t audioWindow);
RESULT_STATUS SPathFindRoutesAlt(const std::list<SPATH_SOURCE>& sources, SPATH_ROAD_LIST& routes,
                                 const SPATH_TARGET_MAP& targets, uint8_t enableMark, uint8_t audioWindow);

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
