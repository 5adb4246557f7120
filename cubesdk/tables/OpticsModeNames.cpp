/*
 * Renames the custom optics-mode options of a property item from query answers, pairing each
 * option "OpticsMode.Custom<n>" with the answer named "OpticsModeNameGet_Custom<n>".
 */
#include "cubesdk/tables/OpticsModeNames.h"

#include <algorithm>
#include <string>

namespace {

constexpr int CUSTOM_OPTICS_MODES = 10;

// The number n of the option "OpticsMode.Custom<n>"; 0 for any other option.
int CustomModeNumber(const std::string& optionOid)
{
    // The comparison is exact against each of the ten names, so "OpticsMode.Custom11" and
    // "OpticsMode.Custom01" both give 0.
    for (int n = 1; n <= CUSTOM_OPTICS_MODES; ++n) {
        if (optionOid == "OpticsMode.Custom" + std::to_string(n))
            return n;
    }
    return 0;
}

} // namespace

void ApplyOpticsModeNames(PROPERTY_ITEM& item, const std::vector<CUBE_VALUE_RECORD>& answers)
{
    for (PROPERTY_OPTION& option : item.options) {
        const int n = CustomModeNumber(option.oid);
        if (n == 0)
            continue;
        const std::string query = "OpticsModeNameGet_Custom" + std::to_string(n);
        const auto answer = std::ranges::find(answers, query, &CUBE_VALUE_RECORD::name);
        if (answer == answers.end() || answer->values.empty())
            continue;
        // The map's first entry belongs to the cube whose name sorts first. For example, n = 3
        // with the value "Cinema" gives "3-Cinema".
        option.name = std::to_string(n) + "-" + answer->values.begin()->second;
    }
}
