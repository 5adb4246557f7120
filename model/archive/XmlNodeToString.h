#pragma once

#include <pugixml.hpp>

#include <string>

// The node with everything below it as UTF-8 XML text, raw: no declaration, no indentation, no line breaks
// added. Replaces the text's content; a null node gives an empty text.
void XmlNodeToString(const pugi::xml_node& node, std::string& text);
