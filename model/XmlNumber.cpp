#include "model/XmlNumber.h"

#include "model/DecimalInt.h"
#include "platform/Text.h"

#include <locale>
#include <sstream>
#include <string>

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

// The reads of a default-state stream, into a temporary so that a failed read leaves the target alone.
template <class T>
bool ParseStream(std::string_view text, T& value)
{
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    T parsed{};
    if (!(stream >> parsed))
        return false;
    value = parsed;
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
