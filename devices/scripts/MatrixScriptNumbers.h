#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace AngelScript {
class asIScriptContext;
class asIScriptModule;
} // namespace AngelScript

struct MATRIX_COMPILE_REPLY;

// The globals nRepeat, nCmdDelay and nSwitchDelay of a built script's own namespace as the script wrote them, for the
// program to judge against their bounds. The engine converts an initialiser to its global's type, int or uint, and so
// cuts a number past 32 bits or turns one of the other sign around, with a warning or without one (an int64 variable
// assigned to a uint); so the initialiser of each is evaluated anew as a double once the initialisers ran. Which
// declaration is that global's the engine tells as it runs the initialisers: each starts where its declaration names
// its global, in the global's namespace.
class CMatrixScriptNumbers {
public:
    // The value of the expression in the module, none when it could not be had.
    using EVALUATE = std::function<std::optional<double>(const std::string& expression)>;

    // A new script: its initialisers run next.
    void Clear();
    // A line of the global initialisers as they run.
    void OnInitialiserLine(AngelScript::asIScriptContext& context);

    // The numbers as the globals hold them into the reply; empty, or a line for each one declared with another type
    // than int or uint.
    std::string ReadHeld(AngelScript::asIScriptModule& module, std::string_view script, MATRIX_COMPILE_REPLY& reply);
    // Whether ReadWritten will evaluate initialisers anew, with what side effects they have.
    bool EvaluatesAnew() const { return !initialisers_.empty(); }
    // Each number that has an initialiser as that initialiser evaluates anew into the reply; empty, or a line for
    // each one whose initialiser gives no number.
    std::string ReadWritten(const EVALUATE& evaluate, MATRIX_COMPILE_REPLY& reply) const;

private:
    // Where a declaration names its global, as the engine counts: from 1, in bytes.
    using PLACE = std::pair<int, int>;

    // Where the initialisers of the script's own namespace start.
    std::set<PLACE> starts_;
    // The numbers that have an initialiser, by name, with its text; none where the text does not read as one.
    std::map<std::string_view, std::optional<std::string>> initialisers_;
};
