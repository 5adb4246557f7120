/*
 * Queues messages from any thread and hands them to one sink on the worker thread. Posts take the
 * queue lock, move messages in and signal work; Run takes the whole queue and the current sink
 * under that lock and delivers outside it. Posts are dropped while not running.
 */
#include "core/ZOLTMsgBroadcaster.h"

#include <algorithm>
#include <utility>

CZOLTMsgBroadcaster::~CZOLTMsgBroadcaster()
{
    Stop();
}

void CZOLTMsgBroadcaster::PostMessage(VMSG_PTR& message)
{
    if (!message)
        return;
    // Allocated before the lock, so an allocation failure leaves the message with its producer.
    VMSG_LIST batch(1);
    std::lock_guard lock(queueLock_);
    // When not running, the caller keeps its message untouched.
    if (!running_)
        return;
    batch.front() = std::move(message);
    Append(batch);
}

void CZOLTMsgBroadcaster::PostMessages(VMSG_LIST& messages)
{
    if (messages.empty())
        return;
    VMSG_LIST batch(messages.size());
    std::lock_guard lock(queueLock_);
    if (!running_)
        return;
    // The caller's list keeps its size, holding moved-from entries.
    std::ranges::move(messages, batch.begin());
    Append(batch);
}

void CZOLTMsgBroadcaster::Append(VMSG_LIST& batch)
{
    queue_.splice(queue_.end(), batch);
    SignalWork();
}

void CZOLTMsgBroadcaster::SetSink(std::shared_ptr<IBroadcastSink> sink)
{
    std::lock_guard lock(queueLock_);
    sink_ = std::move(sink);
}

void CZOLTMsgBroadcaster::Start()
{
    // running_ is set only after the worker starts, so posts made during the start are dropped.
    CMyThread::Start();
    std::lock_guard lock(queueLock_);
    running_ = true;
}

void CZOLTMsgBroadcaster::Stop()
{
    {
        std::lock_guard lock(queueLock_);
        running_ = false;
    }
    CMyThread::Stop();
}

void CZOLTMsgBroadcaster::Run()
{
    VMSG_LIST pass;
    std::shared_ptr<IBroadcastSink> sink;
    {
        std::lock_guard lock(queueLock_);
        pass.splice(pass.end(), queue_);
        sink = sink_;
    }
    // Handed over outside the lock: a window's post may take its time.
    for (VMSG_PTR& message : pass) {
        // With no sink, the messages taken in this pass are discarded.
        if (message && sink)
            sink->OnBroadcastMessage(message);
    }
}
