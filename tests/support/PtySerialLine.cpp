/*
 * Plays the far end of a serial line on a pseudo-terminal: the device under test opens the slave
 * by its path, while this side holds the master and a slave descriptor of its own. A reader thread
 * polls the master together with a stop pipe and appends what arrives to received_ under mutex_.
 * It then notifies arrived_, on which every wait blocks up to its bound. StopReading and
 * ResumeReading pair through one byte in that pipe, and CloseMaster stops the reader before
 * closing the master.
 */
#include "support/PtySerialLine.h"

#include "platform/SerialBaudRate.h"
#include "platform/WriteAll.h"

#include <filesystem>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <unistd.h>

PtySerialLine::PtySerialLine()
{
    char name[256] = {};
    // This side's own slave descriptor stays open until MasterSeesHangUp or the destructor lets it
    // go.
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0 || pipe(stopPipe_) != 0)
        throw std::runtime_error("cannot open a pseudo-terminal");
    slavePath_ = name;
    reader_ = std::thread([this] { ReadUntilStopped(); });
}

PtySerialLine::~PtySerialLine()
{
    CloseMaster();
    if (slave_ >= 0)
        close(slave_);
    close(stopPipe_[0]);
    close(stopPipe_[1]);
}

void PtySerialLine::ReadUntilStopped()
{
    pollfd watched[2] = {{master_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    for (;;) {
        // A poll error or any event on the stop pipe ends the thread, leaving the stop byte in the
        // pipe for ResumeReading.
        if (poll(watched, 2, -1) < 0 || watched[1].revents)
            return;
        {
            // Read and kept under one lock, so a byte is either still on the line or already received.
            std::lock_guard lock(mutex_);
            uint8_t bytes[4096];
            const ssize_t got = read(master_, bytes, sizeof bytes);
            if (got <= 0)
                return;
            received_.insert(received_.end(), bytes, bytes + got);
        }
        arrived_.notify_all();
    }
}

void PtySerialLine::StopReading()
{
    if (!reader_.joinable())
        return;
    WriteAll(stopPipe_[1], "x");
    reader_.join();
}

bool PtySerialLine::WaitForUnreadBytes(std::chrono::milliseconds bound) const
{
    pollfd watched{master_, POLLIN, 0};
    // With the reader stopped, readable data on the master is what the device wrote and nobody
    // took.
    return poll(&watched, 1, static_cast<int>(bound.count())) == 1 && (watched.revents & POLLIN);
}

void PtySerialLine::ResumeReading()
{
    if (reader_.joinable() || master_ < 0)
        return;
    // Takes back the stop that StopReading left in the pipe.
    char stop = 0;
    if (read(stopPipe_[0], &stop, 1) != 1)
        throw std::runtime_error("the reader of the pseudo-terminal was never stopped");
    reader_ = std::thread([this] { ReadUntilStopped(); });
}

std::vector<uint8_t> PtySerialLine::Received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<uint8_t> PtySerialLine::ReceivedUpToNow(std::chrono::milliseconds bound) const
{
    // One deadline for every round, so repeated wake-ups do not stretch the bound.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    std::unique_lock lock(mutex_);
    for (;;) {
        // Asking the master flushes what the device wrote before into its input, so an empty answer means the
        // reader has taken every byte.
        pollfd waiting{master_, POLLIN, 0};
        const bool pending = master_ >= 0 && poll(&waiting, 1, 0) == 1 && (waiting.revents & POLLIN);
        // With nothing pending it returns at once; otherwise it waits for the reader to append and
        // asks again, returning what it has at the deadline.
        if (!pending || arrived_.wait_until(lock, deadline) == std::cv_status::timeout)
            return received_;
    }
}

std::vector<std::vector<uint8_t>> PtySerialLine::Frames() const
{
    const std::vector<uint8_t> bytes = Received();
    std::vector<std::vector<uint8_t>> frames;
    // Trailing bytes short of 16 are left out: 40 bytes give two frames.
    for (size_t at = 0; at + 16 <= bytes.size(); at += 16)
        frames.emplace_back(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + 16));
    return frames;
}

bool PtySerialLine::WaitForBytes(size_t count, std::chrono::milliseconds bound) const
{
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, bound, [&] { return received_.size() >= count; });
}

bool PtySerialLine::WaitForFrames(size_t count, std::chrono::milliseconds bound) const
{
    return WaitForBytes(count * 16, bound);
}

bool PtySerialLine::StaysSilent(std::chrono::milliseconds window) const
{
    std::unique_lock lock(mutex_);
    const size_t before = received_.size();
    // Any growth within the window, even by one byte, makes the answer false.
    return !arrived_.wait_for(lock, window, [&] { return received_.size() != before; });
}

void PtySerialLine::Write(const std::vector<uint8_t>& bytes)
{
    WriteAll(master_, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool PtySerialLine::WaitUntilDeviceHasInput(std::chrono::milliseconds bound) const
{
    // The peer's own slave descriptor shares the device's input queue.
    pollfd watched{slave_, POLLIN, 0};
    return poll(&watched, 1, static_cast<int>(bound.count())) == 1;
}

termios PtySerialLine::SlaveTermios() const
{
    // On a pseudo-terminal the master reads the slave's line settings.
    termios line{};
    tcgetattr(master_, &line);
    return line;
}

uint32_t PtySerialLine::SlaveBaudRate() const
{
    return GetSerialBaudRate(master_).value_or(0);
}

void PtySerialLine::CloseMaster()
{
    StopReading();
    if (master_ >= 0)
        close(master_);
    // -1 marks the master gone, so ResumeReading and a second CloseMaster skip it.
    master_ = -1;
}

int PtySerialLine::DeviceDescriptors() const
{
    int open = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        std::error_code linkError;
        if (std::filesystem::read_symlink(entry.path(), linkError) == slavePath_)
            ++open;
    }
    // This side's own slave descriptor matches too and is taken off, so with only it open the
    // count is 0.
    return open - 1;
}

bool PtySerialLine::MasterSeesHangUp(std::chrono::milliseconds bound)
{
    if (slave_ >= 0)
        close(slave_);
    slave_ = -1;
    // No events are asked for, since poll reports POLLHUP whatever events are set.
    pollfd watched{master_, 0, 0};
    return poll(&watched, 1, static_cast<int>(bound.count())) == 1 && (watched.revents & POLLHUP);
}
