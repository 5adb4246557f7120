#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Input number -> the output numbers it is switched to; walked in ascending input order. A release plan has the
// same form.
using SWITCH_PLAN = std::map<uint32_t, std::vector<uint32_t>>;

// Device identifier -> what to switch (or release) on that device.
using DEVICE_SWITCH_PLANS = std::map<std::string, SWITCH_PLAN>;
