#pragma once

#include <cstdint>
#include <map>
#include <string>

// On-screen-menu keys: key name -> 16-bit key code. An "OSDMENU" operation whose value is a key name sends the
// key's code.
using OSD_KEY_TABLE = std::map<std::string, uint16_t>;

const OSD_KEY_TABLE& OsdKeyTable();
// Sets the 79 built-in keys, inserting those that are missing.
void BuildOsdKeyTable();
