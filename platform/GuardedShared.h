#pragma once

#include <memory>
#include <mutex>

// A shared object that one thread replaces while others take it.
template <class T>
class CGuardedShared {
public:
    std::shared_ptr<T> Get() const
    {
        std::lock_guard lock(mutex_);
        return value_;
    }

    // The parameter, now holding the one replaced, goes after the lock.
    void Set(std::shared_ptr<T> value)
    {
        std::lock_guard lock(mutex_);
        value_.swap(value);
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<T> value_;
};
