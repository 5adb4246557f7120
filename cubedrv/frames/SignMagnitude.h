#pragma once

#include <cstdint>

// Signed values of the newer engines travel as sign and magnitude in two bytes: bit 7 of the first byte is
// the sign, the other fifteen bits the magnitude, high byte first.

inline uint16_t ToSignMagnitude(int16_t value)
{
    const int32_t wide = value;
    const auto magnitude = static_cast<uint16_t>(wide < 0 ? -wide : wide);
    return static_cast<uint16_t>(wide < 0 ? magnitude | 0x8000 : magnitude);
}

inline int16_t FromSignMagnitude(uint8_t high, uint8_t low)
{
    const int32_t magnitude = (high & 0x7F) * 256 + low;
    return static_cast<int16_t>((high & 0x80) != 0 ? -magnitude : magnitude);
}
