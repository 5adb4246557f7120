/*
 * Queues messages from any thread for the worker to hand to the sink. Under the queue lock, the
 * running flag decides whether a post is taken. Start sets the flag after the worker starts, and
 * Stop clears it before the worker stops. The default constructor registers the instance as the
 * broadcast poster, and the destructor unregisters it.
 */
#include "core/server/ZOLTMsgBroadcaster.h"

#include <algorithm>
#include <utility>

CZOLTMsgBroadcaster::CZOLTMsgBroadcaster() : CZOLTMsgBroadcaster(std::make_shared<CBroadcastQueue>())
{
    InstallBroadcastPoster(this);
}

CZOLTMsgBroadcaster::CZOLTMsgBroadcaster(std::shared_ptr<CBroadcastQueue> queue)
    : CNetServer(nullptr), CMyThread(queue), queue_(std::move(queue))
{
}

CZOLTMsgBroadcaster::~CZOLTMsgBroadcaster()
{
    // Unregistering first keeps producers from posting to an object being destroyed.
    RemoveBroadcastPoster(this);
    Stop();
}

void CZOLTMsgBroadcaster::PostMessage(VMSG_PTR& message)
{
    if (!message)
        return;
    // Allocated before the lock, so an allocation failure leaves the message with its producer.
    VMSG_LIST batch(1);
    std::lock_guard lock(queue_->lock);
    if (!queue_->running)
        return;
    batch.front() = std::move(message);
    // The batch is spliced in, so messages are moved without being copied and keep their order.
    Append(batch);
}

void CZOLTMsgBroadcaster::PostMessages(VMSG_LIST& messages)
{
    if (messages.empty())
        return;
    VMSG_LIST batch(messages.size());
    std::lock_guard lock(queue_->lock);
    if (!queue_->running)
        return;
    // The caller's list keeps its length, but its entries are left empty.
    std::ranges::move(messages, batch.begin());
    Append(batch);
}

void CZOLTMsgBroadcaster::Append(VMSG_LIST& batch)
{
    queue_->messages.splice(queue_->messages.end(), batch);
    SignalWork();
}

void CZOLTMsgBroadcaster::SetSink(std::shared_ptr<IBroadcastSink> sink)
{
    std::lock_guard lock(queue_->lock);
    queue_->sink = std::move(sink);
}

void CZOLTMsgBroadcaster::Start()
{
    CMyThread::Start();
    std::lock_guard lock(queue_->lock);
    queue_->running = true;
}

void CZOLTMsgBroadcaster::Stop()
{
    {
        std::lock_guard lock(queue_->lock);
        queue_->running = false;
    }
    CMyThread::Stop();
}
