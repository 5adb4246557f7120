#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace AngelScript {
class asIScriptContext;
class asIScriptEngine;
} // namespace AngelScript

// What one run of a matrix script may use: 2 seconds, 64 KiB in the command text or in any string variable,
// local or global, and 1000 nested calls. A script past one of them is stopped and produces nothing. Strings
// inside arrays are bounded by the deadline only.
class CMatrixScriptLimits {
public:
    enum class LIMIT { None, Deadline, TextSize, CallDepth };

    static constexpr std::chrono::milliseconds kDeadline{2000};
    static constexpr size_t kMaxTextBytes = 64 * 1024;
    static constexpr unsigned kMaxCallDepth = 1000;

    // Sets the call-stack limit on the engine; false when the engine refuses it.
    static bool SetEngineLimits(AngelScript::asIScriptEngine& engine);

    // Watches the next run of the context, from now on, at every line of the script.
    void Watch(AngelScript::asIScriptContext& context, const std::string& produced);
    // The limit that ended the run with this result, or that its finished text is past.
    LIMIT Exceeded(int result, AngelScript::asIScriptContext& context) const;
    // The debugger line that names the limit.
    static std::string Describe(LIMIT limit);

private:
    void OnLine(AngelScript::asIScriptContext* context);
    bool TextTooLong(AngelScript::asIScriptContext& context) const;

    std::chrono::steady_clock::time_point deadline_;
    const std::string* produced_ = nullptr;
    int stringTypeId_ = 0;
    LIMIT hit_ = LIMIT::None;
};
