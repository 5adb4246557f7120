#pragma once

#include <pugixml.hpp>

#include <string>

// What the bytes written for the document would change when read back as the readers read SERVERCONFIG.xml: the
// first attribute or element content in document order that comes back otherwise, named as "\"value\" of item
// \"Site\""; empty when all of it comes back as it is. The declaration is left out: the writer makes it name the
// encoding written.
std::string RereadChange(const pugi::xml_document& document, const std::string& bytes);
