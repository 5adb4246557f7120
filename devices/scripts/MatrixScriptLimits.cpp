#include "devices/scripts/MatrixScriptLimits.h"

namespace {

std::string GlobalPastBound(const char* name, int64_t value, int32_t bound, const char* unit)
{
    if (value <= bound)
        return {};
    return std::string("The script's ") + name + " is " + std::to_string(value) + unit + ", past its bound of "
        + std::to_string(bound) + unit + ".\n";
}

} // namespace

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

std::string CMatrixScriptLimits::GlobalsPastBounds(int64_t nRepeat, int64_t nCmdDelay, int64_t nSwitchDelay)
{
    return GlobalPastBound("nRepeat", nRepeat, kMaxRepeat, "")
        + GlobalPastBound("nCmdDelay", nCmdDelay, kMaxCmdDelayMs, " ms")
        + GlobalPastBound("nSwitchDelay", nSwitchDelay, kMaxSwitchDelayMs, " ms");
}

std::string CMatrixScriptLimits::DescribeRunWaits(int64_t waitMs, size_t commands)
{
    return "The switch would wait " + std::to_string(waitMs) + " ms after each of its " + std::to_string(commands)
        + " commands, past the bound of " + std::to_string(kMaxRunWaitsMs) + " ms for one run: nothing was sent.\n";
}
