/*
 * Tests CMyThread's worker lifecycle: stopping before a start, starting twice, merging of work
 * signals, and detaching a worker that outlives the stop time-out. The work classes count passes
 * and block on events the test controls. A thread-local WORKER_MARK in each Run keeps a
 * process-wide count of live worker threads, so a test can check how many exist and wait for
 * detached ones to end. CCountingThread creates its work once and gives the same shared pointer to
 * the base and to its public work member.
 */
#include "core/threads/MyThread.h"
#include "support/CapturedDebugOutput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Counts the worker threads alive: each pass marks its thread, which is unmarked when the thread ends. Never
// destroyed, since a detached worker may end while the process exits.
struct LIVE_WORKERS {
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
};

LIVE_WORKERS& Live()
{
    static LIVE_WORKERS* live = new LIVE_WORKERS;
    return *live;
}

int LiveWorkers()
{
    std::lock_guard lock(Live().mutex);
    return Live().count;
}

struct WORKER_MARK {
    WORKER_MARK()
    {
        std::lock_guard lock(Live().mutex);
        ++Live().count;
    }
    ~WORKER_MARK()
    {
        std::lock_guard lock(Live().mutex);
        --Live().count;
        Live().ended.notify_all();
    }
};

// True once every worker thread that made a pass has ended, detached ones too.
bool WaitForWorkersToEnd()
{
    std::unique_lock lock(Live().mutex);
    // Returns false if the count has not dropped to 0 within 10 s.
    return Live().ended.wait_for(lock, std::chrono::seconds(10), [] { return Live().count == 0; });
}

class CCountingWork : public CThreadWork {
public:
    void Run() override
    {
        // thread_local, so the mark is made on a thread's first pass and removed only when that
        // thread ends; the count tracks threads, not passes.
        thread_local WORKER_MARK mark;
        entered.Set();
        // Tests that reset release hold the pass here, after entered is set, until they set
        // release again.
        release.Wait();
        ++passes_;
        passDone.Set();
    }

    // Waits until the worker has made the given number of passes.
    bool WaitForPasses(int passes)
    {
        // Loops because one passDone wake-up need not mean the target is reached; fails as soon as
        // 10 s pass with no further pass.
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

private:
    std::atomic<int> passes_{0};
};

class CCountingThread : public CMyThread {
public:
    // Delegates to the private constructor so that one CCountingWork is shared by the base and by
    // work.
    explicit CCountingThread(uint32_t stopTimeoutMs = kStopTimeoutMs)
        : CCountingThread(std::make_shared<CCountingWork>(), stopTimeoutMs)
    {
    }
    // Stops the worker before the members go, so no pass runs against a destroyed thread object.
    ~CCountingThread() override { Stop(); }

    using CMyThread::SignalWork;

