#pragma once

#include "core/messages/BroadcastPoster.h"
#include "core/messages/BroadcastQueue.h"
#include "core/server/NetServer.h"
#include "core/threads/MyThread.h"
#include "platform/Singleton.h"

#include <memory>

// The process-wide message broadcaster: producers on any thread queue messages, and its worker thread hands
// them in queue order to the installed sink. While the worker is not running every post is refused and the
// producer keeps its message. Its server is the request server's event port, whose connections get no
// messages.
class CZOLTMsgBroadcaster : public CSingleton<CZOLTMsgBroadcaster>,
                            public CNetServer,
                            public IBroadcastPoster,
                            protected CMyThread {
public:
    // The process's broadcaster, which the logs post to from the moment it is made.
    CZOLTMsgBroadcaster();
    // Stops the worker; messages still queued are deleted.
    ~CZOLTMsgBroadcaster() override;

    // Queues the message and empties the pointer; a refused message stays with the caller.
    void PostMessage(VMSG_PTR& message) override;
    // Queues the list's messages as one run, leaving its entries empty; a refused list keeps its messages.
    void PostMessages(VMSG_LIST& messages);

    void SetSink(std::shared_ptr<IBroadcastSink> sink);

    // Posts are taken from the moment Start has started the worker until Stop is called.
    void Start();
    void Stop();

protected:
    // Runs its passes over the given queue.
    explicit CZOLTMsgBroadcaster(std::shared_ptr<CBroadcastQueue> queue);

private:
    // Callers hold the queue lock.
    void Append(VMSG_LIST& batch);

    std::shared_ptr<CBroadcastQueue> queue_;
};
