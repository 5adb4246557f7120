/*
 * Reset, SubscriberCount and HasStatus each take only the lock of the state they read, so the two
 * locks are never held together.
 */
#include "core/messages/StatusBroadcasters.h"

bool CSignalOnlineStatusBroadcaster::Reset()
{
    {
        std::lock_guard lock(subscriberLock_);
        subscribers_.clear();
    }
    // Between the two locks another thread can see no subscribers but still the old status.
    std::lock_guard lock(statusLock_);
    status_.reset();
    return true;
}

size_t CSignalOnlineStatusBroadcaster::SubscriberCount()
{
    std::lock_guard lock(subscriberLock_);
    return subscribers_.size();
}

bool CSignalOnlineStatusBroadcaster::HasStatus()
{
    std::lock_guard lock(statusLock_);
    return status_ != nullptr;
}
