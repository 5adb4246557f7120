#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

// A stored LCD parameter group (show mode) with the times at which it is loaded on every LCD wall.
struct SHOW_MODE_ITEM {
    std::string id;
    std::string name;
    std::set<uint64_t> times;
};

// Rebuilds the show-mode actions from a document whose list "data" holds the show modes (attributes "id" and
// "name", list "times" of items with the attribute "value"): one action per time, ascending, carrying the id of
// the last show mode that lists that time. An action is due at the time's low 32 bits. A text that does not parse
// whole gives no actions.
void SetAutoShowModes(std::string_view text);

// The show modes that the resource database keeps, asked through the program's export "GetDataFromResDB";
// empty when the program does not export it.
std::string GetShowModesFromResDB();
