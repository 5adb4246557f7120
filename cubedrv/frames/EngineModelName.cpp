/*
 * Maps an engine code to its model name by a linear scan of a fixed 16-entry table, returning the
 * first match.
 */
#include "cubedrv/frames/EngineModelName.h"

#include <array>
#include <utility>

namespace {

// Two names carry a full-width plus sign (U+FF0B) and one an underscore, as the engines report them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> ENGINE_MODELS{{
    {"M305DGG", "QOV-T7+"},
    {"M305DGGWK", "QOV-T7＋(4100K61)"},
    {"TORN-52UC", "QOV-RDL"},
    {"LUB318", "QOV-T7"},
    {"HN47TORN", "QOV-R5DL"},
    {"HN47TORNWK", "QOV-R5DL(4100K61)"},
    {"HN47TORNF85", "QOV-T7DL+"},
    {"HN47TORNF85WK", "QOV-T7DL+(4100K61)"},
    {"HN4763SA", "QOV_T7DL+II"},
    {"HN4729JR", "L-PZ7301"},
    {"HN4729JR36", "L-PZ7302"},
    {"HN4729JR14", "L-PZ7303(QOV2)"},
    {"HN4729JR44", "L-PZ7303(QOV2)"},
    {"HN4758SA", "QOV-T7＋(K60)"},
    {"HN5139SA", "QOV-R5DL(K60)"},
    {"HN4739SA", "QOV_T7DL+II(K60)"},
}};

} // namespace

std::string EngineModelName(std::string_view engineCode)
{
    // "HN4729JR14" and "HN4729JR44" both map to "L-PZ7303(QOV2)", so a model name does not
    // identify a single code.
    for (const auto& [code, model] : ENGINE_MODELS) {
        if (code == engineCode)
            return std::string(model);
    }
    // The comparison is exact, so a code that differs in case or carries trailing spaces also
    // gives "".
    return {};
}
