#pragma once

#include "spath/search/WalkState.h"
#include "spath/search/WalkTargets.h"

#include <list>
#include <memory>
#include <string>

// Every container of one search, for walks and drivers started by hand.
struct SPathSearchContainers {
    // Empties the roads, steps, device and port sets and pair choices, as at the start of a search.
    void Clear();

    SPATH_WALK_STATE State();
    // The containers of a driver from the device's input (or, for drivers started at a node, output).
    SPATH_DRIVE DriveFrom(std::shared_ptr<CSPathDevice> start, int input = -1);
    // A target for the signal of that name at channel -1.
    SPathSignalTarget SignalTarget(const std::string& name);

    SPATH_ROAD_LIST roads, extraRoads;
    SPATH_STEP_LIST steps;
    SPATH_DEVICE_SET reachable, avoided, used, visited, streamers, others, classification1, classification2, scratch;
    SPATH_PORT_SET passThrough, refused;
    SPATH_PAIR_CHOICE pairs;
    SPATH_NAME_SET names;
    bool subWalk = false;
    std::list<SPATH_SOURCE> sources;
};
