/*
 * Converts between three-part version texts and three bytes. Parsing splits at the first two dots
 * and stores the numbers as major, patch, minor. Formatting prints the bytes in stored order, so
 * "1.2.30" parses to 1, 30, 2 and formats back as "1.30.02".
 */
#include "cubedrv/frames/VersionText.h"

#include "model/helpers/DecimalInt.h"
#include "platform/Text.h"

#include <cstdio>

namespace {

uint8_t VersionNumber(std::string_view text)
{
    // The cast keeps only the low 8 bits, so "300" becomes 44.
    return static_cast<uint8_t>(DecimalToInt32(text));
}

std::string FormatThree(const char* format, const VersionBytes& bytes)
{
    // The longest output, "255.255.255" or "ff.ff.ff", fits in 16 bytes with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, format, unsigned{bytes[0]}, unsigned{bytes[1]}, unsigned{bytes[2]});
    return text;
}

} // namespace

bool ParseVersion3(std::string_view text, VersionBytes& bytes)
{
    if (text.empty()) {
        bytes = {0, 0, 0};
        return true;
    }
    const size_t first = text.find('.');
    if (first == std::string_view::npos)
        return false;
    const std::string_view rest = text.substr(first + 1);
    // A missing second dot leaves bytes untouched, because the assignment below has not run yet.
    const size_t second = rest.find('.');
    if (second == std::string_view::npos)
        return false;
    // The stored order is major, patch, minor.
    bytes = {VersionNumber(text.substr(0, first)), VersionNumber(rest.substr(second + 1)),
        VersionNumber(rest.substr(0, second))};
    return true;
}

std::string FormatVersion3(const VersionBytes& bytes)
{
    return FormatThree("%u.%02u.%02u", bytes);
}

std::string FormatVersionChars(const VersionBytes& bytes)
{
    return EightBitToUtf8(std::string(bytes.begin(), bytes.end()));
}

std::string FormatVersionHex(const VersionBytes& bytes)
{
    return FormatThree("%x.%02x.%02x", bytes);
}
