/*
 * Classifies the encoding names that a SERVERCONFIG.xml declaration may carry, comparing them
 * without regard to case through EqualsNoCase, and picks the name a rewritten declaration should
 * get. The readers use the Names functions to decide how to decode a file taken as UTF-8. The
 * writer uses DeclarationFits and UnicodeEncodingName to replace a declaration that disagrees with
 * the Unicode encoding the bytes are written in.
 */
#include "core/options/ServerConfigEncoding.h"

#include "platform/Text.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool NamesOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::any_of(names.begin(), names.end(), [name](std::string_view each) { return EqualsNoCase(name, each); });
}

bool NamesAscii(std::string_view name)
{
    return NamesOneOf(name, {"US-ASCII", "ASCII"});
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

pugi::xml_attribute DeclaredEncoding(const pugi::xml_document& document)
{
    // Only the first declaration node among the document's top-level children counts. With none,
    // the attribute returned is empty, and its value() reads as an empty name.
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_declaration)
            return node.attribute("encoding");
    }
    return {};
}

bool NamesLatin1(std::string_view name)
{
    return NamesOneOf(name, {"ISO-8859-1", "latin1"});
}

bool NamesWindows1252(std::string_view name)
{
    return EqualsNoCase(name, "windows-1252");
}

bool NamesUtf8(std::string_view name)
{
    return NamesOneOf(name, {"UTF-8", "UTF8"}) || NamesAscii(name);
}

bool DeclarationFits(std::string_view name, pugi::xml_encoding written, std::string_view text)
{
    switch (written) {
    case pugi::encoding_utf8:
        // A US-ASCII declaration fits UTF-8 output only while every written byte is below 0x80. A
        // value holding "é" makes it false, so the writer renames the declaration.
        return NamesOneOf(name, {"UTF-8", "UTF8"}) || (NamesAscii(name) && IsAscii(text));
    case pugi::encoding_utf16_le:
        return NamesOneOf(name, {"UTF-16", "UTF-16LE"});
    case pugi::encoding_utf16_be:
        return NamesOneOf(name, {"UTF-16", "UTF-16BE"});
    case pugi::encoding_utf32_le:
        return NamesOneOf(name, {"UTF-32", "UTF-32LE"});
    case pugi::encoding_utf32_be:
        return NamesOneOf(name, {"UTF-32", "UTF-32BE"});
    // Other encodings, such as Latin-1, are not checked here, and any name passes.
    default:
        return true;
    }
}

const char* UnicodeEncodingName(pugi::xml_encoding encoding)
{
    switch (encoding) {
    case pugi::encoding_utf16_le:
    case pugi::encoding_utf16_be:
        return "UTF-16";
    case pugi::encoding_utf32_le:
    case pugi::encoding_utf32_be:
        return "UTF-32";
    default:
        return "UTF-8";
    }
}
