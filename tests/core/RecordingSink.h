#pragma once

#include "core/messages/BroadcastSink.h"
#include "core/messages/MessageCodes.h"
#include "core/server/ZOLTMsgBroadcaster.h"
#include "platform/Event.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// A message that counts its destructions.
template <class MSG>
struct COUNTED : MSG {
    template <class... Args>
    explicit COUNTED(std::atomic<int>& destroyedCount, Args&&... args)
        : MSG(std::forward<Args>(args)...), destroyed(destroyedCount)
    {
    }
    ~COUNTED() override { ++destroyed; }

    std::atomic<int>& destroyed;
};

// A counted message with its producer and its place in the producer's run.
struct TAGGED_MSG : VMSG {
    TAGGED_MSG(uint32_t code, int producerIndex, int sequence) : VMSG(code), producer(producerIndex), seq(sequence) {}
    int producer;
    int seq;
};

template <class MSG = VMSG, class... Args>
VMSG_PTR MakeCounted(std::atomic<int>& destroyed, Args&&... args)
{
    return std::make_unique<COUNTED<MSG>>(destroyed, std::forward<Args>(args)...);
}

// Records the code of every message it is handed and, like the administration window, takes over only
// resource messages (0x10101 to 0x10104). Can hold the broadcaster's thread inside a hand-over.
class CRecordingSink : public IBroadcastSink {
public:
    void OnBroadcastMessage(VMSG_PTR& message) noexcept override
    {
        entered.Set();
        release.Wait();
        std::lock_guard lock(mutex_);
        codes_.push_back(message->code);
        if (inspect)
            inspect(*message);
        if (message->code >= MESSAGE_ADD_RESOURCE && message->code <= MESSAGE_MOVE_RESOURCE)
            accepted_.push_back(std::move(message));
        arrived_.Set();
    }

    // Waits until that many messages have been handed over in all.
    bool WaitFor(size_t count)
    {
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (codes_.size() >= count)
                    return true;
            }
            if (!arrived_.Wait(10000))
                return false;
        }
    }

    std::vector<uint32_t> Codes()
    {
        std::lock_guard lock(mutex_);
        return codes_;
    }

    VMSG_LIST TakeAccepted()
    {
        std::lock_guard lock(mutex_);
        return std::move(accepted_);
    }

    CEvent entered{true, false};
    CEvent release{true, true};
    // Sees every message handed over, on the broadcaster's thread; set before the first post.
    std::function<void(const VMSG&)> inspect;

private:
    std::mutex mutex_;
    std::vector<uint32_t> codes_;
    VMSG_LIST accepted_;
    CEvent arrived_{false, false};
};

// A broadcaster queue that counts its passes; with holdQueue set its passes leave the queue alone, as a worker
// that has not got to it yet.
class CCountingQueue : public CBroadcastQueue {
public:
    void Run() override
    {
        if (!holdQueue)
            CBroadcastQueue::Run();
        ++passes;
        passDone.Set();
    }

    std::atomic<int> passes{0};
    std::atomic<bool> holdQueue{false};
    CEvent passDone{false, false};
};

// A broadcaster of its own for a test, over a counting queue.
class CTestBroadcaster : public CZOLTMsgBroadcaster {
public:
    explicit CTestBroadcaster(std::shared_ptr<CRecordingSink> recordingSink = std::make_shared<CRecordingSink>())
        : CTestBroadcaster(std::make_shared<CCountingQueue>(), std::move(recordingSink))
    {
    }

    // Starts, posts the message and holds its pass inside the hand-over until sink->release is set.
    bool StartHoldingAPass(VMSG_PTR message)
    {
        Start();
        sink->release.Reset();
        PostMessage(message);
        return sink->entered.Wait(10000);
    }

    bool WaitForPasses(int count)
    {
        while (passes.load() < count) {
            if (!queue_->passDone.Wait(10000))
                return false;
        }
        return true;
    }

private:
    CTestBroadcaster(std::shared_ptr<CCountingQueue> queue, std::shared_ptr<CRecordingSink> recordingSink)
        : CZOLTMsgBroadcaster(queue), queue_(std::move(queue)), sink(std::move(recordingSink)),
          passes(queue_->passes), holdQueue(queue_->holdQueue)
    {
        SetSink(sink);
    }

    std::shared_ptr<CCountingQueue> queue_;

public:
    std::shared_ptr<CRecordingSink> sink;
    std::atomic<int>& passes;
    std::atomic<bool>& holdQueue;
};
