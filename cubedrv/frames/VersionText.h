#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using VersionBytes = std::array<uint8_t, 3>;

// A controller version "a.b.c" into the bytes a, c, b (each number's low 8 bits); an empty text gives
// 0, 0, 0. False, with the bytes untouched, when the text lacks either ".".
bool ParseVersion3(std::string_view text, VersionBytes& bytes);
// "b0.b1.b2" with b1 and b2 at least two digits: 1, 2, 30 gives "1.02.30".
std::string FormatVersion3(const VersionBytes& bytes);
// Each byte as one character.
std::string FormatVersionChars(const VersionBytes& bytes);
// Lower-case hexadecimal, b1 and b2 at least two digits: 0x1A, 0x0B, 0xC0 gives "1a.0b.c0".
std::string FormatVersionHex(const VersionBytes& bytes);
