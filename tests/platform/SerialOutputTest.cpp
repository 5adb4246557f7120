#include "platform/SerialDevice.h"
#include "platform/SerialOutput.h"

#include "support/FakeClock.h"
#include "support/PtySerialLine.h"
#include "support/SerialDriverAtRate.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct OUTPUT_CASE {
    const char* name;
    // The driver put in place of the pseudo-terminal's output, if any.
    std::optional<uint32_t> driverRate;
};

void PrintTo(const OUTPUT_CASE& outputCase, std::ostream* out)
{
    *out << outputCase.name;
}

class SerialOutputAnswers : public testing::TestWithParam<OUTPUT_CASE> {};

// The driver that the write tests put in place of a serial adapter's answers as the pseudo-terminal does: a full
// line refuses with EAGAIN and takes bytes again once some have left it, and a line whose device went away fails
// with EIO.
TEST_P(SerialOutputAnswers, AFullLineTakesBytesAgainOnceSomeLeftAndAGoneOneFails)
{
    FakeClock clock;
    PtySerialLine peer;
    std::optional<SerialDriverAtRate> driver;
    if (GetParam().driverRate)
        driver.emplace(*GetParam().driverRate);
    const int descriptor = OpenSerialDevice(peer.SlavePath());
    ASSERT_GE(descriptor, 0);
    peer.StopReading();

    const std::vector<uint8_t> bytes(4096, 0x5A);
    long taken = 0;
    long answer = 0;
    while ((answer = WriteSerialOutput(descriptor, bytes)) > 0 && taken < (1 << 20))
        taken += answer;
    const int refusal = errno;
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(refusal, EAGAIN);
    EXPECT_GT(taken, 0);
    EXPECT_GE(QueuedSerialOutput(descriptor), 0);

    peer.ResumeReading();
    clock.Advance(100ms);
    // The far end of the pseudo-terminal takes its bytes on its own thread.
    const auto bound = std::chrono::steady_clock::now() + 5s;
    bool takesAgain = WriteSerialOutput(descriptor, std::span(bytes).first(1)) == 1;
    while (!takesAgain && std::chrono::steady_clock::now() < bound) {
        std::this_thread::sleep_for(1ms);
        takesAgain = WriteSerialOutput(descriptor, std::span(bytes).first(1)) == 1;
    }
    EXPECT_TRUE(takesAgain);

    peer.CloseMaster();
    answer = WriteSerialOutput(descriptor, bytes);
    const int failure = errno;
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(failure, EIO);
    EXPECT_EQ(QueuedSerialOutput(descriptor), -1);
    CloseSerialDevice(descriptor);
}

INSTANTIATE_TEST_SUITE_P(Lines, SerialOutputAnswers,
    testing::Values(OUTPUT_CASE{"PseudoTerminal", std::nullopt}, OUTPUT_CASE{"DriverAt9600", 9600u}),
    [](const testing::TestParamInfo<OUTPUT_CASE>& info) { return std::string(info.param.name); });

} // namespace
