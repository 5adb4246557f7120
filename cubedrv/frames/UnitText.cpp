/*
 * Picks the row of unit texts once per process from the locale environment, then looks up a text
 * by index in that row.
 */
#include "cubedrv/frames/UnitText.h"

#include <array>
#include <cstdlib>

namespace {

using UnitRow = std::array<std::string_view, 11>;

constexpr UnitRow UNIT_TEXTS{"R/MIN", "℃", "H", "4K3D", "3DM_M_DRGB", "3DM_M_4K", "3DM_M_3D", "3DM_B_DRGB",
    "3DM_B_4K", "3DM_B_3D", "3DM_LOOP"};
// No second-language texts are known, so every row holds the English ones.
constexpr std::array<UnitRow, 3> UNIT_ROWS{UNIT_TEXTS, UNIT_TEXTS, UNIT_TEXTS};

std::string_view UserLocale()
{
    // The first non-empty variable wins, in the order LC_ALL, LC_MESSAGES, LANG, as the C library
    // also ranks them for messages.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return {};
}

} // namespace

int UnitTextRowForLocale(std::string_view locale)
{
    if (locale.starts_with("zh_CN"))
        return 0;
    // An empty locale, which UserLocale gives when all three variables are unset, selects row 2.
    return locale.starts_with("zh") ? 1 : 2;
}

std::string GetUnitText(uint32_t index)
{
    // The row is fixed on the first call; a later change of the environment is not seen.
    static const int row = UnitTextRowForLocale(UserLocale());
    // The bound is the 11 texts of a row, so index 11 and above give "".
    if (index >= UNIT_TEXTS.size())
        return {};
    return std::string(UNIT_ROWS[static_cast<size_t>(row)][index]);
}
