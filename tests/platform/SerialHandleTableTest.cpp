#include "platform/SerialHandleTable.h"

#include "platform/SerialDevice.h"
#include "support/PtySerialPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

// COM23 on a pseudo-terminal.
class SerialHandleTableTest : public testing::Test {
protected:
    // The line taken by two users: its descriptor.
    int LineOfTwoUsers()
    {
        const int line = table_.Acquire(23);
        EXPECT_GE(line, 0);
        EXPECT_EQ(table_.Acquire(23), line);
        return line;
    }

    PtySerialPeer peer_{23};
    CSerialHandleTable& table_ = CSerialHandleTable::GetInstance();
};

std::vector<uint8_t> Counting(size_t size, uint8_t start)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(start + i % 101);
    return bytes;
}

TEST_F(SerialHandleTableTest, UsersOfAPortShareOneDescriptorUntilTheLastLetsGo)
{
    const int line = LineOfTwoUsers();
    EXPECT_EQ(table_.UseCount(line), 2);
    EXPECT_EQ(peer_.DeviceDescriptors(), 1);

    EXPECT_FALSE(table_.Release(line));
    EXPECT_EQ(table_.Descriptor(23), line);
    EXPECT_TRUE(table_.Release(line));
    EXPECT_TRUE(table_.Empty());
    EXPECT_EQ(peer_.DeviceDescriptors(), 0);
    EXPECT_FALSE(table_.Release(line));
}

// What one user queued stays queued through another user's write; unread input goes only while one use remains.
TEST_F(SerialHandleTableTest, AWriteOfOneUserKeepsWhatTheOtherQueuedAndInputGoesOnlyWithASingleUse)
{
    const int line = LineOfTwoUsers();

    // More than the far end takes in while it does not read, so the rest waits on this side.
    peer_.StopReading();
    const std::vector<uint8_t> first = Counting(6000, 0);
    const std::vector<uint8_t> second = Counting(16, 0x80);
    ASSERT_TRUE(WriteSerialDevice(line, first, 2000));
    table_.PrepareWrite(line);
    ASSERT_TRUE(WriteSerialDevice(line, second, 2000));
    peer_.ResumeReading();
    std::vector<uint8_t> both = first;
    both.insert(both.end(), second.begin(), second.end());
    ASSERT_TRUE(peer_.WaitForBytes(both.size()));
    EXPECT_EQ(peer_.Received(), both);

    peer_.Write({0xAB, 0x89});
    ASSERT_TRUE(peer_.WaitUntilDeviceHasInput());
    table_.PrepareWrite(line);
    EXPECT_TRUE(peer_.WaitUntilDeviceHasInput(std::chrono::milliseconds(0))) << "another user may wait for it";
    EXPECT_FALSE(table_.Release(line));
    table_.PrepareWrite(line);
    EXPECT_FALSE(peer_.WaitUntilDeviceHasInput(std::chrono::milliseconds(0)));
    EXPECT_TRUE(table_.Release(line));
}

} // namespace
