#pragma once

#include "spath/graph/SPathRoads.h"
#include "spath/graph/SPathSets.h"
#include "spath/graph/SPathStep.h"
#include "spath/graph/SourceCandidates.h"

#include <list>
#include <memory>
#include <set>

// Reservations of a search; destroying a reserved step releases its output.
using SPATH_STEP_LIST = std::list<std::unique_ptr<SPATH_STEP>>;

// What a fan-out sub-walk needs of the walk that runs it: the device whose input the driver feeds, and the
// driver's current candidate (driver walks) or the start channel (walks started at a node).
struct SPATH_SUBWALK_CONTEXT {
    std::shared_ptr<CSPathDevice> start;
    const SPATH_CANDIDATE* candidate = nullptr;
    int startChannel = -1;
};

// The containers that one search hands from level to level. The starter of the search owns them; a level
// passes them on, replacing some for its recursion.
struct SPATH_WALK_STATE {
    bool preferDirect = false;
    SPATH_DEVICE_SET* reachable = nullptr;
    // The roads found; the roads joined from fan-out sub-walks.
    SPATH_ROAD_LIST* roads = nullptr;
    SPATH_ROAD_LIST* extraRoads = nullptr;
    // Set once a fan-out sub-walk ran.
    bool* subWalk = nullptr;
    // Receives the reservations of the path found.
    SPATH_STEP_LIST* steps = nullptr;
    // Devices not to be entered; grows with every dead end.
    SPATH_DEVICE_SET* avoided = nullptr;
    SPATH_PORT_SET* passThrough = nullptr;
    // Device inputs not to be used.
    SPATH_PORT_SET* refused = nullptr;
    // Devices through which a sub-route was found.
    SPATH_DEVICE_SET* used = nullptr;
    // The current path: every device on it, DVS and preview devices, the others.
    SPATH_DEVICE_SET* visited = nullptr;
    SPATH_DEVICE_SET* streamers = nullptr;
    SPATH_DEVICE_SET* others = nullptr;
    // The calling level's output is wide.
    bool callerWide = false;
    // The calling level may still retry through the IP-video hub.
    bool mayRetry = true;
    // Models of which a path passes at most one on an IP-video link, and whether it passed one.
    const SPATH_NAME_SET* nameSet = nullptr;
    bool nameSetFlag = false;
    SPATH_PAIR_CHOICE* pairChoice = nullptr;
    // Read by candidate collection while a fan-out sub-walk runs.
    SPATH_DEVICE_SET* classification1 = nullptr;
    SPATH_DEVICE_SET* classification2 = nullptr;
    // Devices never tried as candidates.
    SPATH_DEVICE_SET* scratch = nullptr;
};

// The caller's containers for a driver: the walk drivers feed one input (or every input, -1) of the start device;
// the node-start drivers walk from its output `input`.
struct SPATH_DRIVE {
    std::shared_ptr<CSPathDevice> start;
    int input = -1;
    bool preferDirect = false;
    SPATH_DEVICE_SET* reachable = nullptr;
    SPATH_ROAD_LIST* roads = nullptr;
    // Walk drivers only: the roads joined from fan-out sub-walks.
    SPATH_ROAD_LIST* extraRoads = nullptr;
    SPATH_STEP_LIST* steps = nullptr;
    SPATH_DEVICE_SET* avoided = nullptr;
    SPATH_PORT_SET* passThrough = nullptr;
    SPATH_DEVICE_SET* used = nullptr;
    SPATH_DEVICE_SET* visited = nullptr;
    // Walk drivers only: inputs of the start device not to be tried; may be absent.
    const std::set<int>* skipped = nullptr;
    SPATH_PORT_SET* refused = nullptr;
    SPATH_PAIR_CHOICE* pairChoice = nullptr;
    // Walk drivers only.
    SPATH_DEVICE_SET* classification1 = nullptr;
    SPATH_DEVICE_SET* classification2 = nullptr;
    // Walk drivers only: the caller's sub-walk flag (the extra walks of a fan-out); absent, the driver keeps its own.
    bool* subWalk = nullptr;
    // Node-start drivers only: the path's streamers and other devices.
    SPATH_DEVICE_SET* streamers = nullptr;
    SPATH_DEVICE_SET* others = nullptr;
};

// A walk's state made of a driver's containers; the driver sets what it keeps itself.
SPATH_WALK_STATE WalkStateOf(const SPATH_DRIVE& drive);
