/*
 * Drives the serial entry functions on COM3, whose device is a pseudo-terminal peer, and checks
 * what reaches the line and what comes back. The peer reads the slave side's termios and baud
 * rate, collects written bytes as frames and writes replies. Each status is built by Serial from
 * MODULE_SERIAL and a code, and the tests pin which code each case returns: 0 on success, 1 when
 * the device is gone, 2 for malformed settings or a write to a device that cannot be opened, and 3
 * when a read runs out of time. A settings counter shows when termios is applied again.
 */
#include "cubesdk/links/SerialPortEntries.h"

#include "SerialLineTest.h"
#include "platform/SerialDevice.h"
#include "platform/SerialHandleTable.h"
#include "support/TempDir.h"
#include "support/TestSerialPorts.h"

#include <chrono>
#include <filesystem>
#include <future>

using qov2::OpenSerialPort;
using qov2::ReadSerialPort;
using qov2::WriteSerialPort;

namespace {

// Builds the expected status for a serial code, so the tests compare whole RESULT_STATUS values.
RESULT_STATUS Serial(uint32_t code)
{
    return RESULT_STATUS(MODULE_SERIAL, code);
}

// Values repeat every 251 bytes, so a slice taken at a shifted offset, such as 1024 or 976 bytes
// in, differs from the expected slice unless the shift is a multiple of 251.
std::vector<uint8_t> Pattern(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i % 251);
    return bytes;
}

} // namespace

TEST_F(SerialLineTest, OpenAppliesTheSettingsToARawLine)
{
    EXPECT_EQ(OpenSerialPort(3, "115200,N,8,1"), Serial(0));
    const termios line = peer_.SlaveTermios();
    EXPECT_EQ(cfgetospeed(&line), speed_t(B115200));
    // "N,8,1" must give eight data bits with parity and the second stop bit both off.
    EXPECT_EQ(line.c_cflag & (CSIZE | PARENB | CSTOPB), tcflag_t(CS8));
    // Echo and canonical input are off, so bytes are not buffered by line or sent back.
    EXPECT_EQ(line.c_lflag & (ECHO | ICANON), 0u);
    EXPECT_EQ(line.c_oflag & OPOST, 0u);

    // 15200 has no standard termios speed constant, yet the peer still reads that exact rate back.
    EXPECT_EQ(OpenSerialPort(3, "15200,N,8,1"), Serial(0));
    EXPECT_EQ(peer_.SlaveBaudRate(), 15200u);
}

TEST_F(SerialLineTest, BytesPassTheLineUnchangedBothWays)
{
    EXPECT_EQ(WriteSerialPort(3, kCubeFrame, "115200,N,8,1"), Serial(0));
    ASSERT_TRUE(peer_.WaitForFrames(1));
    // Line feeds, carriage returns and the XON and XOFF codes would be translated or swallowed by
    // a line that is not raw, so they must arrive byte for byte in both directions.
    const std::vector<uint8_t> controls{0xAA, 0x88, 0x0A, 0x0D, 0x11, 0x13, 0, 0, 0, 0, 0, 0, 0, 0, 0x0D, 0x0A};
    EXPECT_EQ(WriteSerialPort(3, controls, "115200,N,8,1"), Serial(0));
    ASSERT_TRUE(peer_.WaitForFrames(2));
    EXPECT_EQ(peer_.Frames(), (std::vector<std::vector<uint8_t>>{kCubeFrame, controls}));

    peer_.Write(controls);
    std::vector<uint8_t> reply(controls.size());
    EXPECT_EQ(ReadSerialPort(3, reply, "", 2000), Serial(0));
    EXPECT_EQ(reply, controls);
}

TEST_F(SerialLineTest, SettingsReachTheLineOnlyWhenTheyChange)
{
    EXPECT_EQ(WriteSerialPort(3, kCubeFrame, "115200,N,8,1"), Serial(0));
    ASSERT_TRUE(peer_.WaitForFrames(1));
    // Takes the counter after the first write, which opened the port and applied its settings.
    const uint64_t applied = SerialSettingsApplied();
    EXPECT_EQ(WriteSerialPort(3, kCubeFrame, "115200,N,8,1"), Serial(0));
    ASSERT_TRUE(peer_.WaitForFrames(2));
    EXPECT_EQ(SerialSettingsApplied(), applied);

    EXPECT_EQ(WriteSerialPort(3, kCubeFrame, "9600,N,8,1"), Serial(0));
    ASSERT_TRUE(peer_.WaitForFrames(3));
    EXPECT_EQ(SerialSettingsApplied(), applied + 1);
    EXPECT_EQ(peer_.SlaveBaudRate(), 9600u);

    // Empty settings keep the last ones applied, here 9600, and apply nothing.
    EXPECT_EQ(WriteSerialPort(3, kCubeFrame, ""), Serial(0));
    ASSERT_TRUE(peer_.WaitForFrames(4));
    EXPECT_EQ(SerialSettingsApplied(), applied + 1);
    EXPECT_EQ(peer_.SlaveBaudRate(), 9600u);

    // Malformed settings fail before anything is sent, so the peer still holds exactly four
    // frames.
    EXPECT_EQ(WriteSerialPort(3, kCubeFrame, "9600,X,8,1"), Serial(2));
    EXPECT_TRUE(peer_.StaysSilent(std::chrono::milliseconds(100)));
    EXPECT_EQ(peer_.Received().size(), 4 * kCubeFrame.size());
}

