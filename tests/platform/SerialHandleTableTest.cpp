/*
 * Tests CSerialHandleTable, the shared table that hands out CSerialLineUse objects for a COM
 * number, with a PtySerialPeer standing in as COM23's device. Users of one port share one
 * descriptor and a use count, and the device closes when the last use is released or destroyed. A
 * CSerialLineAccess taken from a use is the turn through which it prepares and writes. The tests
 * check sharing, moving and releasing uses, that one user's write keeps another's queued bytes,
 * and that two threads writing frames through one line lose none.
 */
#include "platform/SerialHandleTable.h"

#include "platform/SerialDevice.h"
#include "support/PtySerialPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// COM23 on a pseudo-terminal.
class SerialHandleTableTest : public testing::Test {
protected:
    PtySerialPeer peer_{23};
    // GetInstance returns one shared table, so uses a test leaves behind would show in a later
    // test's counts.
    CSerialHandleTable& table_ = CSerialHandleTable::GetInstance();
};

std::vector<uint8_t> Counting(size_t size, uint8_t start)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(start + i % 101);
    return bytes;
}

TEST_F(SerialHandleTableTest, UsersOfAPortShareOneLineUntilTheLastLetsGoAndAUseGivenBackForgetsIt)
{
    CSerialLineUse first = table_.Acquire(23);
    ASSERT_TRUE(first);
    {
        CSerialLineUse second = table_.Acquire(23);
        EXPECT_EQ(second.Descriptor(), first.Descriptor());
        EXPECT_EQ(table_.UseCount(23), 2);
        // Two uses, yet only one descriptor is open on the device.
        EXPECT_EQ(peer_.DeviceDescriptors(), 1);

        // Release reports true only for the last use, which closes the line; second still holds it
        // here.
        EXPECT_FALSE(first.Release());
        EXPECT_FALSE(first) << "a use given back while another user holds the line still forgets it";
        EXPECT_EQ(first.Descriptor(), -1);
        // Releasing a use that was already given back does nothing and reports false.
        EXPECT_FALSE(first.Release());
        EXPECT_EQ(table_.UseCount(23), 1);
        EXPECT_EQ(table_.Descriptor(23), second.Descriptor());
    }
    // second's destructor gave back the last use, which closed the device.
    EXPECT_TRUE(table_.Empty());
    EXPECT_EQ(peer_.DeviceDescriptors(), 0);

    first = table_.Acquire(23);
    // Moving hands the use over without counting it twice and leaves the moved-from use empty.
    CSerialLineUse moved = std::move(first);
    EXPECT_FALSE(first);
    EXPECT_EQ(table_.UseCount(23), 1);
    EXPECT_TRUE(moved.Release());
    EXPECT_TRUE(table_.Empty());
}

// What one user queued stays queued through another user's write; unread input goes only while one use remains.
TEST_F(SerialHandleTableTest, AWriteOfOneUserKeepsWhatTheOtherQueuedAndInputGoesOnlyWithASingleUse)
{
    CSerialLineUse first = table_.Acquire(23);
    CSerialLineUse second = table_.Acquire(23);
    ASSERT_TRUE(first && second);

    // More than the far end takes in while it does not read, so the rest waits on this side.
    peer_.StopReading();
    const std::vector<uint8_t> queued = Counting(6000, 0);
    const std::vector<uint8_t> next = Counting(16, 0x80);
    ASSERT_TRUE(first.Access().Write(queued, 2000ms));
    {
        CSerialLineAccess line = second.Access();
        // second's PrepareWrite must not discard first's queued bytes; the received bytes below
        // must show them ahead of next.
        ASSERT_TRUE(line.PrepareWrite(2000ms));
        ASSERT_TRUE(line.Write(next, 2000ms));
    }
    peer_.ResumeReading();
    std::vector<uint8_t> both = queued;
    both.insert(both.end(), next.begin(), next.end());
    ASSERT_TRUE(peer_.WaitForBytes(both.size()));
    EXPECT_EQ(peer_.Received(), both);

    // Two bytes from the far end now wait unread on the device.
    peer_.Write({0xAB, 0x89});
    ASSERT_TRUE(peer_.WaitUntilDeviceHasInput());
    ASSERT_TRUE(second.Access().PrepareWrite(2000ms));
    // While two uses are open, PrepareWrite leaves unread input in place.
    EXPECT_TRUE(peer_.WaitUntilDeviceHasInput(std::chrono::milliseconds(0))) << "another user may wait for it";
    EXPECT_FALSE(first.Release());
    ASSERT_TRUE(second.Access().PrepareWrite(2000ms));
    // Once first is released only second remains, so PrepareWrite now drops the unread input.
    EXPECT_FALSE(peer_.WaitUntilDeviceHasInput(std::chrono::milliseconds(0)));
}

// Two users take, write through and give back the line at once, each its own frames: every frame arrives whole,
// and nothing stays open.
TEST_F(SerialHandleTableTest, TwoThreadsOpeningWritingAndReleasingOneLineLoseNoFrameAndLeaveNothingOpen)
{
    constexpr int kRounds = 200;
    // Each round acquires the line, writes one 16-byte frame of its mark and destroys the use at
    // the end of the loop body, so the line is opened and closed over and over while the other
    // thread does the same.
    auto user = [this](uint8_t mark) {
        const std::vector<uint8_t> frame(16, mark);
        for (int round = 0; round < kRounds; ++round) {
            const CSerialLineUse line = table_.Acquire(23);
            ASSERT_TRUE(line);
            CSerialLineAccess turn = line.Access();
            ASSERT_TRUE(turn.PrepareWrite(2000ms));
            ASSERT_TRUE(turn.Write(frame, 2000ms));
        }
    };
    std::thread other(user, uint8_t{0x11});
    user(0x22);
    other.join();

    ASSERT_TRUE(peer_.WaitForFrames(2 * kRounds));
    int marks[2] = {0, 0};
    for (const std::vector<uint8_t>& frame : peer_.Frames()) {
        // A frame mixing 0x11 and 0x22 would mean the two threads' writes interleaved.
        ASSERT_TRUE(frame == std::vector<uint8_t>(16, 0x11) || frame == std::vector<uint8_t>(16, 0x22));
        // The comparison indexes 1 for the main thread's frames and 0 for the other thread's.
        ++marks[frame[0] == 0x22];
    }
    EXPECT_EQ(marks[0], kRounds);
    EXPECT_EQ(marks[1], kRounds);
    EXPECT_TRUE(table_.Empty());
    EXPECT_EQ(peer_.DeviceDescriptors(), 0);
}

} // namespace
