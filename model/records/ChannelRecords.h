#pragma once

#include <list>
#include <set>
#include <string>

// A numbered channel of a device and the signal types it supports.
struct SPATH_BASE_CHANNEL {
    int logicno = 0;
    std::set<int> support;
    std::string desc;

    virtual ~SPATH_BASE_CHANNEL() = default;
};

struct SPATH_INPUT_STATIC : SPATH_BASE_CHANNEL {
    int output_count = 1;
};

// The upstream device channel (or signal) that feeds an input; channel -1 while unset.
struct SPATH_HEADWATER {
    std::string oid;
    int type = 0;
    int channel = -1;

    friend bool operator==(const SPATH_HEADWATER&, const SPATH_HEADWATER&) = default;
};

struct SPATH_INPUT_DYNAMIC : SPATH_INPUT_STATIC {
    std::list<SPATH_HEADWATER> headwater;
};

struct SPATH_OUTPUT_STATIC : SPATH_BASE_CHANNEL {
    std::set<int> availableinput;
};
