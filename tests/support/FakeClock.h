#pragma once

#include "platform/Clock.h"

#include <chrono>
#include <mutex>
#include <vector>

// A clock that moves only when slept on or advanced, or by a step at every read when one is set; installed
// while it lives.
class FakeClock final : public IClock {
public:
    FakeClock();
    ~FakeClock() override;
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    std::chrono::steady_clock::time_point Now() override;
    void Sleep(std::chrono::milliseconds duration) override;
    void Advance(std::chrono::steady_clock::duration duration);
    // Each later Now() moves the clock on by the step first, so that code that polls the time sees it pass.
    void AdvanceOnEachRead(std::chrono::steady_clock::duration step);
    std::vector<std::chrono::milliseconds> Sleeps() const;

private:
    mutable std::mutex mutex_;
    std::chrono::steady_clock::time_point now_{};
    std::chrono::steady_clock::duration readStep_{};
    std::vector<std::chrono::milliseconds> sleeps_;
    IClock* previous_ = nullptr;
};
