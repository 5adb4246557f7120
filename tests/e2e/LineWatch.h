#pragma once

#include "support/PtySerialLine.h"

#include <cstdint>
#include <string>
#include <vector>

// What a serial line receives from the moment the watch is set: the bytes that the program wrote after it.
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
    // Everything the line received up to now: the program writes on the thread of the step, so once a step's
    // effect shows, its bytes are on the line.
    std::vector<uint8_t> Settled() const { return line_.ReceivedUpToNow(); }

    const PtySerialLine& line_;
    size_t mark_;
};
