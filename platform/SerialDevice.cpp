/*
 * Opens, configures, reads and writes serial lines on non-blocking descriptors. Opening makes the
 * line raw and exclusive; applying settings makes it raw again, sets the character format through
 * SerialLineFormat and the rate through cfsetspeed for a table of standard rates or termios2
 * otherwise, counting each apply in a process-wide counter. Reads alternate read and poll toward
 * one deadline; writes hand bytes to WriteSerialOutput and let CSerialStallWatch judge a full
 * buffer that takes nothing.
 */
#include "platform/SerialDevice.h"

#include "platform/SerialBaudRate.h"
#include "platform/SerialLineFormat.h"
#include "platform/SerialOutput.h"
#include "platform/SerialStallWatch.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>

namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

// Bumped before tcsetattr, so an apply that then fails is counted too.
std::atomic<uint64_t> appliedSettings{0};

constexpr std::array<std::pair<uint32_t, speed_t>, 30> kStandardRates{{
    {50, B50}, {75, B75}, {110, B110}, {134, B134}, {150, B150}, {200, B200}, {300, B300}, {600, B600},
    {1200, B1200}, {1800, B1800}, {2400, B2400}, {4800, B4800}, {9600, B9600}, {19200, B19200},
    {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400}, {460800, B460800},
    {500000, B500000}, {576000, B576000}, {921600, B921600}, {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
}};

// Linear search: 115200 gives B115200, while 250000 gives nothing and goes through termios2.
std::optional<speed_t> StandardSpeed(uint32_t rate)
{
    for (const auto& [standard, speed] : kStandardRates) {
        if (standard == rate)
            return speed;
    }
    return std::nullopt;
}

// Bytes pass unchanged; the character format and the rate stay as they are.
// VMIN 1 makes an empty non-blocking line answer EAGAIN, so a read of 0 bytes means a hang-up.
void MakeRaw(termios& line)
{
    line.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IUCLC | IXON | IXOFF | IXANY);
    line.c_oflag &= ~OPOST;
    line.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // CLOCAL ignores the modem control lines, so the line works without carrier; CREAD lets it
    // receive.
    line.c_cflag &= ~CRTSCTS;
    line.c_cflag |= CLOCAL | CREAD;
    line.c_cc[VMIN] = 1;
    line.c_cc[VTIME] = 0;
}

enum class Readiness { Ready, TimedOut, Failed };

// Waits for the events until the deadline; a line that hangs up or fails is not ready.
Readiness WaitFor(int descriptor, short events, SteadyTime deadline)
{
    for (;;) {
        // A passed deadline gives a zero wait, so poll only looks once.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd watched{descriptor, events, 0};
        const long waitMs = std::clamp<long>(left.count(), 0, std::numeric_limits<int>::max());
        const int ready = poll(&watched, 1, static_cast<int>(waitMs));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return Readiness::Failed;
        if (ready == 0)
            return Readiness::TimedOut;
        // A poll that woke without the asked events reported only a hang-up, error or invalid
        // descriptor.
        return (watched.revents & events) ? Readiness::Ready : Readiness::Failed;
    }
}

SteadyTime DeadlineAfter(uint32_t timeoutMs)
{
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
}

} // namespace

int OpenSerialDevice(const std::string& path)
{
    if (path.empty())
        return -1;
    const int descriptor = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    termios line{};
    if (tcgetattr(descriptor, &line) != 0) {
        close(descriptor);
        return -1;
    }
    MakeRaw(line);
    // Exclusive like a Windows COM port opened without sharing.
    if (tcsetattr(descriptor, TCSANOW, &line) != 0 || ioctl(descriptor, TIOCEXCL) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

bool CloseSerialDevice(int descriptor)
{
    // The exclusive mark outlives the descriptor while another holder keeps the line open.
    ioctl(descriptor, TIOCNXCL);
    return close(descriptor) == 0;
}

std::optional<SERIAL_SETTINGS> GetSerialSettings(int descriptor)
{
    termios line{};
    const auto rate = GetSerialBaudRate(descriptor);
    if (tcgetattr(descriptor, &line) != 0 || !rate)
        return std::nullopt;
    return ReadLineFormat(line, *rate);
}

bool SetSerialSettings(int descriptor, const SERIAL_SETTINGS& settings)
{
    // 1.5 stop bits are accepted only with 5 data bits; any other pairing fails before the line is
    // touched.
    if (settings.stopBits == SerialStopBits::OnePointFive && settings.dataBits != 5)
        return false;
    termios line{};
    if (tcgetattr(descriptor, &line) != 0)
        return false;
    MakeRaw(line);
    SetLineFormat(line, settings);
    // A rate outside the table leaves the speed in line untouched; termios2 sets it only after
    // tcsetattr, which would otherwise write back the old rate read into line.
    const auto speed = StandardSpeed(settings.baudRate);
    if (speed && cfsetspeed(&line, *speed) != 0)
        return false;
    ++appliedSettings;
    if (tcsetattr(descriptor, TCSANOW, &line) != 0)
        return false;
    return speed || SetSerialBaudRate(descriptor, settings.baudRate);
}

uint64_t SerialSettingsApplied()
{
    return appliedSettings.load();
}

bool SerialDeviceHungUp(int descriptor)
{
    // With no events asked, poll can still report POLLHUP, POLLERR and POLLNVAL.
    pollfd watched{descriptor, 0, 0};
    int ready = 0;
    do {
        ready = poll(&watched, 1, 0);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (watched.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

bool DiscardSerialInput(int descriptor)
{
    return tcflush(descriptor, TCIFLUSH) == 0;
}

SERIAL_WRITE WriteSerialDevice(int descriptor, std::span<const uint8_t> bytes, std::chrono::milliseconds stallBound)
{
    CSerialStallWatch watch(stallBound);
    SERIAL_WRITE result;
    while (result.written < bytes.size()) {
        // Each round offers only the bytes not yet taken.
        const long taken = WriteSerialOutput(descriptor, bytes.subspan(result.written));
        if (taken > 0) {
            result.written += static_cast<size_t>(taken);
            watch.Progressed();
            continue;
        }
        if (taken < 0 && errno == EINTR)
            continue;
        // A full driver buffer has room again as soon as a byte has left the line, so the bytes taken tell a line
        // that still drains from one that stopped.
        if (taken == 0 || errno != EAGAIN)
            result.end = SerialWriteEnd::DeviceGone;
        else if (!watch.NextLook())
            result.end = SerialWriteEnd::Stalled;
        if (!result)
            return result;
    }
    return result;
}

long ReadSerialDevice(int descriptor, std::span<uint8_t> buffer, uint32_t timeoutMs)
{
    // One deadline covers the whole read, so bytes that trickle in cannot stretch it past
    // timeoutMs.
    const SteadyTime deadline = DeadlineAfter(timeoutMs);
    size_t filled = 0;
    while (filled < buffer.size()) {
        // Reads before polling, so bytes already buffered return without any wait.
        const ssize_t got = read(descriptor, buffer.data() + filled, buffer.size() - filled);
        if (got > 0) {
            filled += static_cast<size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // With VMIN 1 an empty line answers EAGAIN, so 0 bytes means a hang-up; any other error
        // also gives -1.
        if (got == 0 || errno != EAGAIN)
            return -1;
        const Readiness readiness = WaitFor(descriptor, POLLIN, deadline);
        // A time-out is no error: the count gathered so far is returned, possibly 0.
        if (readiness == Readiness::TimedOut)
            break;
        if (readiness == Readiness::Failed)
            return -1;
    }
    return static_cast<long>(filled);
}
