#pragma once

#include "model/vocabulary/EnumNameMap.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

// Sets kept in one text column: each item followed by "/"; reading skips empty segments.
// Signal types travel as their vocabulary names, other numbers as decimal text.
std::string SignalTypesToText(const std::set<int>& signalTypes);
std::set<int> TextToSignalTypes(std::string_view text);
std::string NumbersToText(const std::set<int>& numbers);
std::set<int> TextToNumbers(std::string_view text);

// Codes as names of a vocabulary table, ascending (a code without a name writes the table's default name);
// read back without regard to case, a name without a code as the table's default code.
std::string CodesToNameList(const std::set<int>& codes, const CEnumNameMap& table);
std::set<int> NameListToCodes(std::string_view text, const CEnumNameMap& table);

// The non-empty segments between the "/" of a list text.
std::vector<std::string_view> SplitListText(std::string_view text);
