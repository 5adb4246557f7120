#pragma once

#include "platform/ProcessChannel.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Frames on the channel between the program and its matrix-script worker: a body's length (32 bits,
// little-endian), then the body.
enum class FRAME_READ { Done, TimedOut, Closed, TooLong };

// A 32-bit number as the channel carries it, in frame lengths and in bodies alike: little-endian.
inline void AppendChannelNumber(std::string& bytes, uint32_t value)
{
    for (int byte = 0; byte < 4; ++byte)
        bytes += static_cast<char>((value >> (8 * byte)) & 0xFF);
}

// The caller has checked that the four bytes are there.
inline uint32_t ReadChannelNumber(std::string_view bytes)
{
    uint32_t value = 0;
    for (int byte = 0; byte < 4; ++byte)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[byte])) << (8 * byte);
    return value;
}

CProcessChannel::IO WriteFrame(CProcessChannel& channel, std::string_view body, CProcessChannel::DEADLINE deadline);
// One frame's body of at most maxBytes; TooLong leaves the rest of the frame unread.
FRAME_READ ReadFrame(CProcessChannel& channel, size_t maxBytes, CProcessChannel::DEADLINE deadline, std::string& body);
