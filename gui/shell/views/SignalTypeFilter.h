#pragma once

#include "model/records/ResourceRecords.h"

#include <set>

class CZOLTResourceMgr;

// The signal types a list shows; empty: every resource.
using SIGNAL_TYPE_FILTER = std::set<int>;

// Whether a list with the filter shows the resource: groups, operators, scenes, schemes, signal pools, walls,
// managed devices and previews always; a signal when its signal type is in the filter; a cube or another device
// when one of the normal outputs of its stored record carries a type of the filter.
bool PassesSignalTypeFilter(const ZOLT_RESOURCE& resource, const SIGNAL_TYPE_FILTER& filter, CZOLTResourceMgr& resources);
