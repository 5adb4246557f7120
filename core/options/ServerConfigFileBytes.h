#pragma once

#include "core/options/ServerConfigEncoding.h"

#include <pugixml.hpp>

#include <string>

// The bytes of SERVERCONFIG.xml for the document, in the encoding the file was read in, so the next read decodes
// every character as it was written: three-space indent, CR LF line ends, a byte-order mark only in UTF-16 and
// UTF-32. A document that holds a character its 8-bit encoding lacks is written in UTF-8. The declaration is
// changed to name the encoding written when it names another one (a byte-order mark decided the encoding, or the
// file is written in UTF-8 now).
std::string ServerConfigFileBytes(pugi::xml_document& document, const SERVERCONFIG_ENCODING& read);
