/*
 * Parses a leading decimal integer and saturates at the 32-bit limits instead of wrapping.
 */
#include "model/DecimalInt.h"

#include <limits>

namespace {

// A space or a code from 9 to 13: tab, newline, vertical tab, form feed, carriage return.
bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

int32_t DecimalToInt32(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // 2^31 is both the magnitude of INT32_MIN and one more than INT32_MAX, so one limit serves
    // both signs.
    constexpr int64_t kLimit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Accumulation stops once the magnitude passes the limit, so it stays below about ten
        // times 2^31 however many digits follow. For example, "-2147483648" reaches exactly kLimit
        // and returns INT32_MIN.
        if (magnitude <= kLimit)
            magnitude = magnitude * 10 + (text[i] - '0');
    }
    if (negative)
        return magnitude >= kLimit ? std::numeric_limits<int32_t>::min() : static_cast<int32_t>(-magnitude);
    return magnitude >= kLimit ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(magnitude);
}
