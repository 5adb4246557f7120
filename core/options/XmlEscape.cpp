/*
 * Escapes text for XML by replacing &, < and > with entities, and double quotes too when the text
 * goes into an attribute.
 */
#include "core/options/XmlEscape.h"

namespace {

std::string Escape(std::string_view text, bool quotes)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        // Single quotes are kept, so the result suits only double-quoted attributes.
        case '"': escaped += quotes ? "&quot;" : "\""; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

} // namespace

std::string EscapeXml(std::string_view text)
{
    return Escape(text, true);
}

std::string EscapeXmlText(std::string_view text)
{
    return Escape(text, false);
}
