#pragma once

#include <cstdint>
#include <string_view>

// The start of a number as the Windows run time and the C++ streams read it: leading white space, an optional
// sign, then the leading decimal digits. Beyond 64 bits the magnitude stays at 2^64 - 1 and overflow is set,
// so every caller can still tell that its own range was exceeded.
struct LEADING_DECIMAL {
    bool negative = false;
    bool hasDigits = false;
    bool overflow = false;
    uint64_t magnitude = 0;
};
LEADING_DECIMAL ReadLeadingDecimal(std::string_view text);

// A decimal integer as the Windows run time reads it (_wtoi, wcstol base 10): 0 when there are no digits,
// clamped to the 32-bit range on overflow.
int32_t DecimalToInt32(std::string_view text);

// An unsigned decimal as the Windows run time reads it (wcstoul base 10): 0 when there are no digits, a minus
// negates modulo 2^32, a value beyond 32 bits reads as 0xFFFFFFFF.
uint32_t DecimalToUInt32(std::string_view text);
