#pragma once

#include "spath/SPathApi.h"
#include "spath/search/KindWalk.h"

#include <functional>
#include <memory>
#include <string>

// None of a window's display devices is known.
inline constexpr RESULT_STATUS kSPathNoDisplayDevice(MODULE_SPATH, 0x1001);

// The collection of a window's roads per display device, once for every walk kind: the walk says which. The
// visitor's Collect... and Combine... members of each kind hand their end spec to these.

RESULT_STATUS CollectScopeRoads(CSPathVistor& visitor, const SPATH_KIND_WALK& walk, SPATH_ROAD_LIST& roads,
                                const SPATH_SCOPE_SET& scope, SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                SPATH_PORT_SET& refused, SPATH_STEP_LIST& steps);
RESULT_STATUS CollectCubeRoads(CSPathVistor& visitor, const SPATH_KIND_WALK& walk, const SPATH_DEVICE_HANDLES& cubes,
                               const SPATH_KEY_SET& units, SPATH_ROAD_LIST& roads, SPATH_STEP_LIST& steps,
                               SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough, SPATH_DEVICE_SET& used);
RESULT_STATUS CollectProcessorRoads(CSPathVistor& visitor, const SPATH_KIND_WALK& walk, const SPATH_KEY_SET& units,
                                    const SPATH_DEVICE_HANDLES& processors, SPATH_ROAD_LIST& roads,
                                    SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                    SPATH_PORT_SET& refused, SPATH_DEVICE_SET& used);
RESULT_STATUS CollectOtherRoads(const SPATH_KIND_WALK& walk, const SPATH_DEVICE_HANDLES& candidates,
                                SPATH_ROAD_LIST& roads, SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided,
                                SPATH_PORT_SET& passThrough, SPATH_DEVICE_SET& used, SPATH_DEVICE_SET& reachable);
RESULT_STATUS CombineProcessorRoads(CSPathVistor& visitor, const SPATH_KIND_WALK& walk, SPATH_DEVICE_SET& reachable,
                                    SPATH_STEP_LIST& steps, SPATH_ROAD_LIST& roads, SPATH_DEVICE_SET& avoided,
                                    SPATH_PORT_SET& passThrough, SPATH_PORT_SET& refused, SPATH_DEVICE_SET& used,
                                    bool& fallback, SPATH_DEVICE_HANDLES remaining);
RESULT_STATUS CollectTargetRoads(CSPathVistor& visitor, const SPATH_KIND_WALK& walk, const SPATH_TARGET_MAP& targets,
                                 SPATH_ROAD_LIST& roads, SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                 SPATH_PORT_SET& refused, SPATH_STEP_LIST& steps);
// The same over (device name, input) keys, which may name one device at several inputs.
RESULT_STATUS CollectTargetRoads(CSPathVistor& visitor, const SPATH_KIND_WALK& walk, const SPATH_START_KEY_SET& targets,
                                 SPATH_ROAD_LIST& roads, SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                 SPATH_PORT_SET& refused, SPATH_STEP_LIST& steps);

// Walks each candidate in turn into a main road list and the extra list, preferring the reachable devices when
// there are any; `take` takes each walk's main roads. The first failure, of a walk or of `take`, empties the roads;
// otherwise the extra roads follow them.
using SPATH_TAKE_ROADS =
    std::function<RESULT_STATUS(const std::shared_ptr<CSPathDevice>& candidate, SPATH_ROAD_LIST& main)>;
RESULT_STATUS WalkEachCandidate(const SPATH_KIND_WALK& walk, const SPATH_DEVICE_HANDLES& candidates,
                                SPATH_DEVICE_SET& reachable, SPATH_ROAD_LIST& roads, SPATH_ROAD_LIST& extra,
                                SPATH_STEP_LIST& steps, SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough,
                                SPATH_DEVICE_SET& used, const SPATH_TAKE_ROADS& take);

// How many outputs a cube interface feeds from that input; 1 for any other device and for a name without device.
int GetCubeInterfaceFanout(CSPathVistor& visitor, const std::string& name, int input);

// Where the signal of a road enters its processor: the input of its first processor hop that does not put out
// IP video, or else the road's dest. The entry device is looked up only when its name changes; a road that ends
// at a VLINK or APP input raises the fallback flag.
void LocateRoadProcessorInput(bool& fallback, CSPathVistor& visitor, const SPATH_ROAD& road,
                              std::shared_ptr<CSPathDevice>& entry, int& channel, int& signalType,
                              std::list<SPATH_ROUTING>::const_iterator& hop);
