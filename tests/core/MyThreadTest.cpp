/*
 * These tests check how CMyThread starts, stops and turns work signals into passes. They use a
 * thread whose Run is one pass held between events: entered tells a test the pass has begun,
 * release lets the test hold the pass inside Run, and passDone marks the end of each pass. A
 * thread_local mark in Run counts how many distinct worker threads are alive.
 */
#include "core/MyThread.h"
#include "support/CapturedDebugOutput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

namespace {

// Counts the worker threads alive: each pass marks its thread, which is unmarked when the thread ends.
std::atomic<int> g_liveWorkers{0};

struct WORKER_MARK {
    WORKER_MARK() { ++g_liveWorkers; }
    ~WORKER_MARK() { --g_liveWorkers; }
};

// The derived destructor calls Stop so the worker ends while the events and counter that Run uses
// still exist.
class CCountingThread : public CMyThread {
public:
    explicit CCountingThread(uint32_t stopTimeoutMs = kStopTimeoutMs) : CMyThread(stopTimeoutMs) {}
    ~CCountingThread() override { Stop(); }

    using CMyThread::SignalWork;

    // Waits until the worker has made the given number of passes.
    bool WaitForPasses(int passes)
    {
        // The count is checked again after each wake-up, and the wait fails if no pass is
        // signalled within 10 s.
        while (passes_.load() < passes) {
            if (!passDone.Wait(10000))
                return false;
        }
        return true;
    }

    int Passes() const { return passes_.load(); }

    CEvent passDone{false, false};
    CEvent release{true, true};
    CEvent entered{true, false};

protected:
    void Run() override
    {
        // The mark is built on the first pass in each worker thread and destroyed when that thread
        // exits, so g_liveWorkers counts threads, not passes.
        thread_local WORKER_MARK mark;
        entered.Set();
        release.Wait();
        ++passes_;
        passDone.Set();
    }

private:
    std::atomic<int> passes_{0};
};

TEST(MyThreadTest, StopBeforeStartReturnsAtOnceAndALaterStartRuns)
{
    CCountingThread thread;
    const auto before = std::chrono::steady_clock::now();
    thread.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));

    thread.Start();
    thread.SignalWork();
    EXPECT_TRUE(thread.WaitForPasses(1));
}

TEST(MyThreadTest, StartTwiceLeavesExactlyOneWorker)
{
    {
        CCountingThread thread;
        thread.Start();
        thread.SignalWork();
        ASSERT_TRUE(thread.WaitForPasses(1));
        EXPECT_EQ(g_liveWorkers.load(), 1);

        // A second Start is expected to end the first worker before its replacement runs, so the
        // count stays at one.
        thread.Start();
        thread.SignalWork();
        ASSERT_TRUE(thread.WaitForPasses(2));
        EXPECT_EQ(g_liveWorkers.load(), 1) << "the first worker ended before the second began";
    }
    // Leaving the scope runs the destructor's Stop, which ends the worker and destroys its mark.
    EXPECT_EQ(g_liveWorkers.load(), 0);
}

TEST(MyThreadTest, SignalsGivenBeforeStartGiveExactlyOnePass)
{
    CCountingThread thread;
    // Three signals given before Start are expected to collapse into a single pass.
    thread.SignalWork();
    thread.SignalWork();
    thread.SignalWork();
    thread.Start();
    ASSERT_TRUE(thread.WaitForPasses(1));
    thread.Stop();
    EXPECT_EQ(thread.Passes(), 1);
}

TEST(MyThreadTest, SignalsDuringAPassLeadToOneFurtherPass)
{
    CCountingThread thread;
    // With release reset, the first pass waits inside Run, so the two signals that follow arrive
    // during it and should produce exactly one more pass.
    thread.release.Reset();
    thread.Start();
    thread.SignalWork();
    ASSERT_TRUE(thread.entered.Wait(10000));
    thread.SignalWork();
    thread.SignalWork();
    thread.release.Set();
    ASSERT_TRUE(thread.WaitForPasses(2));
    thread.Stop();
    EXPECT_EQ(thread.Passes(), 2);
}

TEST(MyThreadTest, AWorkerThatDoesNotFinishIsLoggedAndDetachedNeverKilled)
{
    CapturedDebugOutput output;
    // A 1 ms stop timeout means Stop gives up while the pass is still blocked on release, which
    // this test holds.
    CCountingThread thread(1);
    thread.release.Reset();
    thread.Start();
    thread.SignalWork();
    ASSERT_TRUE(thread.entered.Wait(10000));

    thread.Stop();
    EXPECT_NE(output.Text().find("did not stop within 1 ms; it is detached"), std::string::npos);
    EXPECT_EQ(thread.Passes(), 0) << "the pass is still running";

    thread.release.Set();
    ASSERT_TRUE(thread.WaitForPasses(1)) << "the detached worker finishes its pass";
}

} // namespace
