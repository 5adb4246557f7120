#pragma once

#include "platform/ResultStatus.h"
#include "spath/search/WalkState.h"

#include <functional>
#include <memory>

class CSPathVistor;
struct SPathDecoderTarget;
struct SPathLabelBoxTarget;
struct SPathNodeTarget;
struct SPathSignalTarget;

// How a collection walks from one of its start devices: the walk driver of its walk kind, with the end spec, at
// every input of the start device or only at the drive's input. The end spec must outlive the walk.
using SPATH_KIND_WALK = std::function<RESULT_STATUS(const SPATH_DRIVE& drive, bool atInput)>;

SPATH_KIND_WALK SignalKindWalk(CSPathVistor& visitor, const SPathSignalTarget& end);
SPATH_KIND_WALK NodeKindWalk(CSPathVistor& visitor, const SPathNodeTarget& end);
SPATH_KIND_WALK LabelBoxKindWalk(CSPathVistor& visitor, const SPathLabelBoxTarget& end);
SPATH_KIND_WALK DecoderKindWalk(CSPathVistor& visitor, const SPathDecoderTarget& end);

// A walk of a collection from the start device into the main and extra road lists; the rest of the drive is the
// caller's to set.
SPATH_DRIVE CollectionDrive(const std::shared_ptr<CSPathDevice>& start, SPATH_DEVICE_SET& reachable,
                            SPATH_ROAD_LIST& main, SPATH_ROAD_LIST& extra, SPATH_STEP_LIST& steps,
                            SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough, SPATH_DEVICE_SET& used);

// Runs the walk with a pair choice and classification sets of its own, and with visited-device and refused-pair
// sets of its own where the drive brings none.
RESULT_STATUS WalkWithOwnSets(const SPATH_KIND_WALK& walk, SPATH_DRIVE drive, bool atInput);
