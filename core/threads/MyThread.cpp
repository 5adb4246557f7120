/*
 * Runs a shared work object on one worker thread each time the work event is signalled. Each Start
 * makes fresh stop and end events, so a worker that outlived its Stop keeps its own and never
 * reacts to the next worker's.
 */
#include "core/threads/MyThread.h"

#include "platform/DebugOutput.h"

#include <string>
#include <system_error>

namespace {

constexpr uint32_t kWaitMs = 50;

} // namespace

struct CMyThread::WORKER {
    CEvent stop{true, false};
    CEvent ended{true, false};
};

CMyThread::CMyThread(std::shared_ptr<CThreadWork> work, uint32_t stopTimeoutMs)
    : stopTimeoutMs_(stopTimeoutMs), work_(std::move(work)), workEvent_(std::make_shared<CEvent>(false, false))
{
}

CMyThread::~CMyThread()
{
    // Owners stop the worker first; one still running is told to stop and left to end on its own.
    if (worker_)
        worker_->stop.Set();
    if (thread_.joinable())
        thread_.detach();
}

void CMyThread::SignalWork()
{
    workEvent_->Set();
}

void CMyThread::Start()
{
    Stop();
    auto worker = std::make_shared<WORKER>();
    try {
        thread_ = CProgramThread(
            [worker, work = work_, workEvent = workEvent_] { ThreadProc(worker, work, workEvent); });
        // worker_ is stored only after the thread exists, so after a failed start Stop has nothing
        // to wait for.
        worker_ = std::move(worker);
    } catch (const std::system_error& error) {
        OutputDebugString(std::string("worker thread not started: ") + error.what() + "\n");
    }
}

void CMyThread::Stop()
{
    if (!worker_)
        return;
    worker_->stop.Set();
    // The wait is bounded by the ended event rather than by join, and join follows only once the
    // worker has left its loop.
    if (worker_->ended.Wait(stopTimeoutMs_)) {
        thread_.join();
    } else {
        OutputDebugString("worker thread did not stop within " + std::to_string(stopTimeoutMs_) +
                          " ms; it is detached\n");
        thread_.detach();
    }
    worker_.reset();
}

void CMyThread::ThreadProc(std::shared_ptr<WORKER> worker, std::shared_ptr<CThreadWork> work,
    std::shared_ptr<CEvent> workEvent)
{
    for (;;) {
        // Index 0 is stop and index 1 is work. A work signal runs one pass, a timeout waits again,
        // and any other result ends the loop.
        const int signalled = CEvent::WaitForMultiple({&worker->stop, workEvent.get()}, false, kWaitMs);
        if (signalled == 1)
            work->Run();
        else if (signalled != WAIT_TIMED_OUT)
            break;
    }
    // Set after the last pass, so Stop knows its join will not block.
    worker->ended.Set();
}
