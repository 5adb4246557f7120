/*
 * Converts text between UTF-8, UTF-16 and eight-bit form, and compares, searches, trims and
 * truncates it; case folding touches only ASCII letters. Decoding goes through DecodeUtf8Char,
 * which advances its position argument past each character.
 */
#include "platform/Text.h"

#include "platform/Utf8Char.h"

#include <algorithm>

namespace {

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const char32_t cp = DecodeUtf8Char(text, pos);
        // Above the basic plane a code point becomes a surrogate pair: for U+1F600, v is 0xF600,
        // giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // A high surrogate combines only with a low one right after it; any surrogate left
        // unpaired becomes the replacement character.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacementChar;
        }
        AppendUtf8Char(out, cp);
    }
    return out;
}

size_t Utf16Length(std::string_view text)
{
    size_t units = 0;
    for (size_t pos = 0; pos < text.size();)
        units += DecodeUtf8Char(text, pos) >= 0x10000 ? 2 : 1;
    return units;
}

std::string EightBitToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    // Each byte becomes the code point of the same value, so byte 0xE9 turns into the two UTF-8
    // bytes C3 A9.
    for (const char c : bytes)
        AppendUtf8Char(out, static_cast<unsigned char>(c));
    return out;
}

std::string Utf8ToEightBit(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const char32_t cp = DecodeUtf8Char(text, pos);
        // Code points above 0xFF have no byte of their own and become '?'.
        out += cp <= 0xFF ? static_cast<char>(cp) : '?';
    }
    return out;
}

int CompareNoCase(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(LowerAscii(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // When the common prefix is equal, the shorter text sorts first, so "ab" precedes "ABC".
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    // Sizes are compared first, so texts of different length fail without a scan.
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

size_t FindNoCase(std::string_view haystack, std::string_view needle)
{
    if (needle.size() > haystack.size())
        return std::string_view::npos;
    // Each start is tried in turn, so the leftmost match is returned; an empty needle matches at
    // 0.
    for (size_t start = 0; start + needle.size() <= haystack.size(); ++start) {
        if (EqualsNoCase(haystack.substr(start, needle.size()), needle))
            return start;
    }
    return std::string_view::npos;
}

bool ContainsNoCase(std::string_view haystack, std::string_view needle)
{
    return FindNoCase(haystack, needle) != std::string_view::npos;
}

std::string ToLowerAscii(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return out;
}

std::string ToUpperAscii(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
        [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    return out;
}

std::string_view Trim(std::string_view text, std::string_view blanks)
{
    const auto first = text.find_first_not_of(blanks);
    // A text of only blanks, or an empty one, gives an empty view; otherwise the result is a view
    // into text and lives only as long as text does.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

int CompareLogical(std::string_view a, std::string_view b)
{
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            // Compare the digit runs by value: skip leading zeros, then longer run is larger.
            while (i < a.size() && a[i] == '0')
                ++i;
            while (j < b.size() && b[j] == '0')
                ++j;
            size_t endA = i;
            size_t endB = j;
            while (endA < a.size() && IsDigit(a[endA]))
                ++endA;
            while (endB < b.size() && IsDigit(b[endB]))
                ++endB;
            const size_t lenA = endA - i;
            const size_t lenB = endB - j;
            if (lenA != lenB)
                return lenA < lenB ? -1 : 1;
            // Runs of equal length compare digit by digit, and equal runs such as "007" and "7"
            // let the comparison go on past them.
            const int digits = a.substr(i, lenA).compare(b.substr(j, lenB));
            if (digits != 0)
                return digits < 0 ? -1 : 1;
            i = endA;
            j = endB;
            continue;
        }
        const auto ca = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(LowerAscii(b[j]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    const bool restA = i < a.size();
    const bool restB = j < b.size();
    // When one text runs out first, the one with characters left sorts after it.
    if (restA == restB)
        return 0;
    return restA ? 1 : -1;
}

std::string TruncateUtf16(std::string_view text, size_t maxUnits)
{
    size_t units = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t next = pos;
        const size_t width = DecodeUtf8Char(text, next) >= 0x10000 ? 2 : 1;
        // The loop stops before a character that does not fit whole, so a surrogate pair is never
        // split: with a limit of 3, "ab" followed by U+1F600 keeps only "ab".
        if (units + width > maxUnits)
            break;
        units += width;
        pos = next;
    }
    return std::string(text.substr(0, pos));
}
