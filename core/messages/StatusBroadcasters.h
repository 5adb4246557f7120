#pragma once

#include "platform/Singleton.h"

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>

// The manager of status broadcasters; it carries no traffic yet.
class CStatusBroadcasterMgr : public CSingleton<CStatusBroadcasterMgr> {
public:
    CStatusBroadcasterMgr() = default;
    virtual ~CStatusBroadcasterMgr() = default;
};

// Their form comes with the first publisher of signal online status; nothing subscribes or publishes yet.
struct SIGNAL_ONLINE_STATUS;
struct SIGNAL_ONLINE_STATUS_SUBSCRIBER;

// Keeps the subscribers of signal online status and the last status.
class CSignalOnlineStatusBroadcaster : public CSingleton<CSignalOnlineStatusBroadcaster> {
public:
    CSignalOnlineStatusBroadcaster() = default;
    virtual ~CSignalOnlineStatusBroadcaster() = default;

    // Drops every subscriber, then the status; the two locks are taken one after the other. Answers true.
    bool Reset();

    size_t SubscriberCount();
    bool HasStatus();

private:
    std::mutex subscriberLock_;
    std::list<std::shared_ptr<SIGNAL_ONLINE_STATUS_SUBSCRIBER>> subscribers_;
    std::mutex statusLock_;
    std::shared_ptr<SIGNAL_ONLINE_STATUS> status_;
};
