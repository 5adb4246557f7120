#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes one code point at pos and advances it; malformed input yields U+FFFD and one byte.
char32_t DecodeUtf8Char(std::string_view text, size_t& pos);
void AppendUtf8Char(std::string& out, char32_t cp);
