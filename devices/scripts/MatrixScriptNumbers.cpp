#include "devices/scripts/MatrixScriptNumbers.h"

#include "devices/scripts/MatrixWorkerProtocol.h"
#include "platform/Text.h"

#include <angelscript.h>

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view kCompiling = "Compiling ";

bool IsNameByte(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The position of the first byte from `at` on that is neither blank nor in a comment.
size_t SkipBlanks(std::string_view script, size_t at)
{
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
    if (rest.starts_with(R"(""")"))
        return std::min(script.find(R"(""")", at + 3), script.size() - 3) + 3;
    if (!rest.starts_with('"') && !rest.starts_with('\''))
        return at;
    size_t end = at + 1;
    for (; end < script.size() && script[end] != rest.front(); ++end)
        end += script[end] == '\\' ? 1 : 0;
    return std::min(end + 1, script.size());
}

// The expression after "=" in the declaration that names the global at the place, up to the ";" or "," that ends
// it; none when the declaration does not read so.
std::optional<std::string_view> InitialiserAt(std::string_view script, std::string_view name, int row, int column)
{
    size_t at = 0;
    for (int line = 1; line < row; ++line) {
        at = script.find('\n', at);
        if (at == std::string_view::npos)
            return std::nullopt;
        ++at;
    }
    at += static_cast<size_t>(std::max(column - 1, 0));
    if (at > script.size() || script.substr(at, name.size()) != name
        || (at + name.size() < script.size() && IsNameByte(script[at + name.size()])))
        return std::nullopt;
    at = SkipBlanks(script, at + name.size());
    if (at >= script.size() || script[at] != '=')
        return std::nullopt;
    const size_t start = ++at;
    int depth = 0;
    while (at < script.size() && !(depth == 0 && (script[at] == ';' || script[at] == ','))) {
        if (const size_t next = SkipText(script, SkipBlanks(script, at)); next != at) {
            at = next;
            continue;
        }
        depth += script[at] == '(' || script[at] == '[' || script[at] == '{' ? 1 : 0;
        depth -= script[at] == ')' || script[at] == ']' || script[at] == '}' ? 1 : 0;
        ++at;
    }
    if (at >= script.size())
        return std::nullopt;
    return Trim(script.substr(start, at - start));
}

} // namespace

void CMatrixScriptNumbers::Clear()
{
    compiling_.clear();
    warned_.clear();
}

void CMatrixScriptNumbers::OnMessage(const AngelScript::asSMessageInfo& message)
{
    const std::string_view text = message.message ? message.message : "";
    if (message.type == AngelScript::asMSGTYPE_INFORMATION && text.starts_with(kCompiling)) {
        // A global's declaration ends in its name; a function's in its parameters.
        compiling_ = text.substr(text.rfind(' ') + 1);
        compilingAt_ = {message.row, message.col};
    } else if (message.type == AngelScript::asMSGTYPE_WARNING
               && (compiling_ == "nCmdDelay" || compiling_ == "nSwitchDelay" || compiling_ == "nRepeat")) {
        warned_[compiling_] = compilingAt_;
    }
}

std::string CMatrixScriptNumbers::Read(AngelScript::asIScriptModule& module, std::string_view script,
                                       const EVALUATE& evaluate, MATRIX_COMPILE_REPLY& reply) const
{
    const std::pair<const char*, double*> numbers[]
        = {{"nRepeat", &reply.nRepeat}, {"nCmdDelay", &reply.nCmdDelay}, {"nSwitchDelay", &reply.nSwitchDelay}};
    std::string lines;
    for (const auto& [name, value] : numbers) {
        const int index = module.GetGlobalVarIndexByName(name);
        int typeId = 0;
        if (index < 0 || module.GetGlobalVar(index, nullptr, nullptr, &typeId) < 0)
            continue;
        const void* address = module.GetAddressOfGlobalVar(index);
        if (typeId == AngelScript::asTYPEID_INT32)
            *value = *static_cast<const int32_t*>(address);
        else if (typeId == AngelScript::asTYPEID_UINT32)
            *value = *static_cast<const uint32_t*>(address);
        else
            lines += std::string("The script's ") + name + " is declared "
                + module.GetEngine()->GetTypeDeclaration(typeId) + ": it must be int or uint.\n";
    }
    if (!lines.empty())
        return lines;
    // Only once all three are read: an initialiser evaluated anew may change another global.
    for (const auto& [name, value] : numbers) {
        const auto warned = warned_.find(name);
        if (warned == warned_.end())
            continue;
        const std::optional<std::string_view> initialiser
            = InitialiserAt(script, name, warned->second.row, warned->second.column);
        if (const std::optional<double> written = initialiser ? evaluate(std::string(*initialiser)) : std::nullopt)
            *value = *written;
    }
    return {};
}
