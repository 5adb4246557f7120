/*
 * Loads SERVERCONFIG.xml bytes into a pugixml document and records the encoding they came in and
 * whether a rewrite would alter them. ReadServerConfigBytes first parses with pugixml's detection
 * and then patches what that misses. Lone UTF-16 surrogates are replaced and the bytes reparsed,
 * and a file taken as UTF-8 without a mark is decoded again by its declaration.
 */
#include "core/options/ServerConfigRead.h"

#include "platform/FileBytes.h"
#include "platform/Text.h"
#include "platform/Windows1252.h"

#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

pugi::xml_parse_result Parse(const std::string& bytes, pugi::xml_document& document, pugi::xml_encoding encoding)
{
    // parse_full keeps the declaration, comments and processing instructions, so a rewrite saves
    // them back.
    return document.load_buffer(bytes.data(), bytes.size(), pugi::parse_full, encoding);
}

// Puts U+FFFD in place of every UTF-16 surrogate without its other half, which pugixml would drop without a word.
// True when there was one.
bool ReplaceLoneSurrogates(std::string& bytes, bool bigEndian)
{
    const auto unitAt = [&bytes, bigEndian](size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    const auto isLow = [](unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    bool found = false;
    // Steps one 16-bit unit at a time, and an odd trailing byte is left alone. A valid pair skips
    // its low half, so D83D DE00 stays as it is, while a lone DC00 becomes FFFD in the file's byte
    // order.
    for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const unsigned unit = unitAt(at);
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && at + 3 < bytes.size() && isLow(unitAt(at + 2))) {
            at += 2;
        } else if (high || isLow(unit)) {
            bytes[at + (bigEndian ? 0 : 1)] = '\xFF';
            bytes[at + (bigEndian ? 1 : 0)] = '\xFD';
            found = true;
        }
    }
    return found;
}

} // namespace

SERVERCONFIG_READ ReadServerConfigBytes(std::string bytes, pugi::xml_document& document)
{
    SERVERCONFIG_READ read;
    read.result = Parse(bytes, document, pugi::encoding_auto);
    read.encoding.xml = read.result.encoding;
    if (!read.result)
        return read;
    const bool utf16 = read.encoding.xml == pugi::encoding_utf16_le || read.encoding.xml == pugi::encoding_utf16_be;
    if (utf16 && ReplaceLoneSurrogates(bytes, read.encoding.xml == pugi::encoding_utf16_be)) {
        read.unwritable = "holds a lone UTF-16 surrogate";
        // Reparses with the detected encoding so the replacements reach the document. Returning
        // here skips the declaration check, which applies only to UTF-8 files anyway.
        read.result = Parse(bytes, document, read.encoding.xml);
        return read;
    }
    // pugixml reads a file as UTF-8 unless a byte-order mark or a Latin-1 declaration at its very start says
    // otherwise; the declaration is taken at its word wherever it stands.
    if (read.encoding.xml != pugi::encoding_utf8 || std::string_view(bytes).starts_with(kUtf8Mark))
        return read;
    // With no declaration this is empty, matches no branch, and the file stays UTF-8.
    const std::string declared = DeclaredEncoding(document).value();
    std::optional<std::string> decoded;
    if (NamesWindows1252(declared)) {
        read.encoding.windows1252 = true;
        decoded = Windows1252ToUtf8(bytes);
    } else if (NamesLatin1(declared)) {
        read.encoding.xml = pugi::encoding_latin1;
        decoded = EightBitToUtf8(bytes);
    } else if (!declared.empty() && !NamesUtf8(declared)) {
        read.unwritable = "declares the encoding \"" + declared + "\", which cannot be read";
    }
    if (decoded)
        read.result = Parse(*decoded, document, pugi::encoding_utf8);
    return read;
}

SERVERCONFIG_READ ReadServerConfigFile(const std::string& path, pugi::xml_document& document)
{
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        SERVERCONFIG_READ read;
        read.result.status = pugi::status_io_error;
        return read;
    }
    return ReadServerConfigBytes(std::move(*bytes), document);
}
