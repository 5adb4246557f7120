#pragma once

#include <chrono>
#include <cstdint>

class CEvent;

// Every elapsed time and every fixed delay goes through one replaceable clock,
// so tests observe delays without waiting for them.
class IClock {
public:
    virtual ~IClock() = default;
    virtual std::chrono::steady_clock::time_point Now() = 0;
    virtual void Sleep(std::chrono::milliseconds duration) = 0;
    // Waits until the event is signalled (true) or the time-out has passed on this clock (false).
    virtual bool WaitForEvent(CEvent& event, std::chrono::milliseconds timeout);
};

IClock& GetClock();
// Installs a clock (null restores the real one) and returns the previous one.
IClock* SetClock(IClock* clock);

void SleepMs(uint32_t milliseconds);
// Milliseconds of the steady clock, like GetTickCount.
uint64_t TickCountMs();
