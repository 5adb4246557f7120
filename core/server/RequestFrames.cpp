/*
 * Reads and builds the request protocol's frames. ScanFrames finds whole frames in place,
 * FrameBodyText decodes a body, and ReplyFrame answers using a request's header.
 */
#include "core/server/RequestFrames.h"

#include "platform/Text.h"

#include <algorithm>

namespace {

uint32_t ReadWord(const uint8_t* header, size_t word)
{
    const uint8_t* b = header + word * 4;
    // Little-endian: the bytes 01 00 00 00 give 1.
    return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}

} // namespace

FRAME_SCAN ScanFrames(const uint8_t* bytes, size_t size)
{
    FRAME_SCAN scan;
    // The loop stops when fewer than 32 bytes remain. Because consumed never exceeds size, this
    // subtraction cannot wrap.
    while (size - scan.consumed >= kFrameHeaderBytes) {
        const uint8_t* header = bytes + scan.consumed;
        const uint32_t bodyBytes = ReadWord(header, 7);
        if (bodyBytes > kMaxFrameBodyBytes) {
            scan.tooLarge = true;
            break;
        }
        // In 64 bits, so no declared length wraps around.
        const uint64_t frameBytes = uint64_t{kFrameHeaderBytes} + bodyBytes;
        if (frameBytes > size - scan.consumed)
            break;
        // The frame points into the caller's bytes, so those bytes must outlive the scan result.
        scan.frames.push_back({header, ReadWord(header, 1), header + kFrameHeaderBytes, bodyBytes});
        scan.consumed += frameBytes;
    }
    return scan;
}

std::string FrameBodyText(const REQUEST_FRAME& frame)
{
    std::u16string text(frame.bodyBytes / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(frame.body[2 * i] | frame.body[2 * i + 1] << 8);
    return Utf16ToUtf8(text);
}

std::string ReplyFrame(const REQUEST_FRAME& request, std::string_view reply)
{
    // The reply's length is counted after conversion to UTF-16, so a character outside the BMP
    // takes four bytes.
    const std::u16string text = Utf8ToUtf16(reply);
    const size_t bodyBytes = text.size() * 2;
    std::string frame(kFrameHeaderBytes + bodyBytes, '\0');
    std::copy_n(request.header, kFrameHeaderBytes, frame.begin());
    // Bytes 28 to 31 hold word 7. A 3-unit reply stores 6 there.
    for (size_t i = 0; i < 4; ++i)
        frame[28 + i] = static_cast<char>(bodyBytes >> (8 * i));
    char* body = frame.data() + kFrameHeaderBytes;
    for (const char16_t unit : text) {
        *body++ = static_cast<char>(unit & 0xFF);
        *body++ = static_cast<char>(unit >> 8);
    }
    return frame;
}
