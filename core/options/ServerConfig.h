#pragma once

#include "platform/ResultStatus.h"

#include <pugixml.hpp>

#include <ostream>
#include <string>

// Code of a SERVERCONFIG.xml write that did not happen: the file could not be rewritten as it reads (it is then
// left as it is) or the new file could not be written.
inline constexpr uint32_t SERVERCONFIG_WRITE_FAILED = 0xFFFFFFFF;

// Accessors of SERVERCONFIG.xml (root "serverconfig", then "config", one "item" per setting, named
// by its "oid"). Each reads the file anew; a missing or unreadable file reads like a missing item.

// The attribute (by default "value") of the named item into the text; the text stays as it was
// when the file, the item or the attribute is missing.
void GetServerConfigString(const std::string& name, const char* attribute, std::string& text);

// The item's "value" read as a decimal integer, or the default when the item or value is missing.
int32_t GetServerConfigInt(const std::string& name, int32_t defaultValue);

// Sets the item's "value", adding the item when needed, and saves the file in the encoding it was read in (UTF-8
// without a byte-order mark, UTF-16 and UTF-32 with one; a new file in UTF-8), with an XML declaration that names that
// encoding, three-space indent, CR LF line ends. A byte-order mark decides the encoding over the declaration; without
// one, the declaration names it: UTF-8 (or US-ASCII), ISO-8859-1 or windows-1252. A Latin-1 or windows-1252 file given
// a character it cannot carry becomes UTF-8. An existing file that does not parse as the readers parse it, whose root
// is not "serverconfig", that is declared in another encoding, or that holds a lone UTF-16 surrogate is never
// overwritten, nor is a file whose new bytes would not read back as the document they were written for (a
// character reference to a lone surrogate in UTF-16, a UTF-32 unit past U+10FFFF): the write fails with its reason,
// naming the text that would change, on the debugger output. Writers take turns through the lock file
// "SERVERCONFIG.xml.lock", in this process and across processes, and each reads the file under the lock; the file is
// replaced in one step.
RESULT_STATUS SetServerConfigValue(const std::string& name, const std::string& value);

// The whole item element as XML, indented by tabs; nothing when the item is missing.
void GetServerConfigItemXml(const std::string& name, std::ostream& out);

// Makes sure the document holds "serverconfig" and "config", and appends a new empty "item" to "config".
pugi::xml_node AddServerConfigItem(pugi::xml_document& document);
