#pragma once

#include <cstdint>
#include <string_view>

// A decimal integer as the Windows run time reads it (_wtoi, wcstol base 10): leading white space,
// an optional sign, then digits; 0 when there are none; clamped to the 32-bit range on overflow.
int32_t DecimalToInt32(std::string_view text);
