#include "platform/SerialSettings.h"

#include <array>
#include <charconv>

namespace {

// The four comma-separated fields, or nothing when there are not exactly four.
std::optional<std::array<std::string_view, 4>> SplitFields(std::string_view text)
{
    std::array<std::string_view, 4> fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        const size_t comma = text.find(',');
        const bool last = i + 1 == fields.size();
        if (last != (comma == std::string_view::npos))
            return std::nullopt;
        fields[i] = text.substr(0, comma);
        text.remove_prefix(last ? text.size() : comma + 1);
    }
    return fields;
}

std::optional<uint32_t> ReadRate(std::string_view text)
{
    uint32_t rate = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || rate == 0)
        return std::nullopt;
    return rate;
}

std::optional<char> ReadParity(std::string_view text)
{
    if (text.size() != 1)
        return std::nullopt;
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

std::optional<SERIAL_SETTINGS> ParseSerialSettings(std::string_view text)
{
    const auto fields = SplitFields(text);
    if (!fields)
        return std::nullopt;
    const auto rate = ReadRate((*fields)[0]);
    const auto parity = ReadParity((*fields)[1]);
    const std::string_view data = (*fields)[2];
    const auto stopBits = ReadStopBits((*fields)[3]);
    if (!rate || !parity || data.size() != 1 || data[0] < '5' || data[0] > '8' || !stopBits)
        return std::nullopt;
    return SERIAL_SETTINGS{*rate, *parity, static_cast<uint8_t>(data[0] - '0'), *stopBits};
}
