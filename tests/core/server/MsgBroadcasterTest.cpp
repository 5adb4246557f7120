/*
 * Tests the message broadcaster: who owns a posted message, when its worker runs a pass over the
 * queue, and in what order messages reach the sink. A post moves messages into the broadcaster
 * only while it is running. On acceptance the caller's pointer or list entry is cleared, and on
 * refusal it is left alone. Several tests count destructions through a shared atomic to see
 * whether the broadcaster, the sink or the caller deleted a message. The singleton test puts back
 * the sink and options it changed, because other tests use that same instance.
 */
#include "core/messages/ServerMessages.h"
#include "core/options/SysOptMgr.h"
#include "core/server/ZOLTMsgBroadcaster.h"
#include "core/server/ZOLTReqDispatcher.h"
#include "core/RecordingSink.h"
#include "core/ServerConfigScope.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Builds a message with the given code whose destruction is added to destroyed, so a test can tell
// when its last owner let it go; the code defaults to an add-resource message.
VMSG_PTR Resource(std::atomic<int>& destroyed, uint32_t code = MESSAGE_ADD_RESOURCE)
{
    return MakeCounted(destroyed, code);
}

} // namespace

TEST(MsgBroadcaster, PostsBeforeTheDispatcherInitAndAfterItsUninitAreRefused)
{
    ServerConfigScope scope;
    CZOLTMsgBroadcaster& broadcaster = CZOLTMsgBroadcaster::GetInstance();
    const auto sink = std::make_shared<CRecordingSink>();
    broadcaster.SetSink(sink);
    std::atomic<int> destroyed{0};

    VMSG_PTR early = Resource(destroyed);
    broadcaster.PostMessage(early);
    VMSG_LIST earlyList;
    earlyList.push_back(Resource(destroyed));
    broadcaster.PostMessages(earlyList);
    // A refused post clears neither the single pointer nor the list entry, so the caller still
    // owns both and deletes them itself.
    EXPECT_TRUE(early);
    EXPECT_TRUE(earlyList.front());

    ASSERT_TRUE(CZOLTReqDispatcher::GetInstance().Init().Succeeded());
    VMSG_PTR running = Resource(destroyed, MESSAGE_MODIFY_RESOURCE);
    broadcaster.PostMessage(running);
    // Accepted while the dispatcher runs: the post moves the message out and clears the caller's
    // pointer.
    EXPECT_FALSE(running);
    // Waits for delivery before Uninit, so the message is not still sitting in the queue when
    // posting stops.
    ASSERT_TRUE(sink->WaitFor(1));
    CZOLTReqDispatcher::GetInstance().Uninit();

    VMSG_PTR late = Resource(destroyed, MESSAGE_DELETE_RESOURCE);
    broadcaster.PostMessage(late);
    EXPECT_TRUE(late);
    // Only the message posted while running ever reached the sink.
    EXPECT_EQ(sink->Codes(), std::vector<uint32_t>{MESSAGE_MODIFY_RESOURCE});
    // Nothing is deleted yet: early, late and the list entry are still held here, and the sink
    // keeps the one it accepted.
    EXPECT_EQ(destroyed.load(), 0);
    // The broadcaster is a shared instance, so the sink is taken back out and the options are
    // cleared before the next test uses them.
    broadcaster.SetSink(nullptr);
    CSysOptMgr::GetInstance().Clear();
}

TEST(MsgBroadcaster, PostedListKeepsItsEntriesEmptyAndOwnsNothingMore)
{
    CTestBroadcaster broadcaster;
    broadcaster.Start();
    std::atomic<int> destroyed{0};
    {
        VMSG_LIST list;
        for (uint32_t code : {MESSAGE_ADD_RESOURCE, MESSAGE_MODIFY_RESOURCE, MESSAGE_DELETE_RESOURCE})
            list.push_back(Resource(destroyed, code));
        broadcaster.PostMessages(list);
        // The list keeps its size; only its entries are moved out and left null.
        ASSERT_EQ(list.size(), 3u);
        for (const VMSG_PTR& entry : list)
            EXPECT_FALSE(entry);
    }
    // The list went out of scope holding only nulls, so it deleted nothing; the broadcaster owns
    // all three messages.
    EXPECT_EQ(destroyed.load(), 0);
    ASSERT_TRUE(broadcaster.sink->WaitFor(3));
    EXPECT_EQ(destroyed.load(), 0) << "the sink took them over";
    broadcaster.sink->TakeAccepted();
    // TakeAccepted hands the messages back as a temporary that is dropped here, which deletes all
    // three.
    EXPECT_EQ(destroyed.load(), 3);
}

