#include "devices/ports/SerialHandles.h"

#include "support/NumberedBytes.h"
#include "support/PluggableSerialPort.h"
#include "support/TestSerialPorts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// COM26 is the USB adapter of a matrix, behind its link.
class SerialHandlesReplug : public testing::Test {
protected:
    PluggableSerialPort adapter_;
    ScopedSerialPortMapping mapping_{26, adapter_.Path()};
};

// A command is being written, far longer than the line holds while its far end does not read, when a new adapter
// takes the path and the old one goes away: the command is reported unsent, no part of it reaches the new device,
// and the next command reaches it whole, with the line's settings.
TEST_F(SerialHandlesReplug, ACommandCutByAReplugReachesNoPartOfTheNewDeviceAndTheNextGoesWhole)
{
    const CSerialLineUse line = AcquireSerialHandle(26, "9600,N,8,1");
    ASSERT_TRUE(line);
    const std::vector<uint8_t> command = NumberedBytes(1 << 20, 0);
    const std::vector<uint8_t> next = NumberedBytes(16 << 10, 7);
    PtySerialLine& old = adapter_.Device();
    old.StopReading();

    std::atomic<bool> sent{true};
    std::jthread writer([&] { sent = static_cast<bool>(WriteSerialHandle(line, command.data(), command.size())); });
    ASSERT_TRUE(old.WaitForUnreadBytes()) << "the command never began";
    adapter_.PlugIn();
    old.CloseMaster();
    writer.join();

    EXPECT_FALSE(sent.load());
    EXPECT_TRUE(adapter_.Device().ReceivedUpToNow().empty()) << "the new device got part of the cut command";
    ASSERT_TRUE(WriteSerialHandle(line, next.data(), next.size()));
    ASSERT_TRUE(adapter_.Device().WaitForBytes(next.size()));
    EXPECT_EQ(adapter_.Device().ReceivedUpToNow(), next);
    EXPECT_EQ(adapter_.Device().SlaveBaudRate(), 9600u);
}

} // namespace
