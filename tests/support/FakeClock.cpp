#include "support/FakeClock.h"

FakeClock::FakeClock() : previous_(SetClock(this)) {}

FakeClock::~FakeClock()
{
    SetClock(previous_);
}

std::chrono::steady_clock::time_point FakeClock::Now()
{
    std::lock_guard lock(mutex_);
    now_ += readStep_;
    return now_;
}

void FakeClock::Sleep(std::chrono::milliseconds duration)
{
    std::lock_guard lock(mutex_);
    sleeps_.push_back(duration);
    now_ += duration;
}

void FakeClock::Advance(std::chrono::steady_clock::duration duration)
{
    std::lock_guard lock(mutex_);
    now_ += duration;
}

void FakeClock::AdvanceOnEachRead(std::chrono::steady_clock::duration step)
{
    std::lock_guard lock(mutex_);
    readStep_ = step;
}

std::vector<std::chrono::milliseconds> FakeClock::Sleeps() const
{
    std::lock_guard lock(mutex_);
    return sleeps_;
}
