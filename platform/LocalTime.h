#pragma once

#include <functional>

// A local calendar time: the year in full, the month and day from 1.
struct LOCAL_TIME {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

// The local time now, from the installed source (the system clock unless a test replaced it).
LOCAL_TIME CurrentLocalTime();

using LocalTimeSource = std::function<LOCAL_TIME()>;
// Replaces the source and returns the previous one; an empty source restores the system clock.
LocalTimeSource SetLocalTimeSource(LocalTimeSource source);
