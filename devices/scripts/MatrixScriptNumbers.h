#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace AngelScript {
class asIScriptModule;
struct asSMessageInfo;
} // namespace AngelScript

struct MATRIX_COMPILE_REPLY;

// The globals nRepeat, nCmdDelay and nSwitchDelay of a built script as the script wrote them, for the program to judge
// against their bounds. The engine converts an initialiser to its global's type, int or uint, and so cuts a number
// past 32 bits or turns one of the other sign around; it warns in such an initialiser while it builds, and only that
// initialiser is evaluated anew, as a double.
class CMatrixScriptNumbers {
public:
    // The value of the expression in the module, none when it could not be had.
    using EVALUATE = std::function<std::optional<double>(const std::string& expression)>;

    // A new build starts.
    void Clear();
    // A message of the build: the engine names the declaration it compiles before its first message about it.
    void OnMessage(const AngelScript::asSMessageInfo& message);
    // Whether Read will evaluate an initialiser anew, with what side effects it has.
    bool EvaluatesAnew() const { return !warned_.empty(); }

    // The numbers of the module after its global initialisers ran into the reply, those whose initialiser the build
    // warned about evaluated anew; empty, or a line for each one declared with another type than int or uint.
    std::string Read(AngelScript::asIScriptModule& module, std::string_view script, const EVALUATE& evaluate,
                     MATRIX_COMPILE_REPLY& reply) const;

private:
    // Where a declaration names its global, as the engine counts: from 1, in bytes.
    struct PLACE {
        int row = 0;
        int column = 0;
    };

    std::string compiling_;
    PLACE compilingAt_;
    std::map<std::string, PLACE> warned_;
};
