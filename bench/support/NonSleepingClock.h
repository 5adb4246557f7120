#pragma once

#include "platform/Clock.h"

// The steady clock without its waits, installed while it lives: the fixed delays that devices need are skipped,
// so that a benchmark times the code alone.
class CNonSleepingClock final : public IClock {
public:
    CNonSleepingClock() : previous_(SetClock(this)) {}
    ~CNonSleepingClock() override { SetClock(previous_); }
    CNonSleepingClock(const CNonSleepingClock&) = delete;
    CNonSleepingClock& operator=(const CNonSleepingClock&) = delete;

    std::chrono::steady_clock::time_point Now() override { return std::chrono::steady_clock::now(); }
    void Sleep(std::chrono::milliseconds) override {}

private:
    IClock* previous_;
};
