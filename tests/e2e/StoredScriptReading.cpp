/*
 * Reads a matrix script's text and returns the bytes one input-to-output switch sends, without
 * running it. SwitchBytesFromScript takes the text between the one-to-one markers, matches each
 * non-blank line as `code += expression;` and evaluates the expression with Concatenation, which
 * uses Literal for quoted text and Trimmed for bare names. It then appends the separator that
 * Separator finds, cuts the code into commands and joins them, so separators never reach the
 * bytes. Unknown forms are reported through gtest failures and skipped, so reading goes on.
 */
#include "StoredScriptReading.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

constexpr std::string_view kBlockBegin = "{//begin_one_to_one";
constexpr std::string_view kBlockEnd = "}//end_one_to_one";

// The text of a quoted literal from after its opening quote, with its escapes; at the closing quote on return.
std::string Literal(const std::string& text, size_t& at, char quote)
{
    std::string value;
    // at starts on the opening quote and is left on the closing quote, or at the end when none
    // closes; e.g. 'a\nb' gives "a", a line feed and "b".
    for (++at; at < text.size() && text[at] != quote; ++at) {
        // A backslash as the very last character is kept as it is, since nothing follows it to
        // escape.
        if (text[at] != '\\' || at + 1 >= text.size()) {
            value += text[at];
            continue;
        }
        const char escaped = text[++at];
        // Only r, n and t are translated; any other escaped character, such as a quote or
        // backslash, stands for itself.
        value += escaped == 'r' ? '\r' : escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
    }
    if (at >= text.size())
        ADD_FAILURE() << "an unclosed literal in " << text;
    return value;
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    // Text of only whitespace yields an empty string, which takeName treats as no term.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The value of `term + term ...`.
std::string Concatenation(const std::string& expression, unsigned input, unsigned output)
{
    std::string value;
    std::string name;
    const auto takeName = [&] {
        const std::string term = Trimmed(name);
        name.clear();
        if (term == "input")
            value += std::to_string(input);
        else if (term == "output")
            value += std::to_string(output);
        else if (!term.empty())
            ADD_FAILURE() << "a term this reading does not know: " << term;
    };
    // Characters outside literals gather into a name until a '+' or the end, so `"AV" + input +
    // "," + output` with input 3 and output 5 gives "AV3,5".
    for (size_t at = 0; at < expression.size(); ++at) {
        const char c = expression[at];
        if (c == '"' || c == '\'')
            value += Literal(expression, at, c);
        else if (c == '+')
            takeName();
        else
            name += c;
    }
    takeName();
    return value;
}

std::string OneToOneBlock(const std::string& script)
{
    const size_t begin = script.find(kBlockBegin);
    const size_t end = script.find(kBlockEnd);
    if (begin == std::string::npos || end == std::string::npos || end < begin) {
        ADD_FAILURE() << "the script has no one-to-one block";
        return {};
    }
    // Keeps only the text between the two markers, leaving both markers out.
    return script.substr(begin + kBlockBegin.size(), end - begin - kBlockBegin.size());
}

std::string Separator(const std::string& script)
{
    std::smatch match;
    // The captured value is the single-quoted text and may hold neither a quote nor a backslash.
    if (!std::regex_search(script, match, std::regex(R"(const\s+string\s+sp\s*=\s*'([^'\\]*)'\s*;)"))) {
        ADD_FAILURE() << "the script declares no separator sp";
        return {};
    }
    return match[1];
}

// The commands that the code holds: the pieces between separators, the last one also without one.
std::vector<std::string> Commands(const std::string& code, const std::string& separator)
{
    std::vector<std::string> commands;
    size_t at = 0;
    while (at < code.size()) {
        const size_t next = code.find(separator, at);
        if (next == std::string::npos) {
            commands.push_back(code.substr(at));
            break;
        }
        commands.push_back(code.substr(at, next - at));
        at = next + separator.size();
    }
    return commands;
}

} // namespace

std::string SwitchBytesFromScript(const std::string& script, unsigned input, unsigned output)
{
    EXPECT_EQ(script.find("nRepeat"), std::string::npos) << "the script sends its commands several times";
    EXPECT_NE(script.find("const bool bMore = false;"), std::string::npos) << "the script has a one-to-more block";
    std::string code;
    std::istringstream statements(OneToOneBlock(script));
    std::string statement;
    const std::regex append(R"(^\s*code\s*\+=\s*(.*);\s*$)");
    while (std::getline(statements, statement)) {
        if (Trimmed(statement).empty())
            continue;
        std::smatch match;
        if (!std::regex_match(statement, match, append)) {
            ADD_FAILURE() << "a statement this reading does not know: " << statement;
            continue;
        }
        code += Concatenation(match[1], input, output);
    }
    // The block's frame ends every switched output with the separator.
    const size_t end = script.find(kBlockEnd);
    const std::string after = end == std::string::npos ? std::string() : script.substr(end + kBlockEnd.size());
    EXPECT_TRUE(std::regex_search(after, std::regex(R"(^\s*code\s*\+=\s*sp\s*;)")))
        << "the one-to-one block is not followed by the separator";
    const std::string separator = Separator(script);
    // With the separator appended, every command ends with one: "A;B" becomes "A;B;", cut into "A"
    // and "B", sent as "AB".
    code += separator;
    std::string bytes;
    for (const std::string& command : Commands(code, separator))
        bytes += command;
    return bytes;
}