TEST(MsgBroadcaster, AnEmptyListSignalsNoWork)
{
    // A wrong signal shows only if the worker looks at its events before the stop; a few rounds make that sure.
    for (int round = 0; round < 20; ++round) {
        CTestBroadcaster broadcaster;
        std::atomic<int> destroyed{0};
        // Keeps the worker's first pass, over this message, held inside the sink until release is
        // set.
        ASSERT_TRUE(broadcaster.StartHoldingAPass(Resource(destroyed)));

        // Posted while the pass is held, so a wrong signal would start a second pass the moment the first ends.
        VMSG_LIST empty;
        broadcaster.PostMessages(empty);
        broadcaster.sink->release.Set();
        ASSERT_TRUE(broadcaster.WaitForPasses(1));
        broadcaster.Stop();
        // Exactly one pass: the empty post must not have queued a wake-up for a second one.
        ASSERT_EQ(broadcaster.passes.load(), 1) << "round " << round;
    }
}

TEST(MsgBroadcaster, MessagesReachTheSinkInQueueOrder)
{
    CTestBroadcaster broadcaster;
    std::atomic<int> destroyed{0};
    broadcaster.Start();
    VMSG_PTR first = Resource(destroyed, MESSAGE_DELETE_RESOURCE);
    broadcaster.PostMessage(first);
    VMSG_LIST list;
    list.push_back(MakeCounted<MSG_WARNCOUNTOVERFLOW>(destroyed));
    list.push_back(Resource(destroyed, MESSAGE_ADD_RESOURCE));
    broadcaster.PostMessages(list);
    VMSG_PTR last = Resource(destroyed, MESSAGE_MOVE_RESOURCE);
    broadcaster.PostMessage(last);

    ASSERT_TRUE(broadcaster.sink->WaitFor(4));
    // Single posts and list entries share one queue, so the list's two entries land between the
    // two single posts, in the order they were given.
    EXPECT_EQ(broadcaster.sink->Codes(), (std::vector<uint32_t>{MESSAGE_DELETE_RESOURCE, MESSAGE_WARNCOUNT_OVERFLOW,
                                             MESSAGE_ADD_RESOURCE, MESSAGE_MOVE_RESOURCE}));
}

TEST(MsgBroadcaster, ListsPostedByTwoProducersEachArriveAsOneRun)
{
    constexpr int kPerList = 100;
    CTestBroadcaster broadcaster;
    broadcaster.Start();
    std::atomic<int> destroyed{0};
    auto produce = [&](int producer) {
        VMSG_LIST list;
        for (int seq = 0; seq < kPerList; ++seq)
            list.push_back(MakeCounted<TAGGED_MSG>(destroyed, MESSAGE_ADD_RESOURCE, producer, seq));
        broadcaster.PostMessages(list);
    };
    // Both producers post at the same time, so each list stays whole only if it enters the queue
    // in one step.
    std::thread one(produce, 1);
    std::thread two(produce, 2);
    one.join();
    two.join();

    ASSERT_TRUE(broadcaster.sink->WaitFor(2 * kPerList));
    const VMSG_LIST arrived = broadcaster.sink->TakeAccepted();
    ASSERT_EQ(arrived.size(), 2u * kPerList);
    auto message = arrived.begin();
    // Each run takes its producer from its first message, then must hold that producer's 100
    // messages in sequence order with no entry of the other list between them.
    for (int run = 0; run < 2; ++run) {
        const int producer = static_cast<TAGGED_MSG&>(**message).producer;
        for (int seq = 0; seq < kPerList; ++seq, ++message) {
            const auto& tagged = static_cast<TAGGED_MSG&>(**message);
            ASSERT_EQ(tagged.producer, producer) << "run " << run << " broken at " << seq;
            ASSERT_EQ(tagged.seq, seq);
        }
    }
}

