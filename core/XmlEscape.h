#pragma once

#include <string>
#include <string_view>

// Escapes a text for an XML attribute value in double quotes or for element text.
std::string EscapeXml(std::string_view text);
