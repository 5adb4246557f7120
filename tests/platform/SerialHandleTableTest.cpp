#include "platform/SerialHandleTable.h"

#include "support/PtySerialPeer.h"

#include <gtest/gtest.h>

TEST(SerialHandleTable, UsersOfAPortShareOneDescriptorUntilTheLastLetsGo)
{
    PtySerialPeer peer(23);
    CSerialHandleTable& table = CSerialHandleTable::GetInstance();
    const int first = table.Acquire(23);
    ASSERT_GE(first, 0);
    EXPECT_EQ(table.Acquire(23), first);
    EXPECT_EQ(table.UseCount(first), 2);
    EXPECT_EQ(peer.DeviceDescriptors(), 1);

    EXPECT_FALSE(table.Release(first));
    EXPECT_EQ(table.Descriptor(23), first);
    EXPECT_TRUE(table.Release(first));
    EXPECT_TRUE(table.Empty());
    EXPECT_EQ(peer.DeviceDescriptors(), 0);
    EXPECT_FALSE(table.Release(first));
}
