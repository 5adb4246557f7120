#pragma once

#include "platform/ProgramThread.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class ITask {
public:
    virtual ~ITask() = default;
    virtual void Run() = 0;
};

// Threads that run posted tasks in the order posted, each task once, and delete them. Its owner ends it,
// never one of its own tasks.
class CTaskPool {
public:
    static constexpr size_t kDefaultThreads = 4;

    explicit CTaskPool(size_t threads = kDefaultThreads);
    ~CTaskPool();
    CTaskPool(const CTaskPool&) = delete;
    CTaskPool& operator=(const CTaskPool&) = delete;

    // False, and the task is dropped, once the pool is shut down.
    bool Post(std::unique_ptr<ITask> task);
    // Drops the tasks not yet started and waits for the running ones.
    void Shutdown();

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::unique_ptr<ITask>> tasks_;
    bool stopping_ = false;
    std::vector<CProgramThread> threads_;
};
