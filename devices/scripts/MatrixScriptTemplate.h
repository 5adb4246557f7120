#pragma once

#include <string>
#include <string_view>

// What the matrix-script editor lets an operator write; the rest of a script is a fixed template.
struct MATRIX_SCRIPT_PARTS {
    std::string cmdDelay;    // text of nCmdDelay; empty counts as 0
    std::string switchDelay; // text of nSwitchDelay; empty counts as 0
    std::string oneToOne;    // run for every input and each of its outputs ("input", "output")
    std::string oneToMore;   // run once for every input with all its outputs ("input", "outputs", "len_output")
};

enum class MATRIX_SCRIPT_MODE {
    Save,          // bMore is true when the one-to-more block is not empty
    OneToOneTest,  // bMore false
    OneToMoreTest, // bMore true
};

// Whether make_code of the script composed in the mode runs the one-to-more block (bMore) rather than the one-to-one
// block.
bool RunsOneToMore(const MATRIX_SCRIPT_PARTS& parts, MATRIX_SCRIPT_MODE mode);

// The whole script: the constants sp, bMore, nCmdDelay and nSwitchDelay, then make_code with both blocks
// between their marker lines.
std::string ComposeMatrixScript(const MATRIX_SCRIPT_PARTS& parts, MATRIX_SCRIPT_MODE mode);

// Reads the delays and the blocks back from a stored script; a missing delay reads "0", a missing block empty.
MATRIX_SCRIPT_PARTS ParseMatrixScript(std::string_view script);
