#pragma once

#include "core/messages/BroadcastMessage.h"
#include "core/messages/BroadcastSink.h"
#include "core/threads/MyThread.h"

#include <memory>
#include <mutex>

// The broadcaster's queue and its pass. The worker thread shares it with the broadcaster, so a pass that
// outlives Stop's time-out still finds its queue and sink.
class CBroadcastQueue : public CThreadWork {
public:
    // One pass: takes the whole queue and hands each message to the sink; what the sink left is deleted.
    void Run() override;

    // The innermost lock: nothing else is locked while it is held. It also guards the running state, so a
    // post either enters a running broadcaster's queue or is refused.
    std::mutex lock;
    VMSG_LIST messages;
    bool running = false;
    std::shared_ptr<IBroadcastSink> sink;
};
