/*
 * Acts as the far end of a serial line on a pseudo-terminal and maps a COM port number to the
 * slave's path while it lives. The test holds the master and its own slave descriptor. A reader
 * thread polls the master and a stop pipe, reads into a local buffer, appends to received_ under
 * mutex_ and notifies arrived_, which every bounded wait watches. A byte in the stop pipe ends the
 * reader, and ResumeReading takes it back before starting another.
 */
#include "support/PtySerialPeer.h"

#include "platform/SerialBaudRate.h"
#include "platform/WriteAll.h"

#include <filesystem>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <unistd.h>

PtySerialPeer::PtySerialPeer(uint16_t portNumber)
{
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0 || pipe(stopPipe_) != 0)
        throw std::runtime_error("cannot open a pseudo-terminal");
    slavePath_ = name;
    // The mapping is made once the slave's path is known and before the reader starts.
    mapping_ = std::make_unique<ScopedSerialPortMapping>(portNumber, slavePath_);
    reader_ = std::thread([this] { ReadUntilStopped(); });
}

PtySerialPeer::~PtySerialPeer()
{
    CloseMaster();
    if (slave_ >= 0)
        close(slave_);
    close(stopPipe_[0]);
    close(stopPipe_[1]);
}

void PtySerialPeer::ReadUntilStopped()
{
    pollfd watched[2] = {{master_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    for (;;) {
        // Ends on a poll error or any event on the stop pipe; the stop byte is left for
        // ResumeReading to take.
        if (poll(watched, 2, -1) < 0 || watched[1].revents)
            return;
        uint8_t bytes[4096];
        const ssize_t got = read(master_, bytes, sizeof bytes);
        if (got <= 0)
            return;
        {
            std::lock_guard lock(mutex_);
            received_.insert(received_.end(), bytes, bytes + got);
        }
        arrived_.notify_all();
    }
}

void PtySerialPeer::StopReading()
{
    if (!reader_.joinable())
        return;
    WriteAll(stopPipe_[1], "x");
    reader_.join();
}

void PtySerialPeer::ResumeReading()
{
    if (reader_.joinable() || master_ < 0)
        return;
    // Takes back the stop that StopReading left in the pipe.
    char stop = 0;
    if (read(stopPipe_[0], &stop, 1) != 1)
        throw std::runtime_error("the reader of the pseudo-terminal was never stopped");
    reader_ = std::thread([this] { ReadUntilStopped(); });
}

std::vector<uint8_t> PtySerialPeer::Received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<std::vector<uint8_t>> PtySerialPeer::Frames() const
{
    const std::vector<uint8_t> bytes = Received();
    std::vector<std::vector<uint8_t>> frames;
    // Only whole 16-byte frames count: 33 bytes give two.
    for (size_t at = 0; at + 16 <= bytes.size(); at += 16)
        frames.emplace_back(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + 16));
    return frames;
}

bool PtySerialPeer::WaitForBytes(size_t count, std::chrono::milliseconds bound) const
{
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, bound, [&] { return received_.size() >= count; });
}

bool PtySerialPeer::WaitForFrames(size_t count, std::chrono::milliseconds bound) const
{
    // Two frames mean waiting for 32 bytes.
    return WaitForBytes(count * 16, bound);
}

bool PtySerialPeer::StaysSilent(std::chrono::milliseconds window) const
{
    std::unique_lock lock(mutex_);
    const size_t before = received_.size();
    // Returns false as soon as even one new byte arrives within the window.
    return !arrived_.wait_for(lock, window, [&] { return received_.size() != before; });
}

void PtySerialPeer::Write(const std::vector<uint8_t>& bytes)
{
    // Bytes written to the master become input on the slave.
    WriteAll(master_, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool PtySerialPeer::WaitUntilDeviceHasInput(std::chrono::milliseconds bound) const
{
    // The peer's own slave descriptor shares the device's input queue.
    pollfd watched{slave_, POLLIN, 0};
    return poll(&watched, 1, static_cast<int>(bound.count())) == 1;
}

termios PtySerialPeer::SlaveTermios() const
{
    // On a pseudo-terminal the master reads the slave's line settings.
    termios line{};
    tcgetattr(master_, &line);
    return line;
}

uint32_t PtySerialPeer::SlaveBaudRate() const
{
    return GetSerialBaudRate(master_).value_or(0);
}

void PtySerialPeer::CloseMaster()
{
    StopReading();
    if (master_ >= 0)
        close(master_);
    // -1 marks the master gone; ResumeReading then does nothing and later calls skip the close.
    master_ = -1;
}

int PtySerialPeer::DeviceDescriptors() const
{
    int open = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        std::error_code linkError;
        if (std::filesystem::read_symlink(entry.path(), linkError) == slavePath_)
            ++open;
    }
    // The open slave descriptor held here matches as well and is not counted.
    return open - 1;
}

bool PtySerialPeer::MasterSeesHangUp(std::chrono::milliseconds bound)
{
    if (slave_ >= 0)
        close(slave_);
    slave_ = -1;
    // POLLHUP is reported even with no events asked for.
    pollfd watched{master_, 0, 0};
    return poll(&watched, 1, static_cast<int>(bound.count())) == 1 && (watched.revents & POLLHUP);
}
