#pragma once

#include "support/PtySerialLine.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// What a serial line receives from the moment the watch is set: the bytes that arrived after it, once the line
// has fallen silent.
class CLineWatch {
public:
    explicit CLineWatch(const PtySerialLine& line) : line_(line), mark_(Settled().size()) {}

    // The bytes since the mark.
    std::string Bytes() const
    {
        const std::vector<uint8_t> bytes = Settled();
        return std::string(bytes.begin() + static_cast<long>(mark_), bytes.end());
    }

    // The bytes since the mark, cut into 16-byte frames (a rest shorter than a frame stays a frame of its own).
    std::vector<std::vector<uint8_t>> Frames() const
    {
        const std::string bytes = Bytes();
        std::vector<std::vector<uint8_t>> frames;
        for (size_t at = 0; at < bytes.size(); at += 16) {
            const size_t end = std::min(at + 16, bytes.size());
            frames.emplace_back(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(end));
        }
        return frames;
    }

private:
    // Everything the line received once 200 ms passed without a byte (bounded).
    std::vector<uint8_t> Settled() const
    {
        for (int wait = 0; wait < 50 && !line_.StaysSilent(std::chrono::milliseconds(200)); ++wait) {
        }
        return line_.Received();
    }

    const PtySerialLine& line_;
    size_t mark_;
};
