/*
 * Replaces &, <, > and " with entities and copies every other character, the apostrophe too, so
 * a<"b becomes a&lt;&quot;b.
 */
#include "core/XmlEscape.h"

std::string EscapeXml(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}
