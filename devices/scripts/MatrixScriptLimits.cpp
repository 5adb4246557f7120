/*
 * Builds the debugger lines for CMatrixScriptLimits: one for a limit that stopped a script, one
 * for each number global past its bound, and one for a run whose waits are too long. Whole numbers
 * are written as plain digits.
 */
#include "devices/scripts/MatrixScriptLimits.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace {

// A whole number as its digits, any other in the shortest form that reads back as it.
std::string NumberText(double value)
{
    // The 2^63 bound keeps the int64 cast in range: 1500.0 gives "1500", while 2.5, 1e19 and NaN
    // go through to_chars.
    if (std::trunc(value) == value && std::fabs(value) < 0x1p63)
        return std::to_string(static_cast<int64_t>(value));
    char text[32];
    // to_chars without a format gives the shortest text that reads back as the same double.
    return std::string(text, std::to_chars(std::begin(text), std::end(text), value).ptr);
}

std::string GlobalPastBound(const char* name, double value, int32_t bound, const char* unit)
{
    // Not a number is past every bound too.
    if (value <= bound)
        return {};
    return std::string("The script's ") + name + " is " + NumberText(value) + unit + ", past its bound of "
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
    // LIMIT::None gives an empty line, so callers can append Describe without checking the limit
    // first.
    return {};
}

std::string CMatrixScriptLimits::GlobalsPastBounds(double nRepeat, double nCmdDelay, double nSwitchDelay)
{
    // Each number is judged on its own, so one, two or three lines may come back.
    return GlobalPastBound("nRepeat", nRepeat, kMaxRepeat, "")
        + GlobalPastBound("nCmdDelay", nCmdDelay, kMaxCmdDelayMs, " ms")
        + GlobalPastBound("nSwitchDelay", nSwitchDelay, kMaxSwitchDelayMs, " ms");
}

std::string CMatrixScriptLimits::DescribeRunWaits(int64_t waitMs, size_t commands)
{
    return "The switch would wait " + std::to_string(waitMs) + " ms after each of its " + std::to_string(commands)
        + " commands, past the bound of " + std::to_string(kMaxRunWaitsMs) + " ms for one run: nothing was sent.\n";
}
