/*
 * Checks that resetting the signal online status broadcaster answers true, clears its subscribers
 * and status, and answers true again when repeated.
 */
#include "core/messages/StatusBroadcasters.h"

#include <gtest/gtest.h>

TEST(StatusBroadcasters, SignalBroadcasterResetAnswersTrueAndLeavesNoSubscriberAndNoStatus)
{
    CStatusBroadcasterMgr::GetInstance();
    CSignalOnlineStatusBroadcaster& broadcaster = CSignalOnlineStatusBroadcaster::GetInstance();
    EXPECT_TRUE(broadcaster.Reset());
    EXPECT_EQ(broadcaster.SubscriberCount(), 0u);
    EXPECT_FALSE(broadcaster.HasStatus());
    EXPECT_TRUE(broadcaster.Reset()) << "a second reset answers the same";
}
