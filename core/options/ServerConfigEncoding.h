#pragma once

#include <pugixml.hpp>

#include <string_view>

// The encoding SERVERCONFIG.xml was read in: one that pugixml reads and writes itself, or windows-1252, which
// pugixml does not know: such a file is decoded before it is parsed as UTF-8, and encoded again when written.
struct SERVERCONFIG_ENCODING {
    pugi::xml_encoding xml = pugi::encoding_utf8;
    bool windows1252 = false;
};

// The "encoding" of the document's XML declaration; none when there is no declaration or it names none.
pugi::xml_attribute DeclaredEncoding(const pugi::xml_document& document);

// Names as pugixml knows them (ISO-8859-1, latin1) and as Windows writes them (windows-1252), in any case.
bool NamesLatin1(std::string_view name);
bool NamesWindows1252(std::string_view name);
// UTF-8, or US-ASCII, which is read as its subset.
bool NamesUtf8(std::string_view name);

// Whether a declared name tells the truth about a file written in the Unicode encoding: the written text
// decides for US-ASCII.
bool DeclarationFits(std::string_view name, pugi::xml_encoding written, std::string_view text);
// The name a declaration gets for a file written in the Unicode encoding.
const char* UnicodeEncodingName(pugi::xml_encoding encoding);
