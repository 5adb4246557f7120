#pragma once

#include <cstdint>
#include <vector>

inline constexpr uint32_t INFINITE_WAIT = 0xFFFFFFFF;
inline constexpr int WAIT_TIMED_OUT = -1;

// A Win32-style event: manual reset stays signalled until Reset, auto reset releases one waiter.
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
    bool TryTake();

    const bool manualReset_;
    bool signalled_;
};
