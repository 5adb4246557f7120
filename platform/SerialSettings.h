#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class SerialStopBits : uint8_t { One, OnePointFive, Two };

// The line settings of a serial port: what a Windows control text such as "9600,N,8,1" names.
struct SERIAL_SETTINGS {
    uint32_t baudRate = 9600;
    char parity = 'N'; // N, E, O, M (mark) or S (space)
    uint8_t dataBits = 8;
    SerialStopBits stopBits = SerialStopBits::One;

    friend bool operator==(const SERIAL_SETTINGS&, const SERIAL_SETTINGS&) = default;
};

// Reads "baud,parity,data,stop" ("115200,N,8,1"): any positive rate, parity N, E, O, M or S in any case,
// 5 to 8 data bits, 1, 1.5 or 2 stop bits. Anything else gives no settings.
std::optional<SERIAL_SETTINGS> ParseSerialSettings(std::string_view text);
// The same text with its trailing fields optional ("9600", "9600,E"): what it leaves out keeps the base's value,
// as a Windows control text changes only what it names.
std::optional<SERIAL_SETTINGS> ParseSerialSettings(std::string_view text, const SERIAL_SETTINGS& base);
