/*
 * Converts between windows-1252 bytes and UTF-8. Bytes outside 0x80 to 0x9F map to the code point
 * of the same value. Bytes inside that range go through the 32-entry table, which the encoder
 * searches to get the byte back. Encoding gives nothing at the first character without a byte.
 */
#include "platform/Windows1252.h"

#include "platform/Utf8Char.h"

#include <algorithm>
#include <iterator>

namespace {

// The characters of the bytes 0x80 to 0x9F.
constexpr char32_t kHighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D,
    0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr unsigned char kFirstHighControl = 0x80;

// Returns the byte for a code point, e.g. U+2122 sits at table index 25 and becomes 0x80 + 25 =
// 0x99. Code points 0x80 to 0x9F that are not in the table get nothing.
std::optional<char> ByteOf(char32_t cp)
{
    if (cp < kFirstHighControl || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    const auto found = std::find(std::begin(kHighControls), std::end(kHighControls), cp);
    if (found == std::end(kHighControls))
        return std::nullopt;
    return static_cast<char>(kFirstHighControl + (found - std::begin(kHighControls)));
}

} // namespace

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // With 32 table entries, high covers exactly 0x80 to 0x9F.
        const bool high = byte >= kFirstHighControl && byte < kFirstHighControl + std::size(kHighControls);
        AppendUtf8Char(out, high ? kHighControls[byte - kFirstHighControl] : byte);
    }
    return out;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        // U+FFFD from malformed UTF-8 has no byte either, so bad input also gives nothing.
        const std::optional<char> byte = ByteOf(DecodeUtf8Char(text, pos));
        if (!byte)
            return std::nullopt;
        out += *byte;
    }
    return out;
}