TEST_F(SerialLineTest, AWriteDiscardsInputThatWaitedBeforeIt)
{
    ASSERT_EQ(OpenSerialPort(3, "115200,N,8,1"), Serial(0));
    peer_.Write({'j', 'u', 'n', 'k'});
    // The junk must already sit in the device's input; otherwise the test would pass without the
    // write discarding anything.
    ASSERT_TRUE(peer_.WaitUntilDeviceHasInput());
    EXPECT_EQ(WriteSerialPort(3, kCubeFrame, "115200,N,8,1"), Serial(0));
    ASSERT_TRUE(peer_.WaitForFrames(1));

    peer_.Write({0xAB, 0x89, 0x01, 0x02});
    std::vector<uint8_t> reply(4);
    EXPECT_EQ(ReadSerialPort(3, reply, "", 2000), Serial(0));
    EXPECT_EQ(reply, (std::vector<uint8_t>{0xAB, 0x89, 0x01, 0x02}));
}

// An empty buffer returns whatever a single read gives, capped at 1024 bytes: of 2000 sent, the
// first read takes 1024 and a 976-byte buffer then takes the rest.
TEST_F(SerialLineTest, AnEmptyBufferTakesOneReadOfAtMost1024Bytes)
{
    ASSERT_EQ(OpenSerialPort(3, "115200,N,8,1"), Serial(0));
    const std::vector<uint8_t> sent = Pattern(2000);
    peer_.Write(sent);
    std::vector<uint8_t> reply;
    EXPECT_EQ(ReadSerialPort(3, reply, "", 2000), Serial(0));
    EXPECT_EQ(reply, std::vector<uint8_t>(sent.begin(), sent.begin() + 1024));

    std::vector<uint8_t> rest(sent.size() - 1024);
    EXPECT_EQ(ReadSerialPort(3, rest, "", 2000), Serial(0));
    EXPECT_EQ(rest, std::vector<uint8_t>(sent.begin() + 1024, sent.end()));

    reply.clear();
    // With nothing left to read, an empty buffer times out with code 3 and stays empty.
    EXPECT_EQ(ReadSerialPort(3, reply, "", 50), Serial(3));
    EXPECT_TRUE(reply.empty());
}

TEST_F(SerialLineTest, ASizedBufferWaitsForEveryByteUntilTheTimeOut)
{
    ASSERT_EQ(OpenSerialPort(3, "115200,N,8,1"), Serial(0));
    const std::vector<uint8_t> sent = Pattern(32);
    // Only 20 of the 32 bytes are sent before the read starts; the read must keep waiting for the
    // other 12.
    peer_.Write({sent.begin(), sent.begin() + 20});
    auto reading = std::async(std::launch::async, [] {
        std::vector<uint8_t> reply(32);
        const RESULT_STATUS status = ReadSerialPort(3, reply, "", 2000);
        return std::pair(status, reply);
    });
    peer_.Write({sent.begin() + 20, sent.end()});
    EXPECT_EQ(reading.get(), std::pair(Serial(0), sent));

    peer_.Write({sent.begin(), sent.begin() + 20});
    ASSERT_TRUE(peer_.WaitUntilDeviceHasInput());
    std::vector<uint8_t> reply(32);
    const auto start = std::chrono::steady_clock::now();
    // Of a 32-byte buffer only 20 bytes can be filled, so the read waits out the whole 50 ms and
    // returns code 3.
    EXPECT_EQ(ReadSerialPort(3, reply, "", 50), Serial(3));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    // Bytes that did arrive before the time-out are still stored at the front of the buffer.
    EXPECT_EQ(std::vector<uint8_t>(reply.begin(), reply.begin() + 20),
        std::vector<uint8_t>(sent.begin(), sent.begin() + 20));
}

TEST_F(SerialLineTest, ALostLineIsOpenedAgainByTheNextWrite)
{
    EXPECT_EQ(WriteSerialPort(3, kCubeFrame, "115200,N,8,1"), Serial(0));
    ASSERT_TRUE(peer_.WaitForFrames(1));
    // Closing the master side leaves COM3's descriptor broken.
    peer_.CloseMaster();
    EXPECT_EQ(WriteSerialPort(3, kCubeFrame, "115200,N,8,1"), Serial(1));
    // The failed write must close the port and release its table entry, or the next write would
    // reuse the dead descriptor.
    EXPECT_EQ(Port().Handle(), -1);
    EXPECT_TRUE(CSerialHandleTable::GetInstance().Empty());

    PtySerialPeer replacement(3);
    // The next write opens COM3 again on the new peer without any explicit open.
    EXPECT_EQ(WriteSerialPort(3, kCubeFrame, "115200,N,8,1"), Serial(0));
    ASSERT_TRUE(replacement.WaitForFrames(1));
    EXPECT_EQ(replacement.Received(), kCubeFrame);
}

// COM9 is mapped to a path where no device exists yet.
TEST(SerialLineWithoutDevice, APortIsOpenedOnceItsDeviceAppears)
{
    TempDir dir;
    const std::string path = dir.File("ttyCOM9");
    ScopedSerialPortMapping mapping(9, path);
    EXPECT_EQ(OpenSerialPort(9, "115200,N,8,1"), Serial(1));
    EXPECT_EQ(WriteSerialPort(9, kCubeFrame, "115200,N,8,1"), Serial(2));

    PtySerialPeer line(10);
    // The device appears once the mapped path links to a pseudo-terminal slave.
    std::filesystem::create_symlink(line.SlavePath(), path);
    EXPECT_EQ(WriteSerialPort(9, kCubeFrame, "115200,N,8,1"), Serial(0));
    ASSERT_TRUE(line.WaitForFrames(1));
    // True because this close ends the port's last use; the port records outlive the test, so COM9
    // must be left closed.
    EXPECT_TRUE(qov2::CPortMap::GetInstance().GetPort(9).Close());

    // A port that was never opened refuses writes.
    EXPECT_EQ(qov2::CPortMap::GetInstance().GetPort(11).Write(kCubeFrame), qov2::SERIAL_NOT_OPEN);
}
