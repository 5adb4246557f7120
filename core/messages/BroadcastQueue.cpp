#include "core/messages/BroadcastQueue.h"

void CBroadcastQueue::Run()
{
    VMSG_LIST pass;
    std::shared_ptr<IBroadcastSink> passSink;
    {
        std::lock_guard guard(lock);
        pass.splice(pass.end(), messages);
        passSink = sink;
    }
    // Handed over outside the lock: a window's post may take its time.
    for (VMSG_PTR& message : pass) {
        if (message && passSink)
            passSink->OnBroadcastMessage(message);
    }
}
