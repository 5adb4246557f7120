#pragma once

#include "platform/SignalStack.h"

#include <concepts>
#include <thread>
#include <utility>

// The one way the program starts a thread: the new thread sets up its alternate signal stack before it runs its
// body, so a fatal signal on it, a stack overflow included, still leaves its crash record. Otherwise a std::thread.
class CProgramThread {
public:
    CProgramThread() = default;
    template <std::invocable Body>
    explicit CProgramThread(Body body)
        : thread_([body = std::move(body)]() mutable {
              EnsureThreadSignalStack();
              body();
          })
    {
    }
    CProgramThread(CProgramThread&&) noexcept = default;
    CProgramThread& operator=(CProgramThread&&) noexcept = default;

    bool joinable() const { return thread_.joinable(); }
    void join() { thread_.join(); }
    void detach() { thread_.detach(); }
    std::thread::id get_id() const { return thread_.get_id(); }

private:
    std::thread thread_;
};
