#pragma once

#include "platform/ResultStatus.h"
#include "spath/search/WalkState.h"

#include <functional>
#include <memory>

// The containers that a search from one window source walks with, held elsewhere: the devices avoided, the
// (device, output) pairs handed on as the pass-through set, the (device, input) pairs refused, and the steps that
// hold the outputs of the roads found.
struct SPATH_SEARCH_SETS {
    SPATH_DEVICE_SET& avoided;
    SPATH_PORT_SET& passThrough;
    SPATH_PORT_SET& refused;
    SPATH_STEP_LIST& steps;
};

// The same containers owned by one search; the holds go with it.
struct SPATH_SEARCH_STATE {
    SPATH_DEVICE_SET avoided;
    SPATH_PORT_SET passThrough;
    SPATH_PORT_SET refused;
    SPATH_STEP_LIST steps;

    SPATH_SEARCH_SETS Sets() { return {avoided, passThrough, refused, steps}; }
};

class CSPathDevice;
struct SPathNodeTarget;

// Runs a collection with the device's input probed for the time of the call, the probe's signal as the walks'
// target; a failure leaves no road.
using SPATH_PROBE_COLLECT = std::function<RESULT_STATUS(const SPathNodeTarget& target)>;
RESULT_STATUS CollectToProbedInput(const std::shared_ptr<CSPathDevice>& device, int input, SPATH_ROAD_LIST& roads,
                                   const SPATH_PROBE_COLLECT& collect);
