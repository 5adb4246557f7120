#pragma once

#include <string_view>

// A typed name is "<type>|<name>"; answers the part after the first '|', or the whole text without one.
std::string_view SplitTypedName(std::string_view text);
