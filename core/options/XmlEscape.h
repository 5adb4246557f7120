#pragma once

#include <string>
#include <string_view>

// Escapes a text for an XML attribute value in double quotes or for element text.
std::string EscapeXml(std::string_view text);
// Escapes only what element text needs: "&", "<" and ">".
std::string EscapeXmlText(std::string_view text);
