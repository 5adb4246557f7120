/*
 * Builds and takes apart a matrix script made of a fixed template around two blocks the operator
 * writes. ComposeMatrixScript emits the constants, then make_code, whose body chooses the
 * one-to-one loop or the one-to-more loop by bMore; each block sits between its marker comments.
 * ParseMatrixScript reverses this with case-insensitive searches. It reads each delay from the
 * text between the '=' and the ';' that follow its name, and each block from between its markers.
 */
#include "devices/scripts/MatrixScriptTemplate.h"

#include "platform/Text.h"

namespace {

// Opens make_code, cuts len to the shorter of inputs and outputs_array, and opens the nested loops
// over each input's outputs in which the one-to-one block runs.
constexpr std::string_view kFunctionHead
    = "\r\nvoid make_code(const array<uint> &in inputs, const array<array<uint>> &in outputs_array, string &out code)"
      "\t{\t\tcode = '';\t\tstring str;\t\tuint8 check = 0; \t\tconst auto len_input = inputs.length();"
      "\t\tauto len = outputs_array.length();\t\tif (len_input < len)\t\t{\t\t\tlen = len_input;\t\t}"
      "\t\t\t\tif (!bMore)\t\t{\t\t\tfor (uint i = 0; i < len; ++i)\t\t\t{\t\t\t\tauto input = inputs[i];"
      "\t\t\t\tauto @outputs = outputs_array[i];\t\t\t\tconst auto len_output = outputs.length();"
      "\t\t\t\tfor (uint o = 0; o < len_output; ++o)\t\t\t\t{\r\nauto output = outputs[o];";
// Closes the one-to-one loops, appending sp after each output, then opens the one-to-more loop
// over inputs, which supplies input, outputs and len_output.
constexpr std::string_view kBetweenBlocks
    = "\r\ncode += sp;\t\t\t\t}\t\t\t}\t\t}\t\telse\t\t{\t\t\tfor (uint i = 0; i < len; ++i)\t\t\t{"
      "\t\t\t\tauto input = inputs[i];\t\t\t\tauto @outputs = outputs_array[i];"
      "\r\nconst auto len_output = outputs.length();\r\n";
// Appends sp after each input, then closes that loop, the else branch and make_code.
constexpr std::string_view kFunctionTail = "\r\ncode += sp;\t\t\t}\t\t}\t}\r\n";

// These markers must appear verbatim in the composed text for ParseMatrixScript to find the blocks
// again.
constexpr std::string_view kBeginOneToOne = "{//begin_one_to_one";
constexpr std::string_view kEndOneToOne = "}//end_one_to_one";
constexpr std::string_view kBeginOneToMore = "{//begin_one_to_more";
constexpr std::string_view kEndOneToMore = "}//end_one_to_more";

std::string DelayConstant(std::string_view name, std::string_view value)
{
    // An empty value becomes 0, so ("nCmdDelay", "") gives "const uint nCmdDelay = 0;".
    return "const uint " + std::string(name) + " = " + std::string(value.empty() ? "0" : value) + ";\r\n";
}

std::string GetScriptValue(std::string_view script, std::string_view key)
{
    // The first case-insensitive occurrence counts. In a composed script that is the constant's
    // declaration, so "const uint nCmdDelay = 250;" reads "250".
    const size_t keyAt = FindNoCase(script, key);
    if (keyAt == std::string_view::npos)
        return "0";
    const size_t equals = script.find('=', keyAt + key.size());
    if (equals == std::string_view::npos)
        return "0";
    const size_t end = script.find(';', equals + 1);
    if (end == std::string_view::npos)
        return "0";
    // Trimmed text between '=' and ';'. A missing '=' or ';' reads as 0, the same as a missing
    // key.
    return std::string(Trim(script.substr(equals + 1, end - equals - 1)));
}

std::string GetScriptBlock(std::string_view script, std::string_view begin, std::string_view end)
{
    const size_t beginAt = FindNoCase(script, begin);
    if (beginAt == std::string_view::npos)
        return {};
    size_t start = beginAt + begin.size();
    // Skips the line breaks after the begin marker, so the block starts at its first written line.
    while (start < script.size() && (script[start] == '\r' || script[start] == '\n'))
        ++start;
    // The end marker is searched for only after the begin marker, so endAt is relative to start
    // and doubles as the block's length.
    const size_t endAt = FindNoCase(script.substr(start), end);
    if (endAt == std::string_view::npos)
        return {};
    return std::string(Trim(script.substr(start, endAt)));
}

} // namespace

bool RunsOneToMore(const MATRIX_SCRIPT_PARTS& parts, MATRIX_SCRIPT_MODE mode)
{
    // Save decides by content: a one-to-more block of only whitespace gives bMore false.
    return mode == MATRIX_SCRIPT_MODE::OneToMoreTest
        || (mode == MATRIX_SCRIPT_MODE::Save && !Trim(parts.oneToMore).empty());
}

std::string ComposeMatrixScript(const MATRIX_SCRIPT_PARTS& parts, MATRIX_SCRIPT_MODE mode)
{
    // The one-to-more block is written trimmed, while oneToOne is written as given.
    const std::string_view oneToMore = Trim(parts.oneToMore);
    std::string script = "const string sp = '^-^';\r\n";
    script += RunsOneToMore(parts, mode) ? "const bool bMore = true;\r\n" : "const bool bMore = false;\r\n";
    script += DelayConstant("nCmdDelay", parts.cmdDelay);
    script += DelayConstant("nSwitchDelay", parts.switchDelay);
    script += kFunctionHead;
    script += "\r\n";
    script += kBeginOneToOne;
    script += "\r\n";
    script += parts.oneToOne;
    script += "\r\n";
    script += kEndOneToOne;
    script += kBetweenBlocks;
    script += "\r\n";
    script += kBeginOneToMore;
    script += "\r\n";
    script += oneToMore;
    script += "\r\n";
    script += kEndOneToMore;
    script += kFunctionTail;
    return script;
}

MATRIX_SCRIPT_PARTS ParseMatrixScript(std::string_view script)
{
    MATRIX_SCRIPT_PARTS parts;
    parts.cmdDelay = GetScriptValue(script, "nCmdDelay");
    parts.switchDelay = GetScriptValue(script, "nSwitchDelay");
    parts.oneToOne = GetScriptBlock(script, kBeginOneToOne, kEndOneToOne);
    parts.oneToMore = GetScriptBlock(script, kBeginOneToMore, kEndOneToMore);
    return parts;
}
