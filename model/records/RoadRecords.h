#pragma once

#include <list>
#include <string>

// One end of a road: a device or resource, its channel (-1 for none) and the signal type there.
struct SPATH_ENDPOINT {
    std::string oid;
    int type = 0;
    int channel = -1;
    int channeloutput = 0;
    std::string model;

    friend bool operator==(const SPATH_ENDPOINT&, const SPATH_ENDPOINT&) = default;
};

// One hop of a road through a switching device.
struct SPATH_ROUTING {
    std::string oid;
    int type = 0;
    int inport = -1;
    int inportoutput = 0;
    int outport = -1;
    int outportoutput = 0;
    std::string model;

    friend bool operator==(const SPATH_ROUTING&, const SPATH_ROUTING&) = default;
};

// The signal road of one window source, from its source end through the hops to the display end.
struct SPATH_ROAD {
    SPATH_ENDPOINT src;
    SPATH_ENDPOINT dest;
    std::list<SPATH_ROUTING> routing;

    friend bool operator==(const SPATH_ROAD&, const SPATH_ROAD&) = default;
};

// A road seen through pointers into another road: its source, its destination (null for none) and some or all
// of its hops. A wall window keeps a list of these into its own roads; occupation walks them like roads.
struct SPATH_ROAD_VIEW {
    const SPATH_ENDPOINT* src = nullptr;
    const SPATH_ENDPOINT* dest = nullptr;
    std::list<const SPATH_ROUTING*> routing;
};

using SPATH_ROAD_VIEW_LIST = std::list<SPATH_ROAD_VIEW>;
