/*
 * Parses the leading decimal integer of a text in the way C runtime conversions do, and clamps it
 * into the signed or unsigned 32-bit range. ReadLeadingDecimal scans the text once. The two
 * converters differ only in how they map its sign and its saturated magnitude into their ranges.
 */
#include "model/helpers/DecimalInt.h"

#include <limits>

namespace {

bool IsSpace(char c)
{
    // Matches the space and the control characters tab through carriage return, the same set that
    // isspace gives in the C locale.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

LEADING_DECIMAL ReadLeadingDecimal(std::string_view text)
{
    LEADING_DECIMAL number;
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number.negative = text[i++] == '-';
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const auto digit = static_cast<uint64_t>(text[i] - '0');
        number.hasDigits = true;
        // The check runs before the multiply: magnitude * 10 + digit exceeds kMax exactly when
        // magnitude > (kMax - digit) / 10. Once set, overflow stays set and the magnitude sticks
        // at kMax for the remaining digits.
        number.overflow = number.overflow || number.magnitude > (kMax - digit) / 10;
        number.magnitude = number.overflow ? kMax : number.magnitude * 10 + digit;
    }
    return number;
}

int32_t DecimalToInt32(std::string_view text)
{
    const LEADING_DECIMAL number = ReadLeadingDecimal(text);
    // kLimit is 2^31. A negative magnitude of exactly 2^31, as in "-2147483648", maps to
    // INT32_MIN; a positive one of that size clamps to INT32_MAX.
    constexpr uint64_t kLimit = static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) + 1;
    if (number.negative) {
        return number.magnitude >= kLimit ? std::numeric_limits<int32_t>::min()
                                          : -static_cast<int32_t>(number.magnitude);
    }
    return number.magnitude >= kLimit ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(number.magnitude);
}

uint32_t DecimalToUInt32(std::string_view text)
{
    const LEADING_DECIMAL number = ReadLeadingDecimal(text);
    if (number.magnitude > std::numeric_limits<uint32_t>::max())
        return std::numeric_limits<uint32_t>::max();
    const auto value = static_cast<uint32_t>(number.magnitude);
    // Unsigned negation wraps, so "-1" gives 4294967295 and "-0" gives 0.
    return number.negative ? 0u - value : value;
}
