/*
 * Adapts 8-bit text conversions to the platform's UTF-8 helpers. Each function returns the
 * produced length in the unit its callers count.
 */
#include "model/helpers/EightBitText.h"

#include "platform/Text.h"

size_t WideToOem(std::string& out, std::string_view text)
{
    out = Utf8ToEightBit(text);
    return out.size();
}

size_t AnsiToWide(std::string& out, std::string_view bytes)
{
    out = EightBitToUtf8(bytes);
    // The length is counted in UTF-16 units of the converted text, not in its UTF-8 bytes.
    return Utf16Length(out);
}

void AnsiToWideStream(std::string_view bytes, std::ostream& stream)
{
    stream << EightBitToUtf8(bytes);
}
