/*
 * Routes time reads and sleeps through one process-wide clock: the installed IClock if there is
 * one, otherwise a steady_clock that really sleeps. Every caller of GetClock, SleepMs and
 * TickCountMs therefore follows whatever clock SetClock last installed.
 */
#include "platform/Clock.h"

#include "platform/Event.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

class SteadyClock final : public IClock {
public:
    std::chrono::steady_clock::time_point Now() override { return std::chrono::steady_clock::now(); }
    void Sleep(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

SteadyClock& RealClock()
{
    static SteadyClock clock;
    return clock;
}

std::atomic<IClock*>& InstalledClock()
{
    // Atomic so that SetClock on one thread and GetClock on another need no lock. The pointer is
    // not owned, so an installed clock must outlive its installation.
    static std::atomic<IClock*> clock{nullptr};
    return clock;
}

} // namespace

bool IClock::WaitForEvent(CEvent& event, std::chrono::milliseconds timeout)
{
    // A wait of 49 days or more ends there; a negative one is a poll.
    const int64_t ms = std::clamp<int64_t>(timeout.count(), 0, INFINITE_WAIT - 1);
    return event.Wait(static_cast<uint32_t>(ms));
}

IClock& GetClock()
{
    IClock* clock = InstalledClock().load();
    return clock ? *clock : RealClock();
}

IClock* SetClock(IClock* clock)
{
    return InstalledClock().exchange(clock);
}

void SleepMs(uint32_t milliseconds)
{
    GetClock().Sleep(std::chrono::milliseconds(milliseconds));
}

uint64_t TickCountMs()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(GetClock().Now().time_since_epoch()).count());
}
