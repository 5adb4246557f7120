#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

inline constexpr uint32_t INFINITE_WAIT = 0xFFFFFFFF;
inline constexpr int WAIT_TIMED_OUT = -1;

// A Win32-style event: manual reset stays signalled until Reset, auto reset releases one waiter. Each event
// owns its lock and condition, so nothing of it outlives the event or is shared with other events.
class CEvent {
public:
    explicit CEvent(bool manualReset = false, bool initiallySet = false);
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    void Set();
    void Reset();
    // True when the event was signalled within the time-out (milliseconds).
    bool Wait(uint32_t timeoutMs = INFINITE_WAIT);

    // Index of the first signalled event (or 0 when waitAll), WAIT_TIMED_OUT on time-out.
    static int WaitForMultiple(const std::vector<CEvent*>& events, bool waitAll, uint32_t timeoutMs);

private:
    struct WAITER;

    // Callers hold the event's lock.
    bool TryTake();
    static int TryTakeAny(const std::vector<CEvent*>& events);
    static int TryTakeAll(const std::vector<CEvent*>& events);

    const bool manualReset_;
    bool signalled_;
    std::mutex mutex_;
    std::condition_variable condition_;
    // Waits on several events that include this one; each is woken by every Set.
    std::vector<WAITER*> waiters_;
};
