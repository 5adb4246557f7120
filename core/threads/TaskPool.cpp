/*
 * Runs posted tasks on a fixed set of threads fed from one locked queue, waking them with a
 * condition variable.
 */
#include "core/threads/TaskPool.h"

#include "platform/DebugOutput.h"

#include <exception>
#include <string>

CTaskPool::CTaskPool(size_t threads)
{
    for (size_t i = 0; i < threads; ++i)
        threads_.emplace_back([this] { Work(); });
}

CTaskPool::~CTaskPool()
{
    Shutdown();
}

bool CTaskPool::Post(std::unique_ptr<ITask> task)
{
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return false;
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
    return true;
}

void CTaskPool::Shutdown()
{
    // Pending tasks and threads are moved out under the lock and dealt with after it. A second
    // call, such as the destructor's, finds both lists empty.
    std::deque<std::unique_ptr<ITask>> dropped;
    std::vector<CProgramThread> threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(tasks_);
        threads.swap(threads_);
    }
    wake_.notify_all();
    for (CProgramThread& thread : threads)
        thread.join();
}

void CTaskPool::Work()
{
    for (;;) {
        std::unique_ptr<ITask> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            // Stopping wins over queued work: a running task finishes, and the rest were dropped
            // by Shutdown.
            if (stopping_)
                return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        try {
            // The task runs outside the lock, so other workers can take tasks meanwhile.
            task->Run();
        } catch (const std::exception& error) {
            OutputDebugString(std::string("\ntask failed: ") + error.what());
        }
    }
}
