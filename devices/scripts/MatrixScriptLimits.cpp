#include "devices/scripts/MatrixScriptLimits.h"

std::string CMatrixScriptLimits::Describe(LIMIT limit)
{
    switch (limit) {
    case LIMIT::Deadline:
        return "The script was stopped: it ran longer than " + std::to_string(kDeadline.count()) + " ms.\n";
    case LIMIT::TextSize:
        return "The script was stopped: a text it made grew past " + std::to_string(kMaxTextBytes) + " bytes.\n";
    case LIMIT::CallDepth:
        return "The script was stopped: its calls nested deeper than " + std::to_string(kMaxCallDepth) + ".\n";
    case LIMIT::Memory:
        return "The script was stopped: its worker's memory would grow past " + std::to_string(kMaxMemoryBytes)
            + " bytes.\n";
    case LIMIT::None:
        break;
    }
    return {};
}
