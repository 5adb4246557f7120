#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

// Device name -> output channel -> the inputs switched to that output.
using SPATH_SWITCH_MAP = std::map<std::string, std::map<int, std::set<int>>>;
// Device name -> the inputs whose source the device's input rule took (or let go).
using SPATH_ACCEPTED_MAP = std::map<std::string, std::set<uint16_t>>;

// What one window operation switches or frees on the devices along its roads. The wall owns the maps; the
// finder's switch callbacks record into them while roads are occupied or released. A null member records
// nothing.
struct SwitchPlan {
    SPATH_SWITCH_MAP* matrixSwitches = nullptr;
    // Keyed by the part of the device name after its first '|'.
    SPATH_SWITCH_MAP* audioSwitches = nullptr;
    SPATH_SWITCH_MAP* auxiliarySwitches = nullptr;
    SPATH_SWITCH_MAP* interfaceSwitches = nullptr;
    SPATH_SWITCH_MAP* loopSwitches = nullptr;
    SPATH_SWITCH_MAP* quarterPictureSwitches = nullptr;
    SPATH_SWITCH_MAP* secondMatrixSwitches = nullptr;
    // Created by the first callback that needs it.
    std::shared_ptr<SPATH_ACCEPTED_MAP>* acceptedInputs = nullptr;
};
