#pragma once

#include "core/options/ServerConfigEncoding.h"

#include <pugixml.hpp>

#include <string>

struct SERVERCONFIG_READ {
    pugi::xml_parse_result result;
    SERVERCONFIG_ENCODING encoding;
    // Why a rewrite would change what the file holds; empty when it may be rewritten.
    std::string unwritable;
};

// Parses SERVERCONFIG.xml at the path as every accessor reads it, declaration, comments and processing
// instructions included. A byte-order mark decides the encoding over the declaration; without one, the declaration
// names it. A file declared in an encoding that cannot be decoded reads as UTF-8, and a lone UTF-16 surrogate reads
// as U+FFFD; neither file may be rewritten, which would change its values. A file that is there but cannot be read
// reads like one that is no XML.
SERVERCONFIG_READ ReadServerConfigFile(const std::string& path, pugi::xml_document& document);
// Parses bytes meant for SERVERCONFIG.xml as the file holding them would be read.
SERVERCONFIG_READ ReadServerConfigBytes(std::string bytes, pugi::xml_document& document);
