#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text is UTF-8 inside; UTF-16 only where a format needs it.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// Length of a UTF-8 text in UTF-16 code units, for limits counted that way.
size_t Utf16Length(std::string_view text);

// 8-bit text is byte-transparent: byte b is code point b and back, so device bytes survive.
std::string EightBitToUtf8(std::string_view bytes);
// Code points above 0xFF become '?'.
std::string Utf8ToEightBit(std::string_view text);

// Case-insensitive for the letters A-Z only, like the wide-character compare of the original system.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);
size_t FindNoCase(std::string_view haystack, std::string_view needle);
bool ContainsNoCase(std::string_view haystack, std::string_view needle);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);

struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareNoCase(a, b) < 0; }
};

// Value of a hexadecimal digit, -1 for any other character. Safe inside a signal handler.
constexpr int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Without the given characters (by default blanks, tabs and line breaks) at either end.
std::string_view Trim(std::string_view text, std::string_view blanks = " \t\r\n");

// Natural order: digit runs compare as numbers, letters ignore case ("C9" before "C10").
int CompareLogical(std::string_view a, std::string_view b);

// Cuts a text to at most maxUnits UTF-16 code units without splitting a character.
std::string TruncateUtf16(std::string_view text, size_t maxUnits);
