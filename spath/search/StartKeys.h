#pragma once

#include "model/records/RoadRecords.h"

#include <cstdint>
#include <map>
#include <set>
#include <string_view>

// Where a first-pass road of a loop search starts: the source output of a road with a typed source, or the input
// of the first hop of a road without one. The name is the road's own text, valid while that road lives.
struct SPATH_START_KEY {
    std::string_view name;
    int channel = -1;

    // By name, then by channel compared as unsigned.
    bool operator<(const SPATH_START_KEY& other) const
    {
        if (name != other.name)
            return name < other.name;
        return static_cast<uint32_t>(channel) < static_cast<uint32_t>(other.channel);
    }
    bool operator==(const SPATH_START_KEY&) const = default;
};
using SPATH_START_KEY_SET = std::set<SPATH_START_KEY>;
// First-pass roads by the key of their start; roads of one key keep the order in which they were indexed.
using SPATH_ROAD_INDEX = std::multimap<SPATH_START_KEY, SPATH_ROAD*>;
