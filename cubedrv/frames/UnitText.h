#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Unit and mode texts of the status answers (index 0 to 10; another index gives ""). The row follows the
// user-interface language, chosen once per process from LC_ALL, LC_MESSAGES or LANG.
std::string GetUnitText(uint32_t index);
// "zh_CN..." row 0, another "zh..." row 1, anything else row 2.
int UnitTextRowForLocale(std::string_view locale);
