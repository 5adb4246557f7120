/*
 * Parses Windows-style serial control text into SERIAL_SETTINGS. The text is split at commas into
 * at most four fields, each field is checked by its own reader, and any failing field rejects the
 * whole text. The strict overload first demands exactly four fields, then parses over default
 * settings.
 */
#include "platform/SerialSettings.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

constexpr size_t kFieldCount = 4;

// One to four comma-separated fields; nothing when there are more.
std::optional<std::vector<std::string_view>> SplitFields(std::string_view text)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const size_t comma = text.find(',');
        // The field is stored before the count check, so a fifth field gives nothing. An empty
        // text yields one empty field, which ReadRate then rejects.
        fields.push_back(text.substr(0, comma));
        if (fields.size() > kFieldCount)
            return std::nullopt;
        if (comma == std::string_view::npos)
            return fields;
        text.remove_prefix(comma + 1);
    }
}

std::optional<uint32_t> ReadRate(std::string_view text)
{
    uint32_t rate = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
    // from_chars stops at the first non-digit and reports overflow, so "9600x", "-1", "0" and a
    // rate beyond uint32_t all give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || rate == 0)
        return std::nullopt;
    return rate;
}

std::optional<char> ReadParity(std::string_view text)
{
    if (text.size() != 1)
        return std::nullopt;
    // Clearing bit 0x20 upper-cases an ASCII letter, so "e" reads as 'E'; the NEOMS check then
    // rejects whatever else the mask produced.
    const char letter = static_cast<char>(text[0] & ~0x20);
    if (std::string_view("NEOMS").find(letter) == std::string_view::npos)
        return std::nullopt;
    return letter;
}

std::optional<SerialStopBits> ReadStopBits(std::string_view text)
{
    if (text == "1")
        return SerialStopBits::One;
    if (text == "1.5")
        return SerialStopBits::OnePointFive;
    if (text == "2")
        return SerialStopBits::Two;
    return std::nullopt;
}

} // namespace

std::optional<SERIAL_SETTINGS> ParseSerialSettings(std::string_view text, const SERIAL_SETTINGS& base)
{
    const auto fields = SplitFields(text);
    if (!fields)
        return std::nullopt;
    SERIAL_SETTINGS settings = base;
    const auto rate = ReadRate((*fields)[0]);
    if (!rate)
        return std::nullopt;
    settings.baudRate = *rate;
    if (fields->size() > 1) {
        const auto parity = ReadParity((*fields)[1]);
        if (!parity)
            return std::nullopt;
        settings.parity = *parity;
    }
    if (fields->size() > 2) {
        const std::string_view data = (*fields)[2];
        if (data.size() != 1 || data[0] < '5' || data[0] > '8')
            return std::nullopt;
        settings.dataBits = static_cast<uint8_t>(data[0] - '0');
    }
    if (fields->size() > 3) {
        const auto stopBits = ReadStopBits((*fields)[3]);
        if (!stopBits)
            return std::nullopt;
        settings.stopBits = *stopBits;
    }
    return settings;
}

std::optional<SERIAL_SETTINGS> ParseSerialSettings(std::string_view text)
{
    // "9600,N,8,1" has three commas and passes, while "9600,N" is rejected here although the base
    // overload accepts it.
    if (std::count(text.begin(), text.end(), ',') + 1 != kFieldCount)
        return std::nullopt;
    return ParseSerialSettings(text, SERIAL_SETTINGS{});
}
