#pragma once

#include "cubesdk/tables/AutoScreenProtect.h"
#include "platform/ResultStatus.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

// The screen-protection settings of all walls, at most one per wall id, ordered by wall id. A wall keeps its
// record shared, so later changes of the settings reach it.
using AUTO_SCREEN_PROTECT_PTR = std::shared_ptr<AUTO_SCREEN_PROTECT>;
using AUTO_SCREEN_PROTECT_TABLE = std::map<std::string, AUTO_SCREEN_PROTECT_PTR>;

// The file of the table in the SDK folder: root "VResource", list "AutoScreenProtects".
inline constexpr std::string_view AUTO_SCREEN_PROTECTS_FILE_NAME = "AutoScreenProtects.xml";

AUTO_SCREEN_PROTECT_TABLE& AutoScreenProtectTable();

// The wall's record, added with the defaults when the table has none.
AUTO_SCREEN_PROTECT_PTR FindOrAddAutoScreenProtect(const std::string& wallId);

// Adds the file's records; a wall that already has a record keeps it. A missing file adds nothing.
void LoadAutoScreenProtectsFile(const std::string& path);

// The table as a document (root "VResource", list "AutoScreenProtects").
std::string AutoScreenProtectsText();

// Takes the records of the text (of several for one wall the first) over the table's records of their walls,
// saves the table to its file and rebuilds the screen-protection actions. A text that does not parse changes no
// record. 0x30001:0, or 0x30001:CUBESDK_NOT_ALL_SAVED when the file could not be written (the table and the
// actions are replaced all the same).
RESULT_STATUS SetAutoScreenProtectConfig(std::string_view text);
