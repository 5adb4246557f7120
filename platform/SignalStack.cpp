/*
 * Gives each calling thread an alternate signal stack once, through a thread_local object built on
 * the thread's first call and destroyed at its exit.
 */
#include "platform/SignalStack.h"

#include <csignal>
#include <cstddef>
#include <memory>

namespace {

constexpr size_t kStackSize = 64 * 1024;

class ThreadSignalStack {
public:
    ThreadSignalStack()
    {
        stack_t current {};
        // An existing stack, or one that cannot be queried, is left alone, and memory_ stays empty
        // so the destructor leaves it alone too.
        if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE))
            return;
        // The size is the fixed 64 KiB plus the system's SIGSTKSZ.
        const size_t size = kStackSize + static_cast<size_t>(SIGSTKSZ);
        memory_ = std::make_unique<char[]>(size);
        stack_t stack {};
        stack.ss_sp = memory_.get();
        stack.ss_size = size;
        if (sigaltstack(&stack, nullptr) != 0)
            memory_.reset();
    }

    ~ThreadSignalStack()
    {
        if (!memory_)
            return;
        stack_t off {};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
    }

    ThreadSignalStack(const ThreadSignalStack&) = delete;
    ThreadSignalStack& operator=(const ThreadSignalStack&) = delete;

private:
    std::unique_ptr<char[]> memory_;
};

} // namespace

void EnsureThreadSignalStack()
{
    thread_local ThreadSignalStack stack;
}
