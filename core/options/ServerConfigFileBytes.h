#pragma once

#include <pugixml.hpp>

#include <string>

// The bytes of SERVERCONFIG.xml for the document, in the encoding the file was read in, which its declaration
// names, so the next read decodes every character as it was written: three-space indent, CR LF line ends, a
// byte-order mark only in UTF-16 and UTF-32. A Latin-1 document that holds a character beyond Latin-1 is written
// in UTF-8, and its declaration changed to say so.
std::string ServerConfigFileBytes(pugi::xml_document& document, pugi::xml_encoding read);
