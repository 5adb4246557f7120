#pragma once

#include "wall/windows/WindowScoped.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

// The working sets of a staged application, ordered by order key (compared unsigned); equal keys keep the order
// in which they joined.
using WORKING_SETS_BY_ORDER = std::multimap<uint32_t, std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED>>;

// Stable ascending sort by order key.
void SortByOrderKey(WORKING_SET_LIST& workingSets);
// Empties the list: each working set whose result is ok to the end of succeeded, the others to failed.
void SplitBySuccess(WORKING_SET_LIST& workingSets, WORKING_SET_LIST& succeeded, WORKING_SET_LIST& failed);
void SplitBySuccess(WORKING_SET_LIST& workingSets, WORKING_SETS_BY_ORDER& succeeded, WORKING_SET_LIST& failed);
// Runs the device close unless the result already holds device results (the window was closed on its devices).
void CloseOnDevicesOnce(INNER_ZOLT_WINDOW_SCOPED& workingSet,
                        const std::function<void(INNER_ZOLT_WINDOW_SCOPED&)>& closeOnDevices);
