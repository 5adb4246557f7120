#pragma once

#include <set>
#include <string>
#include <string_view>

// Sets kept in one text column: each item followed by "/"; reading skips empty segments.
// Signal types travel as their vocabulary names, other numbers as decimal text.
std::string SignalTypesToText(const std::set<int>& signalTypes);
std::set<int> TextToSignalTypes(std::string_view text);
std::string NumbersToText(const std::set<int>& numbers);
std::set<int> TextToNumbers(std::string_view text);
