#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

// 8-bit texts of files, commands and devices. Narrowing used the OEM code page and widening the ANSI one;
// both are byte-transparent here (code points 0-255), so device bytes survive a round trip.

// Returns the number of 8-bit characters written; characters above 0xFF become '?'.
size_t WideToOem(std::string& out, std::string_view text);
// Returns the number of UTF-16 units written.
size_t AnsiToWide(std::string& out, std::string_view bytes);
void AnsiToWideStream(std::string_view bytes, std::ostream& stream);
