#include "platform/Event.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// All events share one lock and one condition, which makes waiting on several simple.
std::mutex& EventMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::condition_variable& EventCondition()
{
    static std::condition_variable condition;
    return condition;
}

// Waits until ready() holds or the time-out passes; ready() runs under the event lock.
template <class Ready>
bool WaitUntil(std::unique_lock<std::mutex>& lock, uint32_t timeoutMs, Ready ready)
{
    if (timeoutMs == INFINITE_WAIT) {
        EventCondition().wait(lock, ready);
        return true;
    }
    return EventCondition().wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
}

} // namespace

CEvent::CEvent(bool manualReset, bool initiallySet) : manualReset_(manualReset), signalled_(initiallySet) {}

void CEvent::Set()
{
    {
        std::lock_guard lock(EventMutex());
        signalled_ = true;
    }
    EventCondition().notify_all();
}

void CEvent::Reset()
{
    std::lock_guard lock(EventMutex());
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
    std::unique_lock lock(EventMutex());
    return WaitUntil(lock, timeoutMs, [this] { return TryTake(); });
}

int CEvent::WaitForMultiple(const std::vector<CEvent*>& events, bool waitAll, uint32_t timeoutMs)
{
    std::unique_lock lock(EventMutex());
    int index = WAIT_TIMED_OUT;
    auto ready = [&] {
        if (waitAll) {
            for (CEvent* event : events) {
                if (!event->signalled_)
                    return false;
            }
            for (CEvent* event : events)
                event->TryTake();
            index = 0;
            return true;
        }
        for (size_t i = 0; i < events.size(); ++i) {
            if (events[i]->TryTake()) {
                index = static_cast<int>(i);
                return true;
            }
        }
        return false;
    };
    return WaitUntil(lock, timeoutMs, ready) ? index : WAIT_TIMED_OUT;
}
