#pragma once

#include "platform/Clock.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

// A clock that moves only when slept on or advanced, or by a step at every read when one is set; installed
// while it lives. A wait for an event ends when the event is set or the clock reaches the wait's deadline;
// with EndEventWaitsAtDeadline the clock moves there at once.
class FakeClock final : public IClock {
public:
    FakeClock();
    ~FakeClock() override;
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    std::chrono::steady_clock::time_point Now() override;
    void Sleep(std::chrono::milliseconds duration) override;
    bool WaitForEvent(CEvent& event, std::chrono::milliseconds timeout) override;
    void Advance(std::chrono::steady_clock::duration duration);
    // Each later Now() moves the clock on by the step first, so that code that polls the time sees it pass.
    void AdvanceOnEachRead(std::chrono::steady_clock::duration step);
    void EndEventWaitsAtDeadline();
    std::vector<std::chrono::milliseconds> Sleeps() const;
    // The time-outs of the event waits begun so far.
    std::vector<std::chrono::milliseconds> EventWaits() const;
    // Blocks until that many event waits have begun (false after 10 s of real time).
    bool AwaitEventWaits(size_t count) const;

private:
    // Wakes the event waits so that they look at the clock again. Under mutex_.
    void ClockMoved();

    mutable std::mutex mutex_;
    mutable std::condition_variable waitBegun_;
    std::chrono::steady_clock::time_point now_{};
    std::chrono::steady_clock::duration readStep_{};
    std::vector<std::chrono::milliseconds> sleeps_;
    std::vector<std::chrono::milliseconds> eventWaits_;
    std::vector<CEvent*> moved_;
    bool endWaitsAtDeadline_ = false;
    IClock* previous_ = nullptr;
};