TEST(MsgBroadcaster, ARefusedMessageIsDeletedInTheSamePassAndAnAcceptedOneIsNot)
{
    CTestBroadcaster broadcaster;
    broadcaster.Start();
    std::atomic<int> overflowDestroyed{0};
    std::atomic<int> resourceDestroyed{0};
    VMSG_LIST list;
    list.push_back(MakeCounted<MSG_WARNCOUNTOVERFLOW>(overflowDestroyed));
    list.push_back(Resource(resourceDestroyed));
    broadcaster.PostMessages(list);

    ASSERT_TRUE(broadcaster.WaitForPasses(1));
    // The sink records both codes: it refuses the overflow warning and keeps the resource message.
    EXPECT_EQ(broadcaster.sink->Codes(), (std::vector<uint32_t>{MESSAGE_WARNCOUNT_OVERFLOW, MESSAGE_ADD_RESOURCE}));
    // The refused message is already deleted when the first pass ends, while the accepted one
    // lives on in the sink.
    EXPECT_EQ(overflowDestroyed.load(), 1);
    EXPECT_EQ(resourceDestroyed.load(), 0);
    broadcaster.sink->TakeAccepted();
    // Taking the accepted messages out and dropping them deletes the last one.
    EXPECT_EQ(resourceDestroyed.load(), 1);
}

TEST(MsgBroadcaster, WithoutASinkEveryMessageIsDeletedByItsPass)
{
    CTestBroadcaster broadcaster;
    // Cleared before Start, so the worker's first pass has nowhere to deliver.
    broadcaster.SetSink(nullptr);
    broadcaster.Start();
    std::atomic<int> destroyed{0};
    VMSG_PTR message = Resource(destroyed);
    broadcaster.PostMessage(message);
    ASSERT_TRUE(broadcaster.WaitForPasses(1));
    // With no sink to take it, the pass itself deleted the message.
    EXPECT_EQ(destroyed.load(), 1);
}

TEST(MsgBroadcaster, APostDuringAPassCausesAnotherPass)
{
    CTestBroadcaster broadcaster;
    std::atomic<int> destroyed{0};
    ASSERT_TRUE(broadcaster.StartHoldingAPass(Resource(destroyed)));

    VMSG_PTR second = Resource(destroyed, MESSAGE_MODIFY_RESOURCE);
    // Queued while the first pass is held in the sink, so only a second pass can handle it.
    broadcaster.PostMessage(second);
    broadcaster.sink->release.Set();
    ASSERT_TRUE(broadcaster.sink->WaitFor(2));
    ASSERT_TRUE(broadcaster.WaitForPasses(2));
    // Exactly two passes: the one post made one extra pass and no more.
    EXPECT_EQ(broadcaster.passes.load(), 2);
}

TEST(MsgBroadcaster, MessagesStillQueuedAtStopAreDeletedWithTheBroadcaster)
{
    std::atomic<int> destroyed{0};
    {
        CTestBroadcaster broadcaster;
        // Makes the worker leave the queue untouched, so both messages are still queued when Stop
        // runs.
        broadcaster.holdQueue = true;
        broadcaster.Start();
        VMSG_LIST list;
        list.push_back(Resource(destroyed));
        list.push_back(MakeCounted<MSG_WARNCOUNTOVERFLOW>(destroyed));
        broadcaster.PostMessages(list);
        ASSERT_TRUE(broadcaster.WaitForPasses(1));
        broadcaster.Stop();
        EXPECT_EQ(destroyed.load(), 0) << "stopping keeps the queue";
    }
    // Destroying the broadcaster deleted both messages left in its queue.
    EXPECT_EQ(destroyed.load(), 2);
}
