#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Frames of the request protocol, both ways: a header of eight little-endian 32-bit words (word 1 the code,
// word 7 the body's length in bytes), then the body, UTF-16LE text.
inline constexpr size_t kFrameHeaderBytes = 32;
// A larger declared body closes the connection.
inline constexpr uint32_t kMaxFrameBodyBytes = uint32_t{16} << 20;

struct REQUEST_FRAME {
    const uint8_t* header;
    uint32_t code;
    const uint8_t* body;
    uint32_t bodyBytes;
};

// The whole frames at the start of the bytes, and what they take; a frame that has not fully arrived ends the
// walk. A frame that declares too large a body ends it too and is marked.
struct FRAME_SCAN {
    std::vector<REQUEST_FRAME> frames;
    size_t consumed = 0;
    bool tooLarge = false;
};

FRAME_SCAN ScanFrames(const uint8_t* bytes, size_t size);

// The body as text; an odd last byte is not part of it.
std::string FrameBodyText(const REQUEST_FRAME& frame);
// The request's header with word 7 set to the reply's length, then the reply as UTF-16LE.
std::string ReplyFrame(const REQUEST_FRAME& request, std::string_view reply);
