#include "platform/Event.h"

#include <algorithm>
#include <chrono>

// A wait on several events: it registers with each of them, so a Set of any one wakes it.
struct CEvent::WAITER {
    std::mutex mutex;
    std::condition_variable condition;
    bool woken = false;

    void Wake()
    {
        std::lock_guard lock(mutex);
        woken = true;
        condition.notify_all();
    }
};

CEvent::CEvent(bool manualReset, bool initiallySet) : manualReset_(manualReset), signalled_(initiallySet) {}

void CEvent::Set()
{
    std::lock_guard lock(mutex_);
    signalled_ = true;
    // Notified under the lock: a waiter that wakes may destroy the event as soon as it has it.
    condition_.notify_all();
    for (WAITER* waiter : waiters_)
        waiter->Wake();
}

void CEvent::Reset()
{
    std::lock_guard lock(mutex_);
    signalled_ = false;
}

bool CEvent::TryTake()
{
    if (!signalled_)
        return false;
    if (!manualReset_)
        signalled_ = false;
    return true;
}

bool CEvent::Wait(uint32_t timeoutMs)
{
    std::unique_lock lock(mutex_);
    auto ready = [this] { return TryTake(); };
    if (timeoutMs == INFINITE_WAIT) {
        condition_.wait(lock, ready);
        return true;
    }
    return condition_.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
}

int CEvent::TryTakeAny(const std::vector<CEvent*>& events)
{
    for (size_t i = 0; i < events.size(); ++i) {
        std::lock_guard lock(events[i]->mutex_);
        if (events[i]->TryTake())
            return static_cast<int>(i);
    }
    return WAIT_TIMED_OUT;
}

int CEvent::TryTakeAll(const std::vector<CEvent*>& events)
{
    // All at once or none: every event is locked, always in the same order.
    std::vector<CEvent*> distinct = events;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<std::unique_lock<std::mutex>> locks;
    for (CEvent* event : distinct)
        locks.emplace_back(event->mutex_);
    if (!std::all_of(distinct.begin(), distinct.end(), [](CEvent* event) { return event->signalled_; }))
        return WAIT_TIMED_OUT;
    for (CEvent* event : distinct)
        event->TryTake();
    return 0;
}

int CEvent::WaitForMultiple(const std::vector<CEvent*>& events, bool waitAll, uint32_t timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    auto tryTake = [&] { return waitAll ? TryTakeAll(events) : TryTakeAny(events); };
    // Registered before the first look, so that no Set between a look and the wait is missed.
    WAITER waiter;
    for (CEvent* event : events) {
        std::lock_guard lock(event->mutex_);
        event->waiters_.push_back(&waiter);
    }
    int result = WAIT_TIMED_OUT;
    for (;;) {
        {
            std::lock_guard lock(waiter.mutex);
            waiter.woken = false;
        }
        result = tryTake();
        if (result != WAIT_TIMED_OUT)
            break;
        std::unique_lock lock(waiter.mutex);
        auto woken = [&] { return waiter.woken; };
        if (timeoutMs == INFINITE_WAIT) {
            waiter.condition.wait(lock, woken);
        } else if (!waiter.condition.wait_until(lock, deadline, woken)) {
            lock.unlock();
            result = tryTake();
            break;
        }
    }
    for (CEvent* event : events) {
        std::lock_guard lock(event->mutex_);
        std::erase(event->waiters_, &waiter);
    }
    return result;
}
