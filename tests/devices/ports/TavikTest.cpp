#include "devices/ports/Tavik.h"

#include "platform/SerialDevice.h"
#include "platform/SerialHandleTable.h"
#include "support/FakeClock.h"
#include "support/NumberedBytes.h"
#include "support/PluggableSerialPort.h"
#include "support/PtySerialPeer.h"
#include "support/SerialDriverAtRate.h"
#include "support/TempDir.h"
#include "support/TestSerialPorts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <numeric>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

const std::vector<uint8_t> kCommand{0x55, 0xAA, 0x01, 0x80, 0x0D};

bool SendAllThroughTavik(CTavik& port, const std::vector<uint8_t>& bytes)
{
    return port.Send(bytes.data(), bytes.size());
}

std::vector<uint8_t> JoinedBytes(const std::vector<uint8_t>& first, const std::vector<uint8_t>& second)
{
    std::vector<uint8_t> joined = first;
    joined.insert(joined.end(), second.begin(), second.end());
    return joined;
}

TEST(Tavik, PortsOfOneNumberShareTheLineWhichTheFirstConfiguresAndTheLastCloses)
{
    PtySerialPeer peer(7);
    auto first = std::make_unique<CTavik>();
    auto second = std::make_unique<CTavik>();
    EXPECT_TRUE(first->Open("Tavik://0.0.0.0/COM=7&setting=9600,N,8,1"));
    EXPECT_TRUE(second->Open("Tavik://127.0.0.1/COM=7&SETTING=115200,N,8,1"));
    EXPECT_EQ(peer.DeviceDescriptors(), 1);
    EXPECT_EQ(peer.SlaveBaudRate(), 9600u);

    const std::vector<uint8_t> other{0x01, 0x02};
    ASSERT_TRUE(SendAllThroughTavik(*first, kCommand));
    ASSERT_TRUE(peer.WaitForBytes(kCommand.size()));
    ASSERT_TRUE(SendAllThroughTavik(*second, other));
    ASSERT_TRUE(peer.WaitForBytes(kCommand.size() + other.size()));
    EXPECT_EQ(peer.Received(), JoinedBytes(kCommand, other));

    first.reset();
    EXPECT_EQ(peer.DeviceDescriptors(), 1);
    EXPECT_FALSE(peer.MasterSeesHangUp(0ms));
    second.reset();
    EXPECT_TRUE(peer.MasterSeesHangUp());
    EXPECT_TRUE(CSerialHandleTable::GetInstance().Empty());
}

TEST(Tavik, ALineThatCannotBeOpenedIsTriedAgainByTheNextOpenOrSend)
{
    TempDir folder;
    const std::string path = folder.File("ttyCOM9");
    ScopedSerialPortMapping missing(9, path);
    PtySerialPeer peer(90);
    CTavik reopened;
    CTavik resent;
    EXPECT_FALSE(reopened.Open("Tavik://0.0.0.0/COM=9&SETTING=9600,N,8,1"));
    EXPECT_EQ(reopened.Failure(), "COM9 cannot be opened.");
    EXPECT_FALSE(resent.Open("Tavik://0.0.0.0/COM=9&SETTING=9600,N,8,1"));
    EXPECT_FALSE(SendAllThroughTavik(resent, kCommand));
    EXPECT_EQ(resent.Failure(), "COM9 cannot be opened.");
    EXPECT_TRUE(CSerialHandleTable::GetInstance().Empty());

    std::filesystem::create_symlink(peer.SlavePath(), path);
    EXPECT_TRUE(reopened.Open("Tavik://0.0.0.0/COM=9&SETTING=9600,N,8,1"));
    EXPECT_EQ(reopened.Failure(), "");
    EXPECT_TRUE(SendAllThroughTavik(reopened, kCommand));
    ASSERT_TRUE(peer.WaitForBytes(kCommand.size()));
    EXPECT_TRUE(SendAllThroughTavik(resent, kCommand));
    EXPECT_EQ(resent.Failure(), "");
    ASSERT_TRUE(peer.WaitForBytes(2 * kCommand.size()));
    EXPECT_EQ(peer.Received(), JoinedBytes(kCommand, kCommand));
    EXPECT_EQ(peer.DeviceDescriptors(), 1);
}

TEST(Tavik, ARateWithoutATermiosConstantReachesTheLine)
{
    PtySerialPeer peer(7);
    CTavik port;
    ASSERT_TRUE(port.Open("Tavik://0.0.0.0/COM=7&SETTING=15200,N,8,1"));
    EXPECT_EQ(peer.SlaveBaudRate(), 15200u);
}

