#pragma once

#include "platform/Event.h"

#include <cstdint>
#include <memory>
#include <thread>

// Base of the server's worker threads: one worker that calls Run each time the work event is signalled.
// The worker looks at its stop event at least every 50 ms.
class CMyThread {
public:
    static constexpr uint32_t kStopTimeoutMs = 60000;

    explicit CMyThread(uint32_t stopTimeoutMs = kStopTimeoutMs);
    virtual ~CMyThread();
    CMyThread(const CMyThread&) = delete;
    CMyThread& operator=(const CMyThread&) = delete;

    // Stops a running worker, then starts a new one.
    void Start();
    // Signals the worker to stop and waits for it. A worker that has not ended within the time-out is
    // never killed: it is logged and detached, and ends on its own when its Run returns.
    void Stop();

protected:
    // The work of one pass, on the worker thread; never runs twice at a time.
    virtual void Run() = 0;
    // Wakes the worker for one pass; signals that arrive during a pass lead to one further pass.
    void SignalWork();

private:
    struct WORKER;
    static void ThreadProc(CMyThread* owner, std::shared_ptr<WORKER> worker, std::shared_ptr<CEvent> work);

    const uint32_t stopTimeoutMs_;
    // Shared with the worker, so a detached worker never touches a destroyed object's events.
    std::shared_ptr<CEvent> work_;
    std::shared_ptr<WORKER> worker_;
    std::thread thread_;
};
