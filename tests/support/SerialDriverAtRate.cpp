/*
 * Stands in for the serial output hooks with a driver buffer that drains on the program's clock.
 * The constructor swaps in the static Write and Queued and keeps the hooks they replace, and the
 * destructor puts those back. Both static functions reach the live instance through one
 * process-wide pointer and change its count only under its mutex.
 */
#include "support/SerialDriverAtRate.h"

#include "platform/Clock.h"
#include "platform/SerialDevice.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace {

// The instance the static hooks act on; each constructor sets it to itself and the destructor
// clears it.
std::atomic<SerialDriverAtRate*> installed{nullptr};

// Ten bits a byte, in nanoseconds.
constexpr int64_t kByteBitsNs = 10'000'000'000;

} // namespace

// filledSince_ starts at now with taken_ at 0, so the buffer starts empty.
SerialDriverAtRate::SerialDriverAtRate(uint32_t baudRate)
    : baudRate_(baudRate), filledSince_(GetClock().Now()), previousWrite_(SetSerialOutputWrite(&Write)),
      previousQueue_(SetSerialOutputQueue(&Queued))
{
    installed = this;
}

SerialDriverAtRate::~SerialDriverAtRate()
{
    installed = nullptr;
    // Restored in the reverse order of installation.
    SetSerialOutputQueue(previousQueue_);
    SetSerialOutputWrite(previousWrite_);
}

long SerialDriverAtRate::Write(int descriptor, std::span<const uint8_t> bytes)
{
    if (SerialDeviceHungUp(descriptor)) {
        errno = EIO;
        return -1;
    }
    SerialDriverAtRate& driver = *installed.load();
    std::lock_guard lock(driver.mutex_);
    const long room = kBufferSize - driver.QueuedNow();
    if (room == 0) {
        errno = EAGAIN;
        return -1;
    }
    // Never more than the buffer's free room goes on to the pseudo-terminal.
    const ssize_t taken = ::write(descriptor, bytes.data(), std::min(bytes.size(), static_cast<size_t>(room)));
    // A failed or empty write to the pseudo-terminal adds nothing to the count.
    if (taken > 0)
        driver.taken_ += taken;
    return taken;
}

long SerialDriverAtRate::Queued(int descriptor)
{
    if (SerialDeviceHungUp(descriptor)) {
        errno = EIO;
        return -1;
    }
    SerialDriverAtRate& driver = *installed.load();
    std::lock_guard lock(driver.mutex_);
    return driver.QueuedNow();
}

long SerialDriverAtRate::QueuedNow()
{
    const auto now = GetClock().Now();
    const int64_t elapsedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(now - filledSince_).count();
    // Bytes that have left since filledSince_. At 9600 baud, 500 ms after it: 500,000,000 × 9600 /
    // 10,000,000,000 = 480 bytes, so with 4096 taken 3616 are still queued.
    const int64_t left = elapsedNs * baudRate_ / kByteBitsNs;
    if (left < taken_)
        return static_cast<long>(taken_ - left);
    // Once everything taken has left, counting restarts from now; without this, time the buffer
    // sat empty would count as room for later writes.
    filledSince_ = now;
    taken_ = 0;
    return 0;
}
