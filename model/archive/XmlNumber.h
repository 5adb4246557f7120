#pragma once

#include <cstdint>
#include <string_view>

// The integer-attribute rule ("version", a window's "index"): "0x"/"0X" then hexadecimal digits, of which only
// the last eight count; otherwise unsigned decimal after leading white space and an optional sign (a minus
// negates modulo 2^32), up to the first non-digit. No digits read as 0, a value beyond 32 bits as 0xFFFFFFFF.
uint32_t ParseXmlNumber(std::string_view text);

// Stream-style number reads: leading white space, an optional sign, then the leading digits (the rest is
// ignored). No digits or a value out of range answer false and leave the value as it was; an unsigned target
// takes a minus as negation modulo 2^n; the digit form of bool accepts only 0 and 1.
bool ParseXmlStreamNumber(std::string_view text, int32_t& value);
bool ParseXmlStreamNumber(std::string_view text, uint32_t& value);
bool ParseXmlStreamNumber(std::string_view text, uint64_t& value);
bool ParseXmlStreamNumber(std::string_view text, bool& value);