struct SETTINGS_CASE {
    const char* settings;
    SERIAL_SETTINGS expected;
};

void PrintTo(const SETTINGS_CASE& settingsCase, std::ostream* out)
{
    *out << '"' << settingsCase.settings << '"';
}

class TavikSettings : public testing::TestWithParam<SETTINGS_CASE> {};

// The line starts at 4800,N,8,2 (a pseudo-terminal keeps 8 data bits without parity whatever it is told);
// a text changes what it names and leaves the rest.
TEST_P(TavikSettings, ChangeOnlyWhatTheTextNames)
{
    PtySerialPeer peer(7);
    {
        CTavik earlier;
        ASSERT_TRUE(earlier.Open("Tavik://0.0.0.0/COM=7&SETTING=4800,N,8,2"));
    }
    CTavik port;
    ASSERT_TRUE(port.Open(std::string("Tavik://0.0.0.0/COM=7&setting=") + GetParam().settings));
    const int line = *CSerialHandleTable::GetInstance().Descriptor(7);
    EXPECT_EQ(GetSerialSettings(line), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, TavikSettings,
    testing::Values(SETTINGS_CASE{"9600", {9600, 'N', 8, SerialStopBits::Two}},
        SETTINGS_CASE{"19200,N,8,1", {19200, 'N', 8, SerialStopBits::One}},
        SETTINGS_CASE{"fast", {4800, 'N', 8, SerialStopBits::Two}},
        SETTINGS_CASE{"", {4800, 'N', 8, SerialStopBits::Two}}));

TEST(Tavik, AnUnchangedLineIsNotSetAgain)
{
    PtySerialPeer peer(7);
    CTavik port;
    ASSERT_TRUE(port.Open("Tavik://0.0.0.0/COM=7&SETTING=9600,N,8,1"));
    const uint64_t applied = SerialSettingsApplied();
    ASSERT_TRUE(port.Open("Tavik://0.0.0.0/COM=7&SETTING=9600,N,8,1"));
    EXPECT_EQ(SerialSettingsApplied(), applied);
}

struct TAVIK_URL_CASE {
    const char* url;
    int32_t portNumber;
    const char* settings;
};

class TavikUrl : public testing::TestWithParam<TAVIK_URL_CASE> {};

TEST_P(TavikUrl, ReadsTheNumberAndTheSettingsWhereverTheKeysStand)
{
    // Installs the test mapping, under which no other number has a device.
    ScopedSerialPortMapping nothingElse(999, "");
    CTavik port;
    port.Open(GetParam().url);
    EXPECT_EQ(port.PortNumber(), GetParam().portNumber);
    EXPECT_EQ(port.Settings(), GetParam().settings);
    EXPECT_EQ(port.Address(), "");
}

INSTANTIATE_TEST_SUITE_P(Forms, TavikUrl,
    testing::Values(TAVIK_URL_CASE{"Tavik://127.0.0.1/COM=3&SETTING=9600,N,8,1", 3, "9600,N,8,1"},
        TAVIK_URL_CASE{"tavik://0.0.0.0/SETTING=19200,E,7,1&com=12", 12, "19200,E,7,1"},
        TAVIK_URL_CASE{"Tavik://0.0.0.0/COM=4", 4, ""},
        TAVIK_URL_CASE{"Tavik://0.0.0.0/COM=70000&SETTING=9600,N,8,1", 70000, "9600,N,8,1"}));

TEST(Tavik, ANumberBeyondThePortRangeOpensNothing)
{
    PtySerialPeer peer(4464); // 70000 cut to 16 bits
    CTavik port;
    EXPECT_FALSE(port.Open("Tavik://0.0.0.0/COM=70000&SETTING=9600,N,8,1"));
    EXPECT_FALSE(SendAllThroughTavik(port, kCommand));
    EXPECT_EQ(peer.DeviceDescriptors(), 0);
}

TEST(Tavik, AWriteThatMakesNoProgressGivesUp)
{
    PtySerialPeer peer(7);
    CTavik port;
    ASSERT_TRUE(port.Open("Tavik://0.0.0.0/COM=7&SETTING=115200,N,8,1"));
    peer.StopReading();
    const std::vector<uint8_t> flood(1 << 20, 0x5A);
    EXPECT_FALSE(SendAllThroughTavik(port, flood));
    EXPECT_EQ(port.Failure(), "COM7 did not take the command.");
}

// COM7's adapter at a rate, whose driver takes bytes only as room comes back in its buffer.
class TavikOnASlowLine : public testing::TestWithParam<uint32_t> {};

// A command far longer than the driver holds goes out whole while the line drains, however long that takes at the
// rate: the port waits on the program's clock for the room that each byte leaving makes, and no wait is a stall.
TEST_P(TavikOnASlowLine, TakesACommandOfTenKilobytesWhole)
{
    const uint32_t rate = GetParam();
    FakeClock clock;
    PtySerialPeer peer(7);
    SerialDriverAtRate driver(rate);
    CTavik port;
    ASSERT_TRUE(port.Open("Tavik://0.0.0.0/COM=7&SETTING=" + std::to_string(rate) + ",N,8,1"));
    const std::vector<uint8_t> command = NumberedBytes(10 << 10, 0);

    const auto start = clock.Now();
    EXPECT_TRUE(SendAllThroughTavik(port, command));
    EXPECT_EQ(port.Failure(), "");
    const auto outOfTheBuffer
        = std::chrono::milliseconds((command.size() - SerialDriverAtRate::kBufferSize) * 10'000 / rate);
    EXPECT_GE(clock.Now() - start, outOfTheBuffer);
    EXPECT_LT(clock.Now() - start, outOfTheBuffer + 100ms) << "the port waited longer than the bytes took";
    ASSERT_TRUE(peer.WaitForBytes(command.size()));
    EXPECT_EQ(peer.Received(), command);
}

INSTANTIATE_TEST_SUITE_P(Rates, TavikOnASlowLine, testing::Values(9600u, 4800u, 1200u));

// The line drains nothing: the command fills the driver's buffer, then costs one stall of 2 s on the program's
// clock, and the port says the line did not take it.
TEST(TavikOnAStuckLine, ACommandStallsOnceFor2Seconds)
{
    FakeClock clock;
    PtySerialPeer peer(7);
    SerialDriverAtRate driver(0);
    CTavik port;
    ASSERT_TRUE(port.Open("Tavik://0.0.0.0/COM=7&SETTING=9600,N,8,1"));

    EXPECT_FALSE(SendAllThroughTavik(port, NumberedBytes(10 << 10, 0)));
    EXPECT_EQ(port.Failure(), "COM7 did not take the command.");
    const std::vector<std::chrono::milliseconds> waits = clock.Sleeps();
    EXPECT_EQ(std::accumulate(waits.begin(), waits.end(), 0ms), 2000ms);
}

// The adapter is pulled out while the port holds its line: the send fails, and what fails is opening it again.
TEST(Tavik, ASendAfterTheAdapterWasPulledOutSaysThePortCannotBeOpened)
{
    PluggableSerialPort adapter;
    ScopedSerialPortMapping mapping(8, adapter.Path());
    CTavik port;
    ASSERT_TRUE(port.Open("Tavik://0.0.0.0/COM=8&SETTING=9600,N,8,1"));
    adapter.PullOut();
    EXPECT_FALSE(SendAllThroughTavik(port, kCommand));
    EXPECT_EQ(port.Failure(), "COM8 cannot be opened.");

    adapter.PlugIn();
    EXPECT_TRUE(SendAllThroughTavik(port, kCommand));
    EXPECT_EQ(port.Failure(), "");
}

// The adapter is pulled out while a long command is being written to it (its far end reads nothing, so the write
// waits for room): the reason says that the device went away part-way and how much of the command was written.
TEST(TavikPulledOut, ACommandCutByAPulledAdapterSaysTheDeviceWentAwayAndHowMuchWasWritten)
{
    PluggableSerialPort adapter;
    ScopedSerialPortMapping mapping(8, adapter.Path());
    CTavik port;
    ASSERT_TRUE(port.Open("Tavik://0.0.0.0/COM=8&SETTING=9600,N,8,1"));
    const std::vector<uint8_t> command(1 << 20, 0x5A);
    adapter.Device().StopReading();

    std::atomic<bool> sent{true};
    std::jthread writer([&] { sent = SendAllThroughTavik(port, command); });
    ASSERT_TRUE(adapter.Device().WaitForUnreadBytes()) << "the command never began";
    adapter.PullOut();
    writer.join();

    EXPECT_FALSE(sent.load());
    const std::regex reason("COM8 went away while the command was being written: ([0-9]+) of its 1048576 bytes were "
                            "written\\.");
    std::smatch written;
    const std::string failure = port.Failure();
    ASSERT_TRUE(std::regex_match(failure, written, reason)) << failure;
    EXPECT_GT(std::stoul(written[1]), 0u);
    EXPECT_LT(std::stoul(written[1]), command.size());
}

} // namespace
