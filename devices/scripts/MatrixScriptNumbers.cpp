/*
 * Finds how a built script wrote nRepeat, nCmdDelay and nSwitchDelay, not only what its int or
 * uint globals came to hold. While the initialisers run, OnInitialiserLine records the place of
 * each line run directly by an own-namespace initialiser. ReadHeld then copies the held values
 * into the reply and, for each number named at a recorded place, scans the source for its
 * initialiser text. ReadWritten hands each text to the caller's evaluator and writes the result
 * over the held value. The order is Clear, the initialiser run, ReadHeld, then ReadWritten.
 */
#include "devices/scripts/MatrixScriptNumbers.h"

#include "devices/scripts/MatrixWorkerProtocol.h"
#include "platform/Text.h"

#include <angelscript.h>

#include <algorithm>
#include <cctype>

namespace {

// A name together with the reply field it fills, so the loops read and write each number by name.
struct NUMBER {
    const char* name;
    double MATRIX_COMPILE_REPLY::* value;
};

constexpr NUMBER kNumbers[] = {{"nRepeat", &MATRIX_COMPILE_REPLY::nRepeat},
    {"nCmdDelay", &MATRIX_COMPILE_REPLY::nCmdDelay}, {"nSwitchDelay", &MATRIX_COMPILE_REPLY::nSwitchDelay}};

// The script's own namespace is the one without a name.
bool InOwnNamespace(const char* nameSpace)
{
    // A null namespace counts as not the script's own.
    return nameSpace && *nameSpace == '\0';
}

bool IsNameByte(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The position of the first byte from `at` on that is neither blank nor in a comment.
size_t SkipBlanks(std::string_view script, size_t at)
{
    // Whitespace and comments are skipped in turn: from "  // x\n  = 3" it stops at '='.
    while (at < script.size()) {
        const std::string_view rest = script.substr(at);
        if (std::isspace(static_cast<unsigned char>(rest.front())))
            ++at;
        else if (rest.starts_with("//"))
            at = std::min(script.find('\n', at), script.size());
        else if (rest.starts_with("/*"))
            at = std::min(script.find("*/", at + 2), script.size() - 2) + 2;
        else
            break;
    }
    return at;
}

// The position after the string literal that starts at `at`, or `at` when none does.
size_t SkipText(std::string_view script, size_t at)
{
    const std::string_view rest = script.substr(at);
    // A triple-quoted literal ends at the next three quotes; a single or double quote ends at the
    // same quote, with a backslash skipping the next byte. An unterminated literal ends at the end
    // of the script.
    if (rest.starts_with(R"(""")"))
        return std::min(script.find(R"(""")", at + 3), script.size() - 3) + 3;
    if (!rest.starts_with('"') && !rest.starts_with('\''))
        return at;
    size_t end = at + 1;
    for (; end < script.size() && script[end] != rest.front(); ++end)
        end += script[end] == '\\' ? 1 : 0;
    return std::min(end + 1, script.size());
}

// The position after the name when the script names it at the place, as a whole word.
std::optional<size_t> AfterNameAt(std::string_view script, std::string_view name, int row, int column)
{
    size_t at = 0;
    // Rows count from 1, so row 1 begins at 0; a row past the last line gives none.
    for (int line = 1; line < row; ++line) {
        at = script.find('\n', at);
        if (at == std::string_view::npos)
            return std::nullopt;
        ++at;
    }
    // The column counts from 1, and a column below 1 counts as the start of the line.
    at += static_cast<size_t>(std::max(column - 1, 0));
    // The name must be followed by a byte that cannot continue it, so "nRepeats" at the place does
    // not count as nRepeat.
    if (at > script.size() || script.substr(at, name.size()) != name
        || (at + name.size() < script.size() && IsNameByte(script[at + name.size()])))
        return std::nullopt;
    return at + name.size();
}

// The expression after the "=" that follows a declaration's name at `at`, up to the ";" or "," that ends it; none
// when the declaration does not read so.
std::optional<std::string> InitialiserAfter(std::string_view script, size_t at)
{
    at = SkipBlanks(script, at);
    if (at >= script.size() || script[at] != '=')
        return std::nullopt;
    const size_t start = ++at;
    int depth = 0;
    // Stops only at a ";" or "," outside brackets: "nRepeat = f(1, 2), x" gives "f(1, 2)".
    while (at < script.size() && !(depth == 0 && (script[at] == ';' || script[at] == ','))) {
        // Blanks, comments and literals are skipped whole, so a ';' or bracket inside them neither
        // ends the expression nor changes the depth; next == at when there was nothing to skip.
        if (const size_t next = SkipText(script, SkipBlanks(script, at)); next != at) {
            at = next;
            continue;
        }
        depth += script[at] == '(' || script[at] == '[' || script[at] == '{' ? 1 : 0;
        depth -= script[at] == ')' || script[at] == ']' || script[at] == '}' ? 1 : 0;
        ++at;
    }
    // An expression that never ends gives none.
    if (at >= script.size())
        return std::nullopt;
    return std::string(Trim(script.substr(start, at - start)));
}

} // namespace

void CMatrixScriptNumbers::Clear()
{
    starts_.clear();
    initialisers_.clear();
}

void CMatrixScriptNumbers::OnInitialiserLine(AngelScript::asIScriptContext& context)
{
    // What an initialiser calls runs deeper.
    if (context.GetCallstackSize() != 1)
        return;
    // Only top-level lines reach here, so frame 0 is the initialiser itself.
    const AngelScript::asIScriptFunction* initialiser = context.GetFunction(0);
    if (!initialiser || !InOwnNamespace(initialiser->GetNamespace()))
        return;
    int column = 0;
    // The set keeps each place once, however often it is reported.
    const int row = context.GetLineNumber(0, &column);
    starts_.emplace(row, column);
}

std::string CMatrixScriptNumbers::ReadHeld(AngelScript::asIScriptModule& module, std::string_view script,
                                           MATRIX_COMPILE_REPLY& reply)
{
    // Emptied so that only this script's numbers are evaluated anew.
    initialisers_.clear();
    std::string lines;
    for (const auto& [name, value] : kNumbers) {
        const int index = module.GetGlobalVarIndexByName(name);
        const char* nameSpace = nullptr;
        int typeId = 0;
        // A number that is missing or in another namespace is skipped, and its reply field keeps
        // its value.
        if (index < 0 || module.GetGlobalVar(index, nullptr, &nameSpace, &typeId) < 0 || !InOwnNamespace(nameSpace))
            continue;
        const void* address = module.GetAddressOfGlobalVar(index);
        if (typeId == AngelScript::asTYPEID_INT32) {
            reply.*value = *static_cast<const int32_t*>(address);
        } else if (typeId == AngelScript::asTYPEID_UINT32) {
            // A uint such as 4294967295 keeps its full value as a double.
            reply.*value = *static_cast<const uint32_t*>(address);
        } else {
            lines += std::string("The script's ") + name + " is declared "
                + module.GetEngine()->GetTypeDeclaration(typeId) + ": it must be int or uint.\n";
            // A number of the wrong type is not looked for in the source either.
            continue;
        }
        // Only a recorded start where the number's name stands is its declaration; when the text
        // there does not read as an initialiser, none is stored and ReadWritten reports it.
        for (const auto& [row, column] : starts_) {
            if (const std::optional<size_t> after = AfterNameAt(script, name, row, column))
                initialisers_[name] = InitialiserAfter(script, *after);
        }
    }
    return lines;
}

std::string CMatrixScriptNumbers::ReadWritten(const EVALUATE& evaluate, MATRIX_COMPILE_REPLY& reply) const
{
    std::string lines;
    for (const auto& [name, value] : kNumbers) {
        const auto initialiser = initialisers_.find(name);
        if (initialiser == initialisers_.end())
            continue;
        // Either a stored none or a failed evaluation leaves the held value in place and adds a
        // line instead.
        if (const std::optional<double> written
            = initialiser->second ? evaluate(*initialiser->second) : std::nullopt)
            reply.*value = *written;
        else
            lines += std::string("The script's ") + name
                + " could not be judged as written: its initialiser gave no number when evaluated anew.\n";
    }
    return lines;
}
