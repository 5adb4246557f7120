#include "core/options/ServerConfigFileBytes.h"

#include "platform/Windows1252.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

// The width of the encoding's code units and whether their high byte comes first.
std::pair<size_t, bool> CodeUnits(pugi::xml_encoding encoding)
{
    switch (encoding) {
    case pugi::encoding_utf16_le:
        return {2, false};
    case pugi::encoding_utf16_be:
        return {2, true};
    case pugi::encoding_utf32_le:
        return {4, false};
    case pugi::encoding_utf32_be:
        return {4, true};
    default:
        return {1, false};
    }
}

// The text a Windows text-mode file gets: every line break written as CR LF, in the text's own code units.
std::string WithCrLf(const std::string& text, pugi::xml_encoding encoding)
{
    const auto [width, bigEndian] = CodeUnits(encoding);
    const auto unit = [width, bigEndian](char c) {
        std::string made(width, '\0');
        made[bigEndian ? width - 1 : 0] = c;
        return made;
    };
    const std::string lineFeed = unit('\n');
    const std::string carriageReturn = unit('\r');
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t at = 0; at < text.size(); at += width) {
        const std::string_view each = std::string_view(text).substr(at, width);
        if (each == lineFeed)
            out += carriageReturn;
        out += each;
    }
    return out;
}

std::string Saved(pugi::xml_document& document, pugi::xml_encoding encoding)
{
    const unsigned int mark = CodeUnits(encoding).first > 1 ? pugi::format_write_bom : 0;
    std::ostringstream text;
    document.save(text, "   ", pugi::format_indent | mark, encoding);
    return text.str();
}

// The document in the 8-bit encoding it was read in; nothing when it holds a character that encoding lacks.
std::optional<std::string> EightBitText(pugi::xml_document& document, const SERVERCONFIG_ENCODING& read)
{
    const std::string utf8 = Saved(document, pugi::encoding_utf8);
    if (read.windows1252)
        return Utf8ToWindows1252(utf8);
    // UTF-8 spells U+0000 to U+00FF with lead bytes up to 0xC3.
    if (std::any_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xC4; }))
        return std::nullopt;
    return Saved(document, pugi::encoding_latin1);
}

} // namespace

std::string ServerConfigFileBytes(pugi::xml_document& document, const SERVERCONFIG_ENCODING& read)
{
    const bool eightBit = read.xml == pugi::encoding_latin1 || read.windows1252;
    if (eightBit) {
        if (const std::optional<std::string> text = EightBitText(document, read))
            return WithCrLf(*text, pugi::encoding_latin1);
    }
    const pugi::xml_encoding written = eightBit ? pugi::encoding_utf8 : read.xml;
    std::string text = Saved(document, written);
    pugi::xml_attribute declared = DeclaredEncoding(document);
    if (declared && !DeclarationFits(declared.value(), written, text)) {
        declared.set_value(UnicodeEncodingName(written));
        text = Saved(document, written);
    }
    return WithCrLf(text, written);
}
