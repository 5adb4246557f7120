#include "platform/SerialHandleTable.h"

#include "platform/Event.h"
#include "support/FakeClock.h"
#include "support/InstalledOutputQueue.h"
#include "support/PtySerialPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Bytes still queued: a slow line lets one leave at each look, a stuck one none.
std::atomic<long> queuedBytes{0};
std::atomic<bool> queueMoves{false};

long CountedQueue(int)
{
    if (!queueMoves.load())
        return queuedBytes.load();
    const long left = queuedBytes.load();
    queuedBytes = left > 0 ? left - 1 : 0;
    return left;
}

// The queue of one line empties only once the test lets it.
std::atomic<int> heldLine{-1};
std::atomic<bool> heldDrainEnded{false};
CEvent heldDrainEntered{true, false};
CEvent heldDrainMayEnd{true, false};

long HeldQueue(int descriptor)
{
    if (descriptor != heldLine.load())
        return 0;
    heldDrainEntered.Set();
    heldDrainMayEnd.Wait(5000);
    heldDrainEnded = true;
    return 0;
}

const std::vector<uint8_t> kFrame{0xAA, 0x88, 0x08, 0x45, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x82};

// Two users of COM23 on a pseudo-terminal.
class SerialLineFailure : public testing::Test {
protected:
    void SetUp() override
    {
        first_ = table_.Acquire(23);
        second_ = table_.Acquire(23);
        ASSERT_TRUE(first_ && second_);
    }

    // One user's whole write: false when the line cannot be readied or does not take the bytes.
    static bool WriteThrough(const CSerialLineUse& use, const std::vector<uint8_t>& bytes)
    {
        CSerialLineAccess line = use.Access();
        return line.PrepareWrite(2000ms) && line.Write(bytes, 2000ms);
    }

    PtySerialPeer peer_{23};
    CSerialHandleTable& table_ = CSerialHandleTable::GetInstance();
    CSerialLineUse first_;
    CSerialLineUse second_;
};

// A write that the device does not take in time closes the device for both users, who keep their uses; the other
// user's next write opens the device again, with the settings the line had.
TEST_F(SerialLineFailure, AFailedWriteBreaksTheLineForEveryUserAndTheOthersNextWriteOpensItAgain)
{
    ASSERT_TRUE(first_.Access().Apply({4800, 'N', 8, SerialStopBits::Two}));
    peer_.StopReading();
    const SERIAL_WRITE stalled = first_.Access().Write(std::vector<uint8_t>(1 << 20, 0x55), 50ms);
    EXPECT_EQ(stalled.end, SerialWriteEnd::Stalled);
    EXPECT_GT(stalled.written, 0u) << "the line took nothing before it backed up";
    EXPECT_LT(stalled.written, 1u << 20);
    EXPECT_EQ(second_.Descriptor(), -1);
    EXPECT_EQ(table_.Descriptor(23), -1);
    EXPECT_EQ(table_.UseCount(23), 2);
    EXPECT_EQ(peer_.DeviceDescriptors(), 0);

    peer_.ResumeReading();
    ASSERT_TRUE(WriteThrough(second_, kFrame));
    const std::vector<uint8_t> received = peer_.ReceivedUpToNow();
    ASSERT_GE(received.size(), kFrame.size());
    EXPECT_EQ(std::vector<uint8_t>(received.end() - static_cast<long>(kFrame.size()), received.end()), kFrame);
    EXPECT_GE(first_.Descriptor(), 0);
    EXPECT_EQ(first_.Descriptor(), second_.Descriptor());
    EXPECT_EQ(peer_.DeviceDescriptors(), 1);
    EXPECT_EQ(first_.Access().Settings(), (SERIAL_SETTINGS{4800, 'N', 8, SerialStopBits::Two}));
}

// The device's path leads nowhere while the adapter is out: every write fails and tries again, and the line
// closes with its last use.
TEST_F(SerialLineFailure, ALineWhoseDeviceIsGoneFailsEachWriteUntilItsLastUseClosesIt)
{
    peer_.CloseMaster();
    EXPECT_EQ(first_.Access().PrepareWrite(2000ms).end, SerialWriteEnd::NotOpened);
    EXPECT_FALSE(WriteThrough(first_, kFrame));
    EXPECT_FALSE(WriteThrough(second_, kFrame));
    EXPECT_FALSE(first_.Access().Settings());
    EXPECT_EQ(table_.UseCount(23), 2);
    EXPECT_FALSE(first_.Release());
    EXPECT_TRUE(second_.Release());
    EXPECT_TRUE(table_.Empty());
}

// A slow line whose queue keeps going down drains however long it takes; a device that stops taking bytes holds
// the write only for the stall bound, on the program's clock, and the line breaks for every user.
TEST_F(SerialLineFailure, ADrainGivesUpOnlyWhenTheQueueMakesNoProgressForTheStallBound)
{
    FakeClock clock;
    InstalledOutputQueue queue(&CountedQueue);
    queueMoves = true;
    queuedBytes = 2000;
    auto start = clock.Now();
    EXPECT_TRUE(first_.Access().PrepareWrite(100ms));
    EXPECT_GT(clock.Now() - start, 1000ms);

    queueMoves = false;
    queuedBytes = 1;
    start = clock.Now();
    EXPECT_EQ(first_.Access().PrepareWrite(2000ms).end, SerialWriteEnd::Stalled);
    EXPECT_GE(clock.Now() - start, 2000ms);
    EXPECT_LT(clock.Now() - start, 2100ms);
    EXPECT_EQ(second_.Descriptor(), -1);
    EXPECT_TRUE(peer_.StaysSilent(0ms));

    queuedBytes = 0;
    ASSERT_TRUE(WriteThrough(second_, kFrame));
    ASSERT_TRUE(peer_.WaitForFrames(1));
    EXPECT_EQ(peer_.Received(), kFrame);
}

// The last use closes the device once what it queued has left. Meanwhile the users of another line take, write
// through and give back theirs, and the next user of the closing line's port gets a device only once it closed.
TEST_F(SerialLineFailure, ALineThatClosesSlowlyHoldsUpNoOtherLine)
{
    PtySerialPeer otherPeer(24);
    heldLine = first_.Descriptor();
    InstalledOutputQueue queue(&HeldQueue);
    ASSERT_FALSE(second_.Release());
    std::thread closing([this] { EXPECT_TRUE(first_.Release()); });
    ASSERT_TRUE(heldDrainEntered.Wait(5000));

    {
        const CSerialLineUse other = table_.Acquire(24);
        ASSERT_TRUE(other);
        EXPECT_TRUE(WriteThrough(other, kFrame));
    }
    EXPECT_TRUE(otherPeer.WaitForFrames(1));
    EXPECT_EQ(otherPeer.DeviceDescriptors(), 0);
    EXPECT_FALSE(heldDrainEnded.load()) << "the other line waited for the closing one";

    std::thread reopening([this] {
        const CSerialLineUse again = table_.Acquire(23);
        EXPECT_TRUE(again);
        EXPECT_TRUE(heldDrainEnded.load()) << "the line that was closing was handed out";
    });
    heldDrainMayEnd.Set();
    closing.join();
    reopening.join();
    EXPECT_TRUE(table_.Empty());
    EXPECT_EQ(peer_.DeviceDescriptors(), 0);
}

} // namespace
