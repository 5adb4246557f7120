#include "model/archive/XmlNumber.h"

#include "model/helpers/DecimalInt.h"
#include "platform/Text.h"

#include <limits>
#include <type_traits>

namespace {

uint32_t ParseHex(std::string_view digits)
{
    uint32_t value = 0;
    // Shifting through 32 bits keeps the last eight digits.
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            break;
        value = (value << 4) | static_cast<uint32_t>(digit);
    }
    return value;
}

// What a default-state stream reads into T, without building a stream per number: the digit form of bool is
// only 0 or 1; a signed value must fit; an unsigned one takes a minus as negation modulo 2^n.
template <class T>
bool ParseStream(std::string_view text, T& value)
{
    const LEADING_DECIMAL number = ReadLeadingDecimal(text);
    if (!number.hasDigits || number.overflow)
        return false;
    if constexpr (std::is_same_v<T, bool>) {
        if (number.magnitude > 1 || (number.negative && number.magnitude == 1))
            return false;
        value = number.magnitude == 1;
    } else if constexpr (std::is_signed_v<T>) {
        using Unsigned = std::make_unsigned_t<T>;
        const auto limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + (number.negative ? 1 : 0);
        if (number.magnitude > limit)
            return false;
        const auto bits = static_cast<Unsigned>(number.magnitude);
        value = static_cast<T>(number.negative ? Unsigned{0} - bits : bits);
    } else {
        if (number.magnitude > std::numeric_limits<T>::max())
            return false;
        const auto bits = static_cast<T>(number.magnitude);
        value = number.negative ? T{0} - bits : bits;
    }
    return true;
}

} // namespace

uint32_t ParseXmlNumber(std::string_view text)
{
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return ParseHex(text.substr(2));
    return DecimalToUInt32(text);
}

bool ParseXmlStreamNumber(std::string_view text, int32_t& value)
{
    return ParseStream(text, value);
}

bool ParseXmlStreamNumber(std::string_view text, uint32_t& value)
{
    return ParseStream(text, value);
}

bool ParseXmlStreamNumber(std::string_view text, uint64_t& value)
{
    return ParseStream(text, value);
}

bool ParseXmlStreamNumber(std::string_view text, bool& value)
{
    return ParseStream(text, value);
}
