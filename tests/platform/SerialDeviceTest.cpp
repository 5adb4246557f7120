/*
 * Checks the serial device layer against pseudo-terminals from PtySerialPeer. Opening must put the
 * line in raw mode and return -1 for a plain file, a missing path or an empty path. SetLineFormat
 * and ReadLineFormat must turn SERIAL_SETTINGS into c_cflag bits and back. SetSerialSettings must
 * apply a rate and stop bits to a live line. Each parameterized case carries a name that PrintTo
 * and the instantiation's name generator use as the test name.
 */
#include "platform/SerialDevice.h"
#include "platform/SerialLineFormat.h"

#include "support/PtySerialPeer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

TEST(SerialDevice, OpenMakesTheLineRawAndRefusesWhatIsNoTerminal)
{
    PtySerialPeer peer(21);
    const int descriptor = OpenSerialDevice(peer.SlavePath());
    ASSERT_GE(descriptor, 0);
    const termios line = peer.SlaveTermios();
    // Raw input: no echo, no line editing, no signals from control characters and no extended
    // input processing.
    EXPECT_EQ(line.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0u);
    // No carriage-return or newline translation, no software flow control and no stripping of the
    // eighth bit, so every byte passes unchanged.
    EXPECT_EQ(line.c_iflag & (ICRNL | INLCR | IGNCR | IXON | IXOFF | ISTRIP), 0u);
    EXPECT_EQ(line.c_oflag & OPOST, 0u);
    // CLOCAL ignores the modem control lines and CREAD enables the receiver; both must be set.
    EXPECT_EQ(line.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
    EXPECT_TRUE(CloseSerialDevice(descriptor));

    TempDir dir;
    WriteFileBytes(dir.File("plain"), "not a line");
    EXPECT_EQ(OpenSerialDevice(dir.File("plain")), -1);
    EXPECT_EQ(OpenSerialDevice(dir.File("missing")), -1);
    EXPECT_EQ(OpenSerialDevice(""), -1);
}

namespace {

// One format case: its name, the settings, and the exact c_cflag bits they must produce apart from
// CREAD.
struct FormatCase {
    const char* name;
    SERIAL_SETTINGS settings;
    tcflag_t flags; // CSIZE, parity and stop bits
};

void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.name;
}

class SerialLineFormatCases : public testing::TestWithParam<FormatCase> {};

TEST_P(SerialLineFormatCases, SetsTheFlagsAndReadsThemBack)
{
    const FormatCase& c = GetParam();
    termios line{};
    // Every format bit starts set, so the check proves SetLineFormat clears the bits a setting
    // does not want, while CREAD, outside the format, must survive.
    line.c_cflag = CS8 | PARENB | PARODD | CMSPAR | CSTOPB | CREAD;
    SetLineFormat(line, c.settings);
    EXPECT_EQ(line.c_cflag, c.flags | CREAD);
    SERIAL_SETTINGS readBack = c.settings;
    // termios has only one or two stop bits, so 1.5 is written as CSTOPB and reads back as Two.
    if (readBack.stopBits == SerialStopBits::OnePointFive)
        readBack.stopBits = SerialStopBits::Two;
    // The rate comes from the case, since this termios was never given one.
    EXPECT_EQ(ReadLineFormat(line, c.settings.baudRate), readBack);
}

// Odd parity is PARENB|PARODD, even is PARENB alone, mark adds CMSPAR to odd's bits and space is
// PARENB|CMSPAR.
INSTANTIATE_TEST_SUITE_P(Formats, SerialLineFormatCases,
    testing::Values(FormatCase{"None8One", {115200, 'N', 8, SerialStopBits::One}, CS8},
        FormatCase{"Even7Two", {9600, 'E', 7, SerialStopBits::Two}, CS7 | PARENB | CSTOPB},
        FormatCase{"Odd8", {4800, 'O', 8, SerialStopBits::One}, CS8 | PARENB | PARODD},
        FormatCase{"Mark5", {300, 'M', 5, SerialStopBits::One}, CS5 | PARENB | PARODD | CMSPAR},
        FormatCase{"Space6", {1200, 'S', 6, SerialStopBits::One}, CS6 | PARENB | CMSPAR},
        FormatCase{"OneAndAHalf", {110, 'N', 5, SerialStopBits::OnePointFive}, CS5 | CSTOPB}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// A pseudo-terminal keeps the rate and the stop bits; it always shows 8 data bits without parity.
struct LineCase {
    const char* name;
    SERIAL_SETTINGS settings;
    // Whether SetSerialSettings must succeed for these settings.
    bool applies;
    // Whether the slave side's c_cflag must then hold CSTOPB.
    bool twoStopBits;
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
}

class SerialDeviceSettings : public testing::TestWithParam<LineCase> {};

TEST_P(SerialDeviceSettings, ReachTheLine)
{
    const LineCase& c = GetParam();
    PtySerialPeer peer(22);
    const int descriptor = OpenSerialDevice(peer.SlavePath());
    ASSERT_GE(descriptor, 0);
    EXPECT_EQ(SetSerialSettings(descriptor, c.settings), c.applies);
    if (c.applies) {
        EXPECT_EQ(peer.SlaveBaudRate(), c.settings.baudRate);
        EXPECT_EQ((peer.SlaveTermios().c_cflag & CSTOPB) != 0, c.twoStopBits);
        EXPECT_EQ(GetSerialSettings(descriptor)->baudRate, c.settings.baudRate);
    }
    CloseSerialDevice(descriptor);
}

// 1.5 stop bits is accepted with 5 data bits, where it becomes two stop bits, and refused with 8.
// 15200, which has no termios speed constant, must still apply and read back unchanged.
INSTANTIATE_TEST_SUITE_P(Lines, SerialDeviceSettings,
    testing::Values(LineCase{"StandardRate", {115200, 'N', 8, SerialStopBits::One}, true, false},
        LineCase{"TwoStopBits", {9600, 'E', 7, SerialStopBits::Two}, true, true},
        LineCase{"OneAndAHalfWithFiveBits", {110, 'N', 5, SerialStopBits::OnePointFive}, true, true},
        LineCase{"OneAndAHalfWithEightBits", {4800, 'O', 8, SerialStopBits::OnePointFive}, false, false},
        LineCase{"RateWithoutConstant", {15200, 'N', 8, SerialStopBits::One}, true, false}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

} // namespace
