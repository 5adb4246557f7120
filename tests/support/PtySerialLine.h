#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <termios.h>
#include <thread>
#include <vector>

// The far end of a serial line: a pseudo-terminal that the device opens by its slave's path. A reader thread
// collects what the device writes; every wait is bounded.
class PtySerialLine {
public:
    static constexpr std::chrono::milliseconds kBound{5000};

    PtySerialLine();
    ~PtySerialLine();
    PtySerialLine(const PtySerialLine&) = delete;
    PtySerialLine& operator=(const PtySerialLine&) = delete;

    const std::string& SlavePath() const { return slavePath_; }

    // What the device wrote so far, whole and cut into 16-byte frames.
    std::vector<uint8_t> Received() const;
    // Everything the device wrote before the call, once the reader has taken it in (within the bound).
    std::vector<uint8_t> ReceivedUpToNow(std::chrono::milliseconds bound = kBound) const;
    std::vector<std::vector<uint8_t>> Frames() const;
    // True once that many bytes (frames) arrived within the bound.
    bool WaitForBytes(size_t count, std::chrono::milliseconds bound = kBound) const;
    bool WaitForFrames(size_t count, std::chrono::milliseconds bound = kBound) const;
    // True when nothing more arrives within the window.
    bool StaysSilent(std::chrono::milliseconds window) const;

    // Bytes for the device to read: answers or junk.
    void Write(const std::vector<uint8_t>& bytes);
    // True once written bytes wait in the device's input queue, so its next read or write finds them.
    bool WaitUntilDeviceHasInput(std::chrono::milliseconds bound = kBound) const;
    // Nobody reads the line any more: the device's writes back up.
    void StopReading();
    // True once bytes that the device wrote wait unread, as they back up while nobody reads.
    bool WaitForUnreadBytes(std::chrono::milliseconds bound = kBound) const;
    // The peer reads again, taking first what backed up meanwhile.
    void ResumeReading();
    // The line that the device set on the slave.
    termios SlaveTermios() const;
    uint32_t SlaveBaudRate() const;
    // The line goes away: the device's next write fails.
    void CloseMaster();
    // Descriptors of this process open on the slave, besides the peer's own.
    int DeviceDescriptors() const;
    // Lets go of the peer's own slave descriptor, then true once the master reports the hang-up that comes
    // when nobody holds the line any more.
    bool MasterSeesHangUp(std::chrono::milliseconds bound = kBound);

private:
    void ReadUntilStopped();

    int master_ = -1;
    int slave_ = -1;
    int stopPipe_[2] = {-1, -1};
    std::string slavePath_;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<uint8_t> received_;
    std::thread reader_;
};
