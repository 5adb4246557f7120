/*
 * Tests CEvent, a flag that threads wait on with a millisecond timeout. As the cases show, the
 * first constructor argument selects manual reset and the second sets the starting signalled
 * state. A successful wait takes an auto-reset event. WaitForMultiple answers the index of the
 * signalled event, or WAIT_TIMED_OUT; its second argument makes it wait for all of the events.
 */
#include "platform/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

TEST(Event, UnsignalledWaitTimesOut)
{
    CEvent event;
    EXPECT_FALSE(event.Wait(0));
    EXPECT_FALSE(event.Wait(5));
}

TEST(Event, AutoResetReleasesOneWaitManualResetStays)
{
    // Auto-reset and starting signalled, so the first wait takes the signal and the second finds
    // none.
    CEvent automatic(false, true);
    EXPECT_TRUE(automatic.Wait(0));
    EXPECT_FALSE(automatic.Wait(0));

    CEvent manual(true, false);
    manual.Set();
    EXPECT_TRUE(manual.Wait(0));
    EXPECT_TRUE(manual.Wait(0));
    manual.Reset();
    EXPECT_FALSE(manual.Wait(0));
}

TEST(Event, WaitForMultipleAnswersTheFirstSignalledOrTimesOut)
{
    CEvent stop(true);
    CEvent work;
    EXPECT_EQ(CEvent::WaitForMultiple({&stop, &work}, false, 0), WAIT_TIMED_OUT);
    work.Set();
    EXPECT_EQ(CEvent::WaitForMultiple({&stop, &work}, false, 0), 1);
    // With all events asked for and only work set, the wait times out.
    EXPECT_EQ(CEvent::WaitForMultiple({&stop, &work}, true, 0), WAIT_TIMED_OUT);
    work.Set();
    stop.Set();
    // It answers 0 and takes the auto-reset work event, but it leaves the manual stop event set,
    // as the two checks after it show.
    EXPECT_EQ(CEvent::WaitForMultiple({&stop, &work}, true, 0), 0);
    EXPECT_FALSE(work.Wait(0));
    EXPECT_TRUE(stop.Wait(0));
}

TEST(Event, SetFromAnotherThreadWakesAnInfiniteWait)
{
    CEvent event;
    std::thread setter([&] { event.Set(); });
    EXPECT_TRUE(event.Wait());
    setter.join();
}

TEST(Event, ASetFromAnotherThreadWakesAWaitOnSeveral)
{
    CEvent stop(true);
    CEvent work;
    std::thread setter([&] { work.Set(); });
    EXPECT_EQ(CEvent::WaitForMultiple({&stop, &work}, false, INFINITE_WAIT), 1);
    setter.join();

    CEvent first;
    CEvent second;
    std::thread setters([&] {
        first.Set();
        second.Set();
    });
    // Both events are taken once the wait for all of them returns.
    EXPECT_EQ(CEvent::WaitForMultiple({&first, &second}, true, INFINITE_WAIT), 0);
    setters.join();
    EXPECT_FALSE(first.Wait(0));
    EXPECT_FALSE(second.Wait(0));
}

// Each event owns its lock and condition: once a wait has returned, the setter touches the event no more,
// so the waiter may destroy it at once.
TEST(Event, AnEventMayGoAsSoonAsItsWaitReturns)
{
    // Each round destroys each event as soon as its wait returns, while the setter thread may
    // still be running.
    for (int round = 0; round < 200; ++round) {
        auto event = std::make_unique<CEvent>();
        auto several = std::make_unique<CEvent>();
        std::thread setter([single = event.get(), multi = several.get()] {
            single->Set();
            multi->Set();
        });
        EXPECT_TRUE(event->Wait(10000));
        event.reset();
        EXPECT_EQ(CEvent::WaitForMultiple({several.get()}, false, 10000), 0);
        several.reset();
        setter.join();
    }
}
