#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Trying a composed matrix script in the editor, each time on a runner of its own and so in a script worker of its
// own: nothing of an earlier try stays, and nothing of a script runs in the window's process. What goes wrong goes to
// the debugger output and comes back as the reason, for the editor to show.

struct MATRIX_TRIAL {
    // The bytes that make_code produced for the one input switched to the outputs, up to the first occurrence of the
    // script's "sp" (all of them without one); none when a switch would refuse the script: it does not compile, does
    // not run to its end, goes past its limits, or its commands (all of them, not only the first) would wait past
    // the bound of a run.
    std::optional<std::string> bytes;
    // Why there are none: the debugger lines, as the compile error with the engine's place and message, the time-out,
    // the memory ceiling or the bound on the waits.
    std::string reason;
};

// A switch of the one input to the outputs, as a matrix controller runs it, short of the port.
MATRIX_TRIAL TestRunMatrixScript(std::string_view script, uint32_t input, const std::vector<uint32_t>& outputs);

// The outputs of a comma-separated text: the leading decimal number of every piece that is not empty.
std::vector<uint32_t> OutputsFromText(std::string_view text);

// Each byte as two upper-case hexadecimal digits, separated by blanks.
QString HexBytes(std::string_view bytes);
