#pragma once

#include "platform/SerialOutput.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <span>

// The output side of a serial adapter's driver as Linux keeps it, on the program's clock, in place of a
// pseudo-terminal's: the driver's buffer holds 4096 bytes, a write takes what room is left in it (none: -1 with
// EAGAIN), the queue is what the buffer holds, and its bytes leave the line at the rate, ten bits a byte (none at a
// rate of 0). So a writer that filled the buffer gets room only as bytes leave it: at 9600 baud, 4096 queued bytes
// take 4 s to fall below 256. What the driver takes goes on to the pseudo-terminal at once, so its far end gets
// every byte; a device that went away fails both as the pseudo-terminal does. Installed while it lives.
class SerialDriverAtRate {
public:
    static constexpr long kBufferSize = 4096;

    explicit SerialDriverAtRate(uint32_t baudRate);
    ~SerialDriverAtRate();
    SerialDriverAtRate(const SerialDriverAtRate&) = delete;
    SerialDriverAtRate& operator=(const SerialDriverAtRate&) = delete;

private:
    static long Write(int descriptor, std::span<const uint8_t> bytes);
    static long Queued(int descriptor);
    // What the buffer holds now. Under mutex_.
    long QueuedNow();

    const uint32_t baudRate_;
    std::mutex mutex_;
    // Since when the buffer holds bytes, and how many it took since then.
    std::chrono::steady_clock::time_point filledSince_;
    long taken_ = 0;
    SerialOutputWrite previousWrite_;
    SerialOutputQueue previousQueue_;
};
