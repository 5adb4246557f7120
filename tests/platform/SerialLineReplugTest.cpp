#include "platform/SerialHandleTable.h"

#include "support/NumberedBytes.h"
#include "support/PluggableSerialPort.h"
#include "support/TestSerialPorts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;

// COM25 is a USB adapter behind its link, with one user of its line.
class SerialLineReplug : public testing::Test {
protected:
    PluggableSerialPort adapter_;
    ScopedSerialPortMapping mapping_{25, adapter_.Path()};
    CSerialLineUse use_ = CSerialHandleTable::GetInstance().Acquire(25);
};

// The old device goes away between two steps of one turn while a new one is at the path already: what the turn
// began on the old device goes on nowhere, and no step of the turn opens the new one. The next turn opens it and
// writes whole.
TEST_F(SerialLineReplug, ATurnNeverGoesOnOnTheDeviceThatReplacedTheOneItBeganOn)
{
    ASSERT_TRUE(use_);
    const std::vector<uint8_t> head = NumberedBytes(300, 0);
    const std::vector<uint8_t> rest = NumberedBytes(300, 44);
    PtySerialLine& old = adapter_.Device();
    {
        CSerialLineAccess turn = use_.Access();
        ASSERT_TRUE(turn.PrepareWrite(2000ms));
        ASSERT_TRUE(turn.Write(head, 2000ms));
        ASSERT_TRUE(old.WaitForBytes(head.size()));
        adapter_.PlugIn();
        old.CloseMaster();

        const SERIAL_WRITE cut = turn.Write(rest, 2000ms);
        EXPECT_EQ(cut.end, SerialWriteEnd::DeviceGone);
        EXPECT_EQ(cut.written, 0u);
        std::vector<uint8_t> read(16);
        EXPECT_EQ(turn.Read(read, 0), -1);
        EXPECT_FALSE(turn.Settings());
        EXPECT_FALSE(turn.Apply({4800, 'N', 8, SerialStopBits::One}));
    }
    EXPECT_EQ(use_.Descriptor(), -1) << "the line the turn began on was not broken";
    EXPECT_EQ(adapter_.Device().DeviceDescriptors(), 0);
    EXPECT_EQ(old.Received(), head);

    {
        CSerialLineAccess turn = use_.Access();
        ASSERT_TRUE(turn.PrepareWrite(2000ms));
        ASSERT_TRUE(turn.Write(rest, 2000ms));
    }
    ASSERT_TRUE(adapter_.Device().WaitForBytes(rest.size()));
    EXPECT_EQ(adapter_.Device().ReceivedUpToNow(), rest);
    EXPECT_EQ(adapter_.Device().DeviceDescriptors(), 1);
}

} // namespace
