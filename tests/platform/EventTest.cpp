#include "platform/Event.h"

#include <gtest/gtest.h>

#include <thread>

TEST(Event, UnsignalledWaitTimesOut)
{
    CEvent event;
    EXPECT_FALSE(event.Wait(0));
    EXPECT_FALSE(event.Wait(5));
}

TEST(Event, AutoResetReleasesOneWaitManualResetStays)
{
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
    EXPECT_EQ(CEvent::WaitForMultiple({&stop, &work}, true, 0), WAIT_TIMED_OUT);
    work.Set();
    stop.Set();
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
