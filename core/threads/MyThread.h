#pragma once

#include "platform/Event.h"
#include "platform/ProgramThread.h"

#include <cstdint>
#include <memory>

// The work of a worker thread, one pass per Run. The worker thread shares it with its owner: keep in it, or in
// what it holds shared, everything a pass touches, never the owner itself, so that a pass that outlives Stop's
// time-out still finds all of it after the owner is gone.
class CThreadWork {
public:
    virtual ~CThreadWork() = default;
    // One pass, on the worker thread; never runs twice at a time.
    virtual void Run() = 0;
};

// Base of the server's worker threads: one worker that runs the work each time the work event is signalled.
// The worker looks at its stop event at least every 50 ms.
class CMyThread {
public:
    static constexpr uint32_t kStopTimeoutMs = 60000;

    explicit CMyThread(std::shared_ptr<CThreadWork> work, uint32_t stopTimeoutMs = kStopTimeoutMs);
    virtual ~CMyThread();
    CMyThread(const CMyThread&) = delete;
    CMyThread& operator=(const CMyThread&) = delete;

    // Stops a running worker, then starts a new one.
    void Start();
    // Signals the worker to stop and waits for it. A worker that has not ended within the time-out is
    // never killed: it is logged and detached, and ends on its own when its pass returns.
    void Stop();

protected:
    // Wakes the worker for one pass; signals that arrive during a pass lead to one further pass.
    void SignalWork();

private:
    struct WORKER;
    static void ThreadProc(std::shared_ptr<WORKER> worker, std::shared_ptr<CThreadWork> work,
        std::shared_ptr<CEvent> workEvent);

    const uint32_t stopTimeoutMs_;
    // Everything the worker touches is shared with it, so a detached worker never touches a destroyed owner.
    std::shared_ptr<CThreadWork> work_;
    std::shared_ptr<CEvent> workEvent_;
    std::shared_ptr<WORKER> worker_;
    CProgramThread thread_;
};
