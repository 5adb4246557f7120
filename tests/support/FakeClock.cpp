/*
 * Stands in for the program's clock while it lives: the constructor installs it with SetClock and
 * the destructor puts back the clock it replaced. Time moves through Sleep, Advance, the per-read
 * step and the jump to a wait's deadline. Sleep, Advance and EndEventWaitsAtDeadline set the event
 * of every pending WaitForEvent, so those waits compare the clock with their deadlines again. All
 * state is under mutex_.
 */
#include "support/FakeClock.h"

#include "platform/Event.h"

#include <algorithm>

FakeClock::FakeClock() : previous_(SetClock(this)) {}

FakeClock::~FakeClock()
{
    SetClock(previous_);
}

std::chrono::steady_clock::time_point FakeClock::Now()
{
    std::lock_guard lock(mutex_);
    // With a 1 ms step, two reads from time zero return 1 ms and then 2 ms.
    now_ += readStep_;
    return now_;
}

void FakeClock::Sleep(std::chrono::milliseconds duration)
{
    std::lock_guard lock(mutex_);
    sleeps_.push_back(duration);
    now_ += duration;
    ClockMoved();
}

bool FakeClock::WaitForEvent(CEvent& event, std::chrono::milliseconds timeout)
{
    // Set by ClockMoved when Sleep, Advance or EndEventWaitsAtDeadline runs, so the wait below
    // wakes to check the deadline.
    CEvent moved(true, false);
    std::chrono::steady_clock::time_point deadline;
    {
        std::lock_guard lock(mutex_);
        eventWaits_.push_back(timeout);
        deadline = now_ + timeout;
        moved_.push_back(&moved);
        waitBegun_.notify_all();
    }
    bool signalled = false;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (endWaitsAtDeadline_ && now_ < deadline)
                now_ = deadline;
            if (now_ >= deadline) {
                signalled = event.Wait(0);
                break;
            }
            // Cleared under the lock, so a move after this check still sets it and is not missed.
            moved.Reset();
        }
        if (CEvent::WaitForMultiple({&event, &moved}, false, INFINITE_WAIT) == 0) {
            signalled = true;
            break;
        }
    }
    std::lock_guard lock(mutex_);
    // moved lives on this frame, so it must leave the list before the return.
    std::erase(moved_, &moved);
    return signalled;
}

void FakeClock::Advance(std::chrono::steady_clock::duration duration)
{
    std::lock_guard lock(mutex_);
    now_ += duration;
    ClockMoved();
}

void FakeClock::AdvanceOnEachRead(std::chrono::steady_clock::duration step)
{
    std::lock_guard lock(mutex_);
    readStep_ = step;
}

void FakeClock::EndEventWaitsAtDeadline()
{
    std::lock_guard lock(mutex_);
    endWaitsAtDeadline_ = true;
    ClockMoved();
}

void FakeClock::ClockMoved()
{
    for (CEvent* moved : moved_)
        moved->Set();
}

std::vector<std::chrono::milliseconds> FakeClock::Sleeps() const
{
    std::lock_guard lock(mutex_);
    return sleeps_;
}

std::vector<std::chrono::milliseconds> FakeClock::EventWaits() const
{
    std::lock_guard lock(mutex_);
    return eventWaits_;
}

bool FakeClock::AwaitEventWaits(size_t count) const
{
    std::unique_lock lock(mutex_);
    return waitBegun_.wait_for(lock, std::chrono::seconds(10), [&] { return eventWaits_.size() >= count; });
}