    const std::shared_ptr<CCountingWork> work;

private:
    CCountingThread(std::shared_ptr<CCountingWork> counting, uint32_t stopTimeoutMs)
        : CMyThread(counting, stopTimeoutMs), work(std::move(counting))
    {
    }
};

TEST(MyThreadTest, StopBeforeStartReturnsAtOnceAndALaterStartRuns)
{
    CCountingThread thread;
    CapturedDebugOutput output;
    const auto before = std::chrono::steady_clock::now();
    thread.Stop();
    // A stop that waited for a worker would wait out the 60 s time-out and then log that it detached it.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(CMyThread::kStopTimeoutMs / 2));
    EXPECT_EQ(output.Text(), "");

    thread.Start();
    thread.SignalWork();
    EXPECT_TRUE(thread.work->WaitForPasses(1));
}

TEST(MyThreadTest, StartTwiceLeavesExactlyOneWorker)
{
    {
        CCountingThread thread;
        thread.Start();
        thread.SignalWork();
        ASSERT_TRUE(thread.work->WaitForPasses(1));
        EXPECT_EQ(LiveWorkers(), 1);

        // The second Start must end the first worker before its own begins, so the live count
        // stays 1.
        thread.Start();
        thread.SignalWork();
        ASSERT_TRUE(thread.work->WaitForPasses(2));
        EXPECT_EQ(LiveWorkers(), 1) << "the first worker ended before the second began";
    }
    // The destructor's Stop has ended the worker, and the mark has gone with its thread.
    EXPECT_EQ(LiveWorkers(), 0);
}

TEST(MyThreadTest, SignalsGivenBeforeStartGiveExactlyOnePass)
{
    CCountingThread thread;
    // Three signals before Start merge into a single pass.
    thread.SignalWork();
    thread.SignalWork();
    thread.SignalWork();
    thread.Start();
    ASSERT_TRUE(thread.work->WaitForPasses(1));
    thread.Stop();
    EXPECT_EQ(thread.work->Passes(), 1);
}

TEST(MyThreadTest, SignalsDuringAPassLeadToOneFurtherPass)
{
    CCountingThread thread;
    thread.work->release.Reset();
    thread.Start();
    thread.SignalWork();
    ASSERT_TRUE(thread.work->entered.Wait(10000));
    // Two signals arrive while the pass is blocked on release, and together they give exactly one
    // more pass.
    thread.SignalWork();
    thread.SignalWork();
    thread.work->release.Set();
    ASSERT_TRUE(thread.work->WaitForPasses(2));
    thread.Stop();
    EXPECT_EQ(thread.work->Passes(), 2);
}

TEST(MyThreadTest, AWorkerThatDoesNotFinishIsLoggedAndDetachedNeverKilled)
{
    CapturedDebugOutput output;
    // A 1 ms stop time-out, so Stop gives up while the pass is still blocked on release.
    CCountingThread thread(1);
    thread.work->release.Reset();
    thread.Start();
    thread.SignalWork();
    ASSERT_TRUE(thread.work->entered.Wait(10000));

    thread.Stop();
    EXPECT_NE(output.Text().find("did not stop within 1 ms; it is detached"), std::string::npos);
    // The pass is still blocked, so no pass has been counted.
    EXPECT_EQ(thread.work->Passes(), 0) << "the pass is still running";

    thread.work->release.Set();
    ASSERT_TRUE(thread.work->WaitForPasses(1)) << "the detached worker finishes its pass";
    EXPECT_TRUE(WaitForWorkersToEnd()) << "and then its thread ends";
}

// A pass that waits for the test and then writes into the work's own memory.
class CLingeringWork : public CThreadWork {
public:
    struct SIGNALS {
        CEvent entered{true, false};
        CEvent release{true, false};
        CEvent done{true, false};
    };

    explicit CLingeringWork(std::shared_ptr<SIGNALS> signals) : signals_(std::move(signals)) {}

    void Run() override
    {
        thread_local WORKER_MARK mark;
        signals_->entered.Set();
        signals_->release.Wait();
        // Writes into the work's own memory after the owner is gone, which requires the detached
        // worker to still hold the work.
        trail_.assign(4096, 'x');
        signals_->done.Set();
    }

private:
    std::shared_ptr<SIGNALS> signals_;
    std::vector<char> trail_;
};

class CPlainThread : public CMyThread {
public:
    using CMyThread::CMyThread;
    using CMyThread::SignalWork;
};

TEST(MyThreadTest, AWorkerDetachedAfterItsTimeOutOutlivesItsOwnerSafely)
{
    CapturedDebugOutput output;
    auto signals = std::make_shared<CLingeringWork::SIGNALS>();
    std::weak_ptr<CThreadWork> work;
    {
        auto lingering = std::make_shared<CLingeringWork>(signals);
        work = lingering;
        CPlainThread thread(std::move(lingering), 1);
        thread.Start();
        thread.SignalWork();
        ASSERT_TRUE(signals->entered.Wait(10000));
        thread.Stop();
    }
    // The owner is gone; the pass goes on with the work that the worker shares.
    EXPECT_FALSE(work.expired());
    signals->release.Set();
    EXPECT_TRUE(signals->done.Wait(10000));
    EXPECT_TRUE(WaitForWorkersToEnd());
    EXPECT_TRUE(work.expired()) << "the work goes with the last worker that shared it";
}

} // namespace
