#include "core/options/ServerConfigFileBytes.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

// The encoding the file was read in, unless a Latin-1 document now holds a character beyond Latin-1, which that
// encoding cannot carry.
pugi::xml_encoding EncodingToWrite(pugi::xml_document& document, pugi::xml_encoding read)
{
    if (read != pugi::encoding_latin1)
        return read;
    std::ostringstream text;
    document.save(text, "", pugi::format_raw, pugi::encoding_utf8);
    // UTF-8 spells U+0000 to U+00FF with lead bytes up to 0xC3.
    const std::string utf8 = text.str();
    if (std::none_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xC4; }))
        return read;
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_declaration)
            node.attribute("encoding").set_value("UTF-8");
    }
    return pugi::encoding_utf8;
}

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

} // namespace

std::string ServerConfigFileBytes(pugi::xml_document& document, pugi::xml_encoding read)
{
    const pugi::xml_encoding encoding = EncodingToWrite(document, read);
    const unsigned int mark = CodeUnits(encoding).first > 1 ? pugi::format_write_bom : 0;
    std::ostringstream text;
    document.save(text, "   ", pugi::format_indent | mark, encoding);
    return WithCrLf(text.str(), encoding);
}
