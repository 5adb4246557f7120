#pragma once

#include "model/records/ResourceRecords.h"

#include <list>
#include <set>
#include <string>

// Actions of a scheme step.
inline constexpr int PLAN_ACTION_NONE = 0;
inline constexpr int PLAN_ACTION_POWER_ON = 1;
inline constexpr int PLAN_ACTION_POWER_OFF = 2;
inline constexpr int PLAN_ACTION_DELAY = 3;
inline constexpr int PLAN_ACTION_APPLY_MODE = 4;

// One step of a scheme: the wait of a Delay step, the scene of an ApplyMode step, the wall of a power step.
struct PLAN_STEP {
    int action = PLAN_ACTION_NONE;
    int milliseconds = 0;
    std::string id;

    friend bool operator==(const PLAN_STEP&, const PLAN_STEP&) = default;
};

// Scheme (type 5), brief.
struct BASE_PLAN_RESOURCE : ZOLT_RESOURCE {
    bool manual = false;
    bool repeat = false;
};

struct PLAN_RESOURCE : BASE_PLAN_RESOURCE {
    // Weekday codes, 0 Sunday to 6 Saturday.
    std::set<int> week;
    std::string schedule;
    std::list<PLAN_STEP> sequence;
    std::string wallid;
};
