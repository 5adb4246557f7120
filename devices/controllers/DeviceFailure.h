#pragma once

#include <list>
#include <string>

// A device that did not do what a switch or release asked of it: its identifier, its name and resource type as the
// operator knows it, and why, in lines.
struct DEVICE_FAILURE {
    std::string oid;
    std::string name;
    int type = 0;
    std::string reason;

    bool operator==(const DEVICE_FAILURE&) const = default;
};
using DEVICE_FAILURES = std::list<DEVICE_FAILURE>;
