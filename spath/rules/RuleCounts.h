#pragma once

#include <map>
#include <string>
#include <utility>

// An input of a target device: (device name, input port).
using SPATH_TARGET_PORT = std::pair<std::string, int>;
// Use counts per target input.
using SPATH_TARGET_USES = std::map<SPATH_TARGET_PORT, int>;

// Drops one use of the key, erasing its entry at 0; true when that leaves the counts empty. A key that is not
// there changes nothing.
template <class Map, class Key>
bool DropRuleUse(Map& counts, const Key& key)
{
    const auto found = counts.find(key);
    if (found == counts.end())
        return false;
    if (--found->second <= 0)
        counts.erase(found);
    return counts.empty();
}
