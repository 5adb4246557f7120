/*
 * Checks how CSerialPort shares one device descriptor between its users through
 * CSerialHandleTable: each Open adds a use, each Close removes one, and only the close that ends
 * the last use returns true and closes the descriptor. A write the line does not take fails within
 * the port's write time-out and closes the port. Four threads sharing COM3 must leave no
 * descriptor open behind them.
 */
#include "cubesdk/links/SerialPort.h"

#include "SerialLineTest.h"
#include "platform/SerialHandleTable.h"

#include <atomic>
#include <chrono>
#include <thread>

using qov2::SERIAL_DONE;
using qov2::SERIAL_FAILED;

TEST_F(SerialLineTest, TwoOpenersShareOneDescriptorAndTheLastCloseEndsIt)
{
    qov2::CSerialPort& port = Port();
    ASSERT_TRUE(port.Open());
    const int descriptor = port.Handle();
    // A second Open reuses the same descriptor and raises the use count to 2, while the device
    // itself holds only one descriptor.
    ASSERT_TRUE(port.Open());
    EXPECT_EQ(port.Handle(), descriptor);
    EXPECT_EQ(CSerialHandleTable::GetInstance().UseCount(3), 2);
    EXPECT_EQ(peer_.DeviceDescriptors(), 1);

    // False because one use is still open, and writes keep working.
    EXPECT_FALSE(port.Close());
    EXPECT_EQ(port.Write(kCubeFrame), SERIAL_DONE);
    EXPECT_TRUE(peer_.WaitForFrames(1));

    EXPECT_TRUE(port.Close());
    EXPECT_EQ(port.Handle(), -1);
    EXPECT_TRUE(CSerialHandleTable::GetInstance().Empty());
    EXPECT_EQ(peer_.DeviceDescriptors(), 0);
    // A close with no use left changes nothing and returns false.
    EXPECT_FALSE(port.Close());
}

TEST_F(SerialLineTest, AWriteTheLineDoesNotTakeGivesUpAfterTheWriteTimeOut)
{
    qov2::CSerialPort& port = Port();
    ASSERT_TRUE(port.Open());
    // By default a write gets a fixed 3000 ms, whatever its length.
    EXPECT_EQ(port.Timeouts().writeTotalConstant, 3000u);
    EXPECT_EQ(port.Timeouts().writeTotalMultiplier, 0u);
    // SetTimeouts(50) puts 50 into each constant and interval field and 0 into each multiplier.
    ASSERT_TRUE(port.SetTimeouts(50));
    EXPECT_EQ(port.Timeouts(), (qov2::SERIAL_TIMEOUTS{50, 0, 50, 0, 50}));

    peer_.StopReading();
    const auto start = std::chrono::steady_clock::now();
    // With the peer no longer reading, 1 MiB fills the pseudo-terminal's buffers and the write
    // stalls.
    EXPECT_EQ(port.Write(std::vector<uint8_t>(1 << 20, 0x55)), SERIAL_FAILED);
    // Under the time-out it had, the port would give a line that makes no progress 3000 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3000));
    // The stalled write closes the port and releases its table entry.
    EXPECT_EQ(port.Handle(), -1);
    EXPECT_TRUE(CSerialHandleTable::GetInstance().Empty());
}

TEST_F(SerialLineTest, ConcurrentUsersLeaveNoDescriptorBehind)
{
    std::atomic<int> failures{0};
    std::vector<std::thread> users;
    for (int user = 0; user < 4; ++user) {
        users.emplace_back([&failures] {
            // Each round opens, writes and closes, so the use count rises and falls across threads
            // without pause.
            for (int round = 0; round < 500; ++round) {
                qov2::CSerialPort& port = Port();
                const bool opened = port.Open();
                const bool written = opened && port.Write(kCubeFrame) == SERIAL_DONE;
                if (!opened || !written)
                    ++failures;
                // A close is made only after a successful open, keeping opens and closes paired.
                if (opened)
                    port.Close();
            }
        });
    }
    for (std::thread& user : users)
        user.join();
    EXPECT_EQ(failures.load(), 0);
    // Every use was ended, so no descriptor may be left in the port, the table or the device.
    EXPECT_EQ(Port().Handle(), -1);
    EXPECT_TRUE(CSerialHandleTable::GetInstance().Empty());
    EXPECT_EQ(peer_.DeviceDescriptors(), 0);
}
