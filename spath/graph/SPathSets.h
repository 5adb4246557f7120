#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

class CSPathDevice;

// The sets and maps of a route search hold raw device pointers, ordered by the devices' creation so that every
// run walks alike (never by address); null comes first.
struct SPathDeviceOrder {
    // Defined inline with the device, which knows its creation: every step of a search compares devices.
    inline bool operator()(const CSPathDevice* left, const CSPathDevice* right) const;
};
using SPATH_DEVICE_SET = std::set<CSPathDevice*, SPathDeviceOrder>;
// Devices held by shared pointer, in the same order.
struct SPathDeviceHandleOrder {
    bool operator()(const std::shared_ptr<CSPathDevice>& left, const std::shared_ptr<CSPathDevice>& right) const;
};
using SPATH_DEVICE_HANDLES = std::set<std::shared_ptr<CSPathDevice>, SPathDeviceHandleOrder>;

// A device with one of its channels; ordered by device, then by channel compared as unsigned.
using SPATH_DEVICE_PORT = std::pair<CSPathDevice*, int>;
struct SPathPortOrder {
    bool operator()(const SPATH_DEVICE_PORT& left, const SPATH_DEVICE_PORT& right) const;
};
using SPATH_PORT_SET = std::set<SPATH_DEVICE_PORT, SPathPortOrder>;

// The input chosen on each paired device of a path.
using SPATH_PAIR_CHOICE = std::map<CSPathDevice*, int, SPathDeviceOrder>;
// Device models, compared exactly.
using SPATH_NAME_SET = std::set<std::string>;
// Processor identifiers, as the name keys of their parts give them.
using SPATH_KEY_SET = std::set<std::string, std::less<>>;

// Membership in a set that may be absent (an absent set is empty).
template <class Set, class Key>
bool InSet(const Set* set, const Key& key)
{
    return set && set->count(key) > 0;
}
