#include "platform/Clock.h"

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

std::atomic<IClock*>& Installed()
{
    static std::atomic<IClock*> clock{nullptr};
    return clock;
}

} // namespace

IClock& GetClock()
{
    IClock* clock = Installed().load();
    return clock ? *clock : RealClock();
}

IClock* SetClock(IClock* clock)
{
    return Installed().exchange(clock);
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
