/*
 * Each table is held in two maps: codes to names, and names to codes under the case-ignoring
 * order. Lookups both ways fall back to the defaults fixed at construction.
 */
#include "model/vocabulary/EnumNameMap.h"

CEnumNameMap::CEnumNameMap(std::initializer_list<ENUM_NAME_ROW> rows, std::string_view defaultName, uint32_t defaultValue)
    : defaultName_(defaultName), defaultValue_(defaultValue)
{
    // A repeated key keeps its first row.
    for (const ENUM_NAME_ROW& row : rows) {
        valueToName_.emplace(row.value, row.name);
        nameToValue_.emplace(row.name, row.value);
    }
}

const std::string& CEnumNameMap::GetName(uint32_t value) const
{
    const auto found = valueToName_.find(value);
    // Returns a reference into the map or to defaultName_, so it lives as long as the table.
    return found != valueToName_.end() ? found->second : defaultName_;
}

uint32_t CEnumNameMap::GetValue(std::string_view name) const
{
    const auto found = nameToValue_.find(name);
    return found != nameToValue_.end() ? found->second : defaultValue_;
}

std::vector<uint32_t> CEnumNameMap::Values() const
{
    std::vector<uint32_t> values;
    values.reserve(valueToName_.size());
    for (const auto& entry : valueToName_)
        values.push_back(entry.first);
    return values;
}
