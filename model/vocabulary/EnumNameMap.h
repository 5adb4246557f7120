#pragma once

#include "platform/Text.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct ENUM_NAME_ROW {
    uint32_t value;
    const char* name;
};

// One vocabulary table: codes to names and back. Names compare ignoring A-Z case; a value that is
// not in the table answers the default name, a name that is not in the table the default value.
class CEnumNameMap {
public:
    CEnumNameMap(std::initializer_list<ENUM_NAME_ROW> rows, std::string_view defaultName = "RT_NOTSUPPORTED",
        uint32_t defaultValue = 0);

    const std::string& GetName(uint32_t value) const;
    uint32_t GetValue(std::string_view name) const;
    size_t RowCount() const { return valueToName_.size(); }
    // Every code of the table in ascending order.
    std::vector<uint32_t> Values() const;
    const std::string& DefaultName() const { return defaultName_; }
    uint32_t DefaultValue() const { return defaultValue_; }

private:
    std::map<std::string, uint32_t, LessNoCase> nameToValue_;
    std::map<uint32_t, std::string> valueToName_;
    std::string defaultName_;
    uint32_t defaultValue_;
};
